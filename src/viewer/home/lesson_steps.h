#pragma once

#include "content/catalogue/content_model.h"

namespace VRK {

/// One step of an asset's lesson: the asset as a whole, or one of its labels.
struct LessonStep {
    /// Null for the asset's own step.
    std::optional<Server::Assetlabel> label;

    std::string title;
    /// Both may be empty.
    std::string descriptionUrl;
    std::string audioUrl;
};

struct Lesson {
    /// The asset's own step first, if it has a description; then the labels that have one, by their part order.
    std::vector<LessonStep> steps;
    /// Whether the asset offers a lesson and there is one to follow.
    bool isOffered = false;
};

/// Its steps in `culture`, whose descriptions they need. A label takes its title from there, else from the fallback
/// culture. Keeps the asset's descriptions with its record. An asset that is not in the catalogue has none.
Lesson LessonOf(Models::ContentModel& content, int assetId, const std::string& culture,
                const std::string& fallbackCulture);

} // namespace VRK
