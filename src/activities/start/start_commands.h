#pragma once

#include "activities/activity_kinds.h"
#include "content/popups/notifier.h"
#include "platform/di/command.h"

namespace VRK::Commands {

/// Makes the selected asset describe the activity that is to start, and nothing that was chosen before. One of a single
/// model is marked on its asset; one of several gets an entry of its own, which stands for no asset.
template <class Kind>
class SelectActivityAssetCommand final : public ICommandWithParameters<typename Kind::Start> {
public:
    SelectActivityAssetCommand(Models::ContentModel& content, Services::Notifier& notifier)
        : _content(content), _notifier(notifier) {}

    void Execute(const typename Kind::Start& start) override {
        if constexpr (Models::OfOneModel<Kind>) {
            if (const auto asset = _content.GetAssetById(start.Id)) {
                _content.SetSelectedAsset(asset);
                return Kind::Mark(*asset, start);
            }
        } else if (const auto activity = (_content.*Kind::ById)(start.Id)) {
            return Select(Kind::AssetFor(activity->ActivityItem));
        }

        // Or the command that follows would start what was selected before.
        Select({});
        _notifier.ShowFailure(LocalizationConstants::ActivityIdNotFoundKey);
    }

private:
    void Select(Models::ClientAssetModel entry) const {
        _content.SetSelectedAsset(std::make_shared<Models::ClientAssetModel>(std::move(entry)));
    }

    Models::ContentModel& _content;
    const Services::Notifier& _notifier;
};

using SelectQuizAssetCommand = SelectActivityAssetCommand<Models::QuizKind>;
using SelectPuzzleAssetCommand = SelectActivityAssetCommand<Models::PuzzleKind>;
using SelectMultipleQuizAssetCommand = SelectActivityAssetCommand<Models::MultipleQuizKind>;
using SelectMultiplePuzzleAssetCommand = SelectActivityAssetCommand<Models::MultiplePuzzleKind>;
using SelectClassificationAssetCommand = SelectActivityAssetCommand<Models::ClassificationKind>;

} // namespace VRK::Commands
