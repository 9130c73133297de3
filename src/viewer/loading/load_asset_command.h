#pragma once

#include "content/cache/cache_service.h"
#include "content/catalogue/content_model.h"
#include "content/downloads/download_model.h"
#include "content/popups/notifier.h"
#include "platform/di/command.h"
#include "viewer/loading/loaded_bundle_model.h"

namespace VRK::Commands {

/// Turns an asset's cached file into a model template, which lasts as long as the viewer's scene.
struct LoadAssetCommandSignal : ISignal {
    /// Whether it was loaded, the asset's id, the template, and a message for the log. Called once, in a later step.
    using Report = Callback<bool, int, Ref<SceneObject>, const std::string&>;

    int ID = 0;
    Report AssetLoaded;
};

/// Waits a while for a file that is not there yet. One that holds no model leaves the cache, to be fetched anew.
class LoadAssetCommand final : public ICommandWithParameters<LoadAssetCommandSignal> {
public:
    LoadAssetCommand(Models::ContentModel& content, Models::DownloadModel& downloads,
                     Models::LoadedBundleModel& bundles, Services::ICacheService& cache, Services::Notifier& notifier)
        : _content(content), _downloads(downloads), _bundles(bundles), _cache(cache), _notifier(notifier) {}

    void Execute(const LoadAssetCommandSignal& signal) override;

private:
    using Key = Models::LoadedBundleModel::Key;

    Routine LoadAssetFromBundle(Key key, LoadAssetCommandSignal::Report report);
    Routine WaitForFile(Key key);
    void Discard(Key key) const;

    const Models::ContentModel& _content;
    const Models::DownloadModel& _downloads;
    Models::LoadedBundleModel& _bundles;
    Services::ICacheService& _cache;
    const Services::Notifier& _notifier;
};

/// Reports a load that failed, takes the busy overlay away and tells the user.
void ShowLoadFailure(const Services::Notifier& notifier, const std::string& message);

} // namespace VRK::Commands
