/*
 * Records in the content model whether the user is in a category's activities, and in the list of
 * which kind. One command replaces the selected category by an activity built from it, another
 * marks a list as chosen, and a third takes that mark away. The first two do nothing when no
 * category is selected.
 */
#pragma once

#include "activities/activity_kinds.h"
#include "platform/di/command.h"

/// Where in the activities of a category the user is. The breadcrumbs follow from it.
namespace VRK::Commands {

// Keeps only a reference, so the content model must outlive the commands.
class ActivityPlaceCommand : public ICommand {
public:
    explicit ActivityPlaceCommand(Models::ContentModel& content) : _content(content) {}

protected:
    Models::ContentModel& _content;
};

/// Puts a stand-in with the same assets in the place of the selected category.
class SelectActivityItemCommand final : public ActivityPlaceCommand {
public:
    using ActivityPlaceCommand::ActivityPlaceCommand;

    void Execute() override {
        if (const auto category = _content.SelectedCategory()) {
            _content.SetSelectedActivity(std::make_shared<Models::ClientActivityModel>(*category));
        }
    }
};

template <class Kind>
class SelectActivityListCommand final : public ActivityPlaceCommand {
public:
    using ActivityPlaceCommand::ActivityPlaceCommand;

    void Execute() override {
        const auto category = _content.SelectedCategory();
        if (!category) return;
        Models::ClientChosenActivityModel& chosen = _content.SelectedChosenActivity;
        chosen.IsSelected = true;
        chosen.ActivityName = Kind::ListKey;
        chosen.AllAssets = category->AllAssets;
        // Comes last, so that whatever it sets off finds the flag, the name and the assets already
        // in agreement.
        _content.ForceUpdateChosenActivity();
    }
};

using SelectActivityQuizAssetsCommand = SelectActivityListCommand<Models::QuizKind>;
using SelectActivityPuzzleAssetsCommand = SelectActivityListCommand<Models::PuzzleKind>;
using SelectActivityMultipleQuizAssetsCommand = SelectActivityListCommand<Models::MultipleQuizKind>;
using SelectActivityMultiplePuzzleAssetsCommand = SelectActivityListCommand<Models::MultiplePuzzleKind>;
using SelectActivityClassificationCommand = SelectActivityListCommand<Models::ClassificationKind>;

class DeselectChosenActivityCommand final : public ActivityPlaceCommand {
public:
    using ActivityPlaceCommand::ActivityPlaceCommand;
    // The name and the assets of the last list stay in place, so a reader must look at
    // `IsSelected` before using them.
    void Execute() override { _content.SelectedChosenActivity.IsSelected = false; }
};

} // namespace VRK::Commands
