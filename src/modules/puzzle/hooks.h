#pragma once

#include "modules/framework/core/event_action.h"
#include "modules/puzzle/models.h"

/// What the puzzle's pieces call one another through without knowing one another: the parts tell the play states
/// that a hint has landed, and the hint buttons tell the model browser of a multi puzzle. It lasts the whole run of
/// the application, as the states and parts that use it do not; every handler is held by an owner that dies with its
/// scene, so that a closed puzzle leaves none behind.
namespace VRK::Puzzle {

struct Hooks {
    /// Every hint button, while a part flies home.
    Module::Core::EventAction<bool> SetButtonPlacePartInteractable;
    /// A part that a hint has put in its place, in a single or in a multi puzzle.
    Module::Core::EventAction<PartRef> SingleProgressCorrectAnswer;
    Module::Core::EventAction<PartRef> MultiProgressCorrectAnswer;
    /// The model of a part whose hint was pressed is to be shown.
    Module::Core::EventAction<ModelPuzzlePartController*> SelectThisModel;
    /// The previous and next buttons of a multi puzzle.
    Module::Core::EventAction<bool> ModelSelectButtonInteractable;
    /// Whether the running activity is a multi puzzle; set by the module root when it starts.
    bool IsMultiPuzzle = false;
};

} // namespace VRK::Puzzle
