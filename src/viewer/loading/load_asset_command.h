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
    /// Whether it was loaded, the asset's id, the template, a message for the log, and when it was not loaded, the key
    /// of what to tell the user. Called once, in a later step.
    using Report = Callback<bool, int, Ref<SceneObject>, const std::string&, const char*>;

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

/// Reports a load that failed, takes the busy overlay away and tells the user what `failureKey` names.
void ShowLoadFailure(const Services::Notifier& notifier, const std::string& message, const char* failureKey);

/// What to tell of a model file that could not be loaded or shown: one that is beyond what can be shown stays so when
/// it is fetched again, while a damaged one may not.
const char* ModelFailureOf(const Path& file);

} // namespace VRK::Commands
