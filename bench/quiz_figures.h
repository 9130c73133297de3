#pragma once

#include "sessions.h"

namespace VRK::Bench {

struct QuizFigures {
    /// From the tap on the quiz in the tile's list to its menu on screen, and from the tap on "Find the part" to the
    /// first question on screen, each with its longest frame; the medians of the runs.
    double toMenu = 0;
    double toQuestion = 0;
    double longestFrame = 0;
    /// The lower quartile of the frames while a drag turns the model, in the quiz and in the viewer.
    double quizFrame = 0;
    double viewerFrame = 0;
    ApplicationFigures::Count beforeRuns, afterRuns;
    int runs = 0;
};

/// Takes a find-the-part quiz on the samples' tooth again and again, and turns the tooth in the quiz and in the viewer.
QuizFigures MeasureQuiz();

} // namespace VRK::Bench
