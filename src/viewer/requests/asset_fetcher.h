#pragma once

#include "content/downloads/download_asset_command.h"
#include "content/popups/notifier.h"

namespace VRK::Services {

/// Brings the details and the file of an asset that is opened from inside the viewer.
class AssetFetcher : public Owner {
public:
    struct Follower {
        /// In percent.
        Callback<float> progressed;
        /// Once, with whether the file is in the cache; within the call if it was. The user is told of a failure.
        Callback<bool> ended;
    };

    AssetFetcher(Models::ContentModel& content, SignalBus& signals, Notifier& notifier)
        : _content(content), _signals(signals), _notifier(notifier) {}

    /// A second request for an asset takes the place of the first.
    void Fetch(int assetId, Follower follower);
    /// Its follower hears no more.
    void Cancel(int assetId);
    /// Starts the asset's own module, as a tap on its tile does.
    void OpenThroughCatalogue(int assetId) const { OpenThroughCatalogue(assetId, _content, _signals); }
    /// The same for a caller that outlives the viewer.
    static void OpenThroughCatalogue(int assetId, Models::ContentModel& content, const SignalBus& signals);

private:
    void OnDownload(bool isDownloaded, int assetId, Commands::DownloadRequestState state, float progress);

    Models::ContentModel& _content;
    SignalBus& _signals;
    const Notifier& _notifier;
    std::map<int, Follower> _followers;
};

} // namespace VRK::Services
