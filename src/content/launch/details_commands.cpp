/*
 * Collects the details of one or more assets before an action that needs them goes on. The start
 * command lists the awaited ids in `ContentModel` and fires a request signal for each; every good
 * reply strikes its id off, and the last one leads to the kept action being fired. One failure
 * ends the wait for all of them. The awaited list thus also tells whether a late reply or failure
 * still matters.
 */
#include "content/launch/details_commands.h"

#include "content/popups/failure_keys.h"
#include "core/signals/activity_signals.h"
#include "core/signals/asset_signals.h"
#include "core/signals/catalogue_signals.h"
#include "core/signals/feedback_signals.h"
#include "platform/di/signal_bus.h"

namespace VRK::Commands {

namespace {

template <class... Signals>
bool IsOneOf(const AnySignal& signal) {
    return (signal.Is<Signals>() || ...);
}

/// Ends the wait that an asset's details were part of, so that the next request finds nothing in its way.
void GiveUp(int assetId, Models::ContentModel& content, Models::DownloadModel& downloads,
            const Services::Notifier& notifier) {
    // With 4 and 7 awaited, a failure of 4 clears the list, so a later failure of 7 stops here and
    // the user is told once.
    if (std::ranges::count(content.MultipleAssetDetailsIds, assetId) == 0) return;
    content.MultipleAssetDetailsIds.clear();
    const AnySignal action = std::exchange(content.AssetDetailsSignalSource, {});

    notifier.HideOverlay();
    content.OnAssetRequestFailed.Fire(assetId);
    // A download that was to start is announced as failed through the download events; other
    // actions get a message instead.
    if (action.Is<StartDownloadAssetCommandSignal>()) {
        downloads.FailToStart(assetId);
    } else {
        notifier.ShowMessage(FailureKeys::AssetDetails);
    }
}

} // namespace

void StartAssetDetailsCommand::Execute(const StartAssetDetailsCommandSignal& signal) {
    if (signal.Ids.empty()) return;
    _content.MultipleAssetDetailsIds.clear();
    _notifier.ShowOverlay(LocalizationConstants::LoadingDetailsKey,
                          {this, [this] {
                               _content.AssetDetailsSignalSource = {};
                               // The list is emptied before the listeners run, so they find
                               // nothing awaited any more.
                               for (const int id : std::exchange(_content.MultipleAssetDetailsIds, {}))
                                   _content.OnAssetRequestFailed.Fire(id);
                           }});

    const auto grade = _content.SelectedGrade();
    for (const auto& [assetId, gradeId] : signal.Ids) {
        // The id has to be listed before its request goes out, because a reply whose id is not in
        // the list leads no further.
        _content.MultipleAssetDetailsIds.push_back(assetId);
        // The selected grade takes precedence over the one given with the id.
        _signals.Fire(DownloadAssetDetailsCommandSignal{.Id = assetId, .GradeId = grade ? grade->Id : gradeId});
    }
}

void DownloadAssetDetailsCommand::Execute(const DownloadAssetDetailsCommandSignal& signal) {
    _server.GetAssetDetails(signal.Id, signal.GradeId,
                            {this, [this, id = signal.Id] { GiveUp(id, _content, _downloads, _notifier); }});
}

void CreateAssetDetailsCommand::Execute(const CreateAssetDetailsCommandSignal& signal) {
    const auto asset = _content.GetAssetById(signal.Id);
    // The details are read before the list is consulted, so that even a reply nobody awaits is
    // kept in the asset.
    if (!asset || !asset->ReadDetails(signal.Response)) return GiveUp(signal.Id, _content, _downloads, _notifier);

    std::vector<int>& awaited = _content.MultipleAssetDetailsIds;
    const auto arrived = std::ranges::find(awaited, signal.Id);
    if (arrived == awaited.end()) return;
    awaited.erase(arrived);
    // With 4 and 7 awaited, the reply for 4 leaves 7 and fires nothing; the reply for 7 empties
    // the list and moves on.
    if (awaited.empty()) _signals.Fire(ProcessAssetDetailsCommandSignal{.Id = signal.Id});
}

void ProcessAssetDetailsCommand::Execute() {
    _notifier.HideOverlay();
    // A copy, so that a handler which sets a new source does not change the signal being
    // delivered.
    const AnySignal action = _content.AssetDetailsSignalSource;
    const bool isForOneAsset = IsOneOf<AssetItemClickCommandSignal, StartPuzzleCommandSignal, StartQuizCommandSignal,
                                       StartDownloadAssetCommandSignal, CancelDownloadProgressCommandSignal,
                                       ShowMainFeedbackPanelCommandSignal>(action);
    const bool isForSeveral = IsOneOf<StartMultipleQuizCommandSignal, StartMultiplePuzzleCommandSignal,
                                      GetClassificationDetailsCommandSignal>(action);
    // An action of a kind not named above, or none at all, ends here with just the overlay hidden.
    if (isForOneAsset || (isForSeveral && _content.MultipleAssetDetailsIds.empty())) _signals.Fire(action);
}

} // namespace VRK::Commands
