#pragma once

#include "content/catalogue/content_model.h"
#include "content/downloads/download_model.h"
#include "content/popups/notifier.h"
#include "platform/di/life_cycle.h"

namespace VRK::Services {

/// Does what follows from a download's progress and its end: it keeps the sliders of the tiles and the queue of the
/// activities, starts the module that the user is waiting for, and says when a download has failed.
class DownloadFollower final : public Owner, public IInitializable {
public:
    DownloadFollower(Models::DownloadModel& downloads, Models::ContentModel& content, SignalBus& signals,
                     Notifier& notifier)
        : _downloads(downloads), _content(content), _signals(signals), _notifier(notifier) {}

    void Initialize() override;

private:
    using Download = Models::DownloadModel::Download;

    void OnProgress(const Download& download) const;
    void OnEnded(const Download& download, Models::DownloadResult result);
    void OnStored(int assetId);
    void OnFailed(int assetId);
    /// Ends an activity's wait, and returns the assets that it still waited for.
    std::vector<int> Dequeue(int itemId);

    std::vector<int> ActivitiesWaitingFor(int assetId) const;
    std::optional<int> SelectedAssetId() const;
    std::optional<int> SelectedActivityId() const;
    void ShowOnAssetTiles(int assetId, std::optional<float> percent) const;
    void ShowOnActivityTiles(int itemId) const;
    void SwitchToggleOff(int assetId) const;

    Models::DownloadModel& _downloads;
    const Models::ContentModel& _content;
    SignalBus& _signals;
    Notifier& _notifier;
};

} // namespace VRK::Services
