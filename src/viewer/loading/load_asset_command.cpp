/*
 * Loads a model as a routine spread over frames: it waits for the cached file, reuses the asset's
 * bundle if one is already loaded or else reads it, and looks for a root that can be drawn. Each
 * path through the routine ends in one report, with either the template or a failure key. Bundles
 * are kept under asset id and version together, so a new version is read afresh.
 */
#include "viewer/loading/load_asset_command.h"

#include <fmt/format.h>

#include "content/popups/failure_keys.h"
#include "platform/render/renderer.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"

namespace VRK::Commands {

namespace {

constexpr float FileWaitSeconds = 10;
constexpr char NothingToShow[] = "the file holds nothing to show";

/// The first root that has something to show.
Ref<SceneObject> FindModel(const std::shared_ptr<Bundle>& bundle) {
    // Inactive renderers count as well, so a model that is stored hidden is still found. A bundle
    // that failed to load is null and yields no model.
    if (!bundle) return {};
    for (const Ref<SceneObject>& root : bundle->Roots()) {
        if (root->FindInChildren<Renderer>(Inactive::Include)) return root;
    }
    return {};
}

} // namespace

void LoadAssetCommand::Execute(const LoadAssetCommandSignal& signal) {
    const auto asset = _content.GetAssetById(signal.ID);
    // An asset that the catalogue does not know is looked up as version 0.
    const Key key{.assetId = signal.ID, .version = asset ? asset->Asset->Version : 0};
    StartRoutine(this, LoadAssetFromBundle(key, signal.AssetLoaded));
}

// Both parameters are taken by value, because the routine runs on after Execute has returned and
// the signal may be gone.
Routine LoadAssetCommand::LoadAssetFromBundle(Key key, LoadAssetCommandSignal::Report report) {
    const Path file = _cache.GetPathToAsset(key.assetId, key.version);
    const std::string subject = fmt::format("LoadAssetCommand: LoadAssetFromBundle > ID = {}", key.assetId);

    co_await WaitForFile(key);
    // The wait ends both when the file appears and when time runs out, so the file is checked
    // again to tell which it was.
    if (!_cache.IsAssetExists(key.assetId, key.version)) {
        _notifier.Report(fmt::format("{} > modelPath = {} | IsFileExists = False", subject, file.string()));
        co_return report(false, key.assetId, nullptr, "Time Out", FailureKeys::Model);
    }

    std::shared_ptr<Bundle> bundle = _bundles.GetLoadedBundle(key);
    // The model is shown whole once it is read: its pictures are on their way meanwhile.
    if (!bundle) co_await Service<Bundles>().Load(file, bundle, BundlePictures::WhileRead);
    if (!FindModel(bundle)) {
        const auto* refusal = Service<Bundles>().RefusalOf(file);
        const std::string message = refusal ? refusal->reason : NothingToShow;
        Discard(key);
        _notifier.Report(fmt::format("{} : {}", subject, message));
        co_return report(false, key.assetId, nullptr, message, ModelFailureOf(file));
    }

    // Another request for the same asset may have got there first.
    _bundles.AddLoadedBundle(key, std::move(bundle));
    // Looked up again by key, since the local bundle has been moved from.
    report(true, key.assetId, FindModel(_bundles.GetLoadedBundle(key)), "Asset Loaded", nullptr);
}

// The first wait comes even when the file is already there, which keeps the report out of the
// caller's own step. Time is checked between frames: at 0.5 seconds a frame, 20 passes bring
// `left` to 0, which still allows one more, so it gives up after 10.5.
Routine LoadAssetCommand::WaitForFile(Key key) {
    co_await EndOfFrame{};
    for (float left = FileWaitSeconds; left >= 0 && !_cache.IsAssetExists(key.assetId, key.version);) {
        co_await EndOfFrame{};
        left -= Time::Delta();
    }
}

void LoadAssetCommand::Discard(Key key) const {
    _cache.DeleteAsset(key.assetId, key.version);
    if (const auto tile = _downloads.FindTile(Models::TileKind::Asset, key.assetId))
        tile->SetDownloadStatus(false, true);
}

void ShowLoadFailure(const Services::Notifier& notifier, const std::string& message, const char* failureKey) {
    notifier.Report("Load Asset Error /: " + message);
    notifier.ShowFailure(failureKey);
}

// A file with no recorded refusal, such as one that never arrived or was read but holds nothing to
// draw, gets the general model failure.
const char* ModelFailureOf(const Path& file) {
    const auto* refusal = Service<Bundles>().RefusalOf(file);
    return refusal && refusal->isUnshowable ? FailureKeys::UnshowableModel : FailureKeys::Model;
}

} // namespace VRK::Commands
