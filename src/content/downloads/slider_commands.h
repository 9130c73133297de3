/*
 * Templates over a tile kind keep the sliders of the tiles on show in step with starts and
 * cancels. Kinds known by an asset's id take that id from the signal, look the tile up through
 * `DownloadModel` and switch its slider and toggle. Kinds known by an activity's item id ignore
 * which file changed and redraw from the model's overall progress. Nothing here changes the
 * download list, so what a tile shows depends on what the model holds when the command runs.
 */
#pragma once

#include "content/downloads/download_model.h"
#include "content/downloads/selected_activity.h"
#include "core/signals/download_signals.h"
#include "platform/di/command.h"

/// What the tiles show when a download is started or cancelled: a command for each kind of tile.
namespace VRK::Commands {

// The download must already be in the model when this runs. If the start failed and left no entry,
// the tile stays as it was.
template <Models::TileKind Kind>
class ShowAssetSliderCommand final : public ICommandWithParameters<StartDownloadAssetCommandSignal> {
public:
    explicit ShowAssetSliderCommand(Models::DownloadModel& downloads) : _downloads(downloads) {}

    void Execute(const StartDownloadAssetCommandSignal& signal) override {
        const auto tile = _downloads.FindTile(Kind, signal.Id);
        if (!tile || !_downloads.IsDownloading(signal.Id)) return;
        // The signal's flag goes in as `isProgrammaticallyClick`: when it is false, the tile
        // reports the switch as a tap.
        tile->SetDownloadStatus(true, signal.UpdateAssetItemDownloadStatus);
        tile->ShowProgressSlider(true);
    }

private:
    const Models::DownloadModel& _downloads;
};

// Unlike the start, this does not ask whether the download is still listed, since a cancelled one
// may have left the list by now.
template <Models::TileKind Kind>
class ResetAssetSliderCommand final : public ICommandWithParameters<CancelDownloadProgressCommandSignal> {
public:
    explicit ResetAssetSliderCommand(Models::DownloadModel& downloads) : _downloads(downloads) {}

    void Execute(const CancelDownloadProgressCommandSignal& signal) override {
        const auto tile = _downloads.FindTile(Kind, signal.Id);
        if (!tile) return;
        // Sets the slider to 0 without hiding it.
        tile->ResetProgress();
        // Reported as a tap, this would cancel once more, and hit a download that has been started again meanwhile.
        tile->SetDownloadStatus(false, true);
    }

private:
    const Models::DownloadModel& _downloads;
};

/// Gives the selected activity's tile a slider for as long as the activity waits for files.
template <Models::TileKind Kind>
class UpdateActivitySliderCommand final : public ICommand {
public:
    UpdateActivitySliderCommand(Models::ContentModel& content, Models::DownloadModel& downloads)
        : _content(content), _downloads(downloads) {}

    void Execute() override {
        // Null when no asset is selected or the selection is of another kind, so of the three
        // activity commands those for other kinds do nothing.
        if (const auto activity = SelectedActivity(_content, Kind)) {
            // One call serves start and cancel: while the activity waits, the slider shows its
            // percentage; once it waits for nothing, the progress is none and the slider is set to
            // 0 and hidden.
            _downloads.ShowOnTile(Kind, activity->itemId, _downloads.ProgressOfActivity(activity->itemId));
        }
    }

private:
    const Models::ContentModel& _content;
    const Models::DownloadModel& _downloads;
};

using ShowProgressSliderOnAssetViewCommand = ShowAssetSliderCommand<Models::TileKind::Asset>;
using ShowProgressSliderOnQuizAssetCommand = ShowAssetSliderCommand<Models::TileKind::Quiz>;
using ShowProgressSliderOnPuzzleAssetCommand = ShowAssetSliderCommand<Models::TileKind::Puzzle>;
using ShowProgressSliderOnMultipleQuizAssetCommand = UpdateActivitySliderCommand<Models::TileKind::MultipleQuiz>;
using ShowProgressSliderOnMultiplePuzzleAssetCommand = UpdateActivitySliderCommand<Models::TileKind::MultiplePuzzle>;
using ShowProgressSliderOnClassificationAssetCommand = UpdateActivitySliderCommand<Models::TileKind::Classification>;

using HideProgressSliderOnAssetItemCommand = ResetAssetSliderCommand<Models::TileKind::Asset>;
using HideProgressSliderOnQuizAssetCommand = ResetAssetSliderCommand<Models::TileKind::Quiz>;
using HideProgressSliderOnPuzzleAssetCommand = ResetAssetSliderCommand<Models::TileKind::Puzzle>;
using HideProgressSliderOnMultipleQuizAssetCommand = ShowProgressSliderOnMultipleQuizAssetCommand;
using HideProgressSliderOnMultiplePuzzleAssetCommand = ShowProgressSliderOnMultiplePuzzleAssetCommand;
using HideProgressSliderOnClassificationAssetCommand = ShowProgressSliderOnClassificationAssetCommand;

} // namespace VRK::Commands
