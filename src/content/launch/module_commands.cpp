/*
 * Turns the current selection into a launched scene in two stages. The first picks a scene name
 * and loading text, from tables or by the module's name, and fires a start signal. The second
 * checks that the files are in the cache and then launches, or else shows the progress overlay and
 * starts the missing downloads. Modules that need no file skip the second stage. Reloading a scene
 * stands apart and works through the world's unload event.
 */
#include "content/launch/module_commands.h"

#include "core/constants/content_constants.h"
#include "core/signals/asset_signals.h"
#include "core/signals/download_signals.h"
#include "platform/di/signal_bus.h"

namespace VRK::Commands {

using namespace AssetTypeConstants;
using namespace LocalizationConstants;
using namespace ModuleConstants;
using namespace SceneNameConstants;
using Models::ClientAssetModel;

namespace {

// One table row: the conditions on an asset, then the scene and the loading text's key. Both
// conditions must hold, and an empty one always does.
struct Route {
    /// Empty for an asset of any kind.
    std::string_view type;
    /// What must be selected on the asset; null for nothing.
    bool ClientAssetModel::*selection;
    const char* scene;
    std::string_view loadingKey;
};

/// The first that fits wins: the activity that the user chose, of an asset of any kind, and else the asset's kind.
constexpr Route AssetRoutes[] = {
    {{}, &ClientAssetModel::IsPuzzleSelected, ModulePuzzle, LoadingPuzzleKey},
    {{}, &ClientAssetModel::IsQuizSelected, ModuleQuiz, LoadingQuizKey},
    {Type_3D_Model, nullptr, Module3DModel, Loading3DModelKey},
    {Type_Rigged_Model, nullptr, Module3DModel, Loading3DModelKey},
    {Type_360_Model, nullptr, Module3DModel, Loading3DModelKey},
    {Type_Multilayered, nullptr, ModulePlexa, Loading3DModelKey},
    {Type_3D_Video, nullptr, Module3DVideo, Loading3DVideoKey},
    {Type_2D_Video, nullptr, Module2DVideo, Loading2DVideoKey},
};

// These rows name no type, so the selection flag alone decides; with more than one flag set, the
// upper row wins.
constexpr Route ActivityRoutes[] = {
    {{}, &ClientAssetModel::IsMultipleQuizSelected, ModuleQuiz, LoadingMultipleQuizKey},
    {{}, &ClientAssetModel::IsMultiplePuzzleSelected, ModulePuzzle, LoadingMultiplePuzzleKey},
    {{}, &ClientAssetModel::IsClassificationSelected, ModuleClassification, LoadingClassificationKey},
};

// The result points into the table that was passed in, so that table must outlive it, as the
// constants above do. Null means that no row fits.
const Route* FindRoute(std::span<const Route> routes, const ClientAssetModel& asset, std::string_view type = {}) {
    const auto route = std::ranges::find_if(routes, [&](const Route& candidate) {
        // For a 3D model with its quiz selected, the puzzle row fails on its flag and the quiz row
        // fits before any type row is reached. With neither selected, the search goes on to the
        // row of its type.
        return (candidate.type.empty() || candidate.type == type) &&
               (!candidate.selection || asset.*candidate.selection);
    });
    return route == routes.end() ? nullptr : &*route;
}

// Modules that have their own scene but still depend on the asset's file; the name is compared
// without the scene prefix and with case.
bool NeedsAssetFile(std::string_view module) {
    return module == Module_PeriodicTable || module == Module_SolarSystem || module == Module_Astronomy;
}

} // namespace

// `Start` can be any signal with a `ModuleName` and a `LoadingMessage`. The definition is in this
// source file, so just the commands here can use it.
template <class Start>
void ChooseModuleCommand::StartWith(std::string scene, std::string_view loadingKey) const {
    _signals.Fire(Start{.ModuleName = std::move(scene),
                        .LoadingMessage = _localization.GetCurrentSystemTranslations(loadingKey)});
}

void StartModuleCommand::Execute() {
    const auto selected = _content.SelectedAsset();
    if (!selected || !selected->Asset) return;

    // Only the asset's side is lowered, so a type constant with a capital letter would never
    // match.
    const std::string type = ToLowerAscii(selected->Asset->Type);
    // Tested before the table, so a selected quiz or puzzle makes no difference for an asset of
    // this type.
    if (type == Type_Module) {
        StartNamedModule(selected->Asset->Name);
    } else if (const Route* route = FindRoute(AssetRoutes, *selected, type)) {
        StartWith<StartModuleAssetContentCommandSignal>(route->scene, route->loadingKey);
    }
}

void StartModuleCommand::StartNamedModule(const std::string& name) const {
    if (NeedsAssetFile(name)) {
        // The prefix is added here because the command that receives this signal launches the name
        // as it stands.
        StartWith<StartModuleAssetContentCommandSignal>(Module_Prefix + name, LoadingKey);
    } else if (name != Module_ECG) {
        // The bare name is passed on, since `RunModuleCommand` adds the prefix itself; adding it
        // here too would double it.
        _signals.Fire(RunModuleCommandSignal{.ModuleName = name});
    }
}

void StartMultipleModuleCommand::Execute() {
    const auto selected = _content.SelectedAsset();
    if (const Route* route = selected ? FindRoute(ActivityRoutes, *selected) : nullptr) {
        StartWith<StartMultipleModuleAssetContentCommandSignal>(route->scene, route->loadingKey);
    }
}

void StartModuleAssetContentCommand::Execute(const StartModuleAssetContentCommandSignal& signal) {
    const auto selected = _content.SelectedAsset();
    // Comes before the cache and the downloads, so a module that `Check` turns down never causes a
    // download.
    if (!selected || !selected->Asset || !_launcher.Check(signal.ModuleName)) return;

    const Server::Asset& asset = *selected->Asset;
    if (_cache.IsAssetExistsAndDeleteOldVersion(asset.Id, asset.Version) || Contains(asset.VimeoUrl, "vimeo")) {
        // Cleared only on launch. While the file is still missing the selection stays, so that the
        // repeated start picks the same scene again; afterwards the asset opens by its type.
        selected->IsPuzzleSelected = selected->IsQuizSelected = false;
        _signals.Fire(AddRecentAssetCommandSignal{});
        return _launcher.Launch(signal.ModuleName, signal.LoadingMessage);
    }
    _notifier.ShowProgressOverlay();
    // A file already on its way is just waited for, which keeps the model at one download for each
    // asset.
    if (!_downloads.IsDownloading(asset.Id)) _signals.Fire(StartDownloadAssetCommandSignal{.Id = asset.Id});
}

void StartMultipleModuleAssetContentCommand::Execute(const StartMultipleModuleAssetContentCommandSignal& signal) {
    const auto selected = _content.SelectedAsset();
    const auto activity = selected ? selected->SelectedMultipleActivity() : nullptr;
    if (!activity || !_launcher.Check(signal.ModuleName)) return;

    const std::vector<int> missing = MissingAssets(*activity);
    if (missing.empty()) return _launcher.Launch(signal.ModuleName, signal.LoadingMessage);

    // Must come before the starts: the loop below stops as soon as the activity is not in the
    // queue, so without this no file would be asked for.
    _downloads.Enqueue(activity->itemId, missing);
    _notifier.ShowProgressOverlay();
    for (const int assetId : missing) {
        // A file that cannot even be asked for ends the activity's wait at once.
        if (!_downloads.MultipleAssetIdQueueToDownload.contains(activity->itemId)) break;
        _signals.Fire(StartDownloadAssetCommandSignal{.Id = assetId});
    }
}

// Lists each asset once, in the activity's order: contents 5, 9, 5 with only 9 cached give just 5.
std::vector<int> StartMultipleModuleAssetContentCommand::MissingAssets(const Server::ActivityItem& activity) const {
    std::vector<int> missing;
    for (const auto& content : activity.assetContent) {
        const int id = content.assetId;
        const auto asset = _content.GetAssetById(id);
        // An asset that is not in the catalogue has no version to look for, so it counts as
        // missing.
        const bool isCached = asset && _cache.IsAssetExistsAndDeleteOldVersion(id, asset->Asset->Version);
        if (!isCached && std::ranges::count(missing, id) == 0) missing.push_back(id);
    }
    return missing;
}

void RunModuleCommand::Execute(const RunModuleCommandSignal& signal) {
    _launcher.Launch(Module_Prefix + signal.ModuleName);
}

void StartUserContentViewerModuleCommand::Execute(const StartUserContentViewerModuleCommandSignal& signal) {
    _userContent.SetCurrentUserContentId(signal.Id);
    _launcher.Launch(ModuleUserContentViewer);
}

// Unloads the scene and loads it again once the world reports it gone. A scene that is not found
// is left alone, and nothing is loaded.
void ReloadSceneCommand::Execute(const ReloadSceneCommandSignal& signal) {
    const Ref<Scene> scene = _world.FindScene(signal.SceneName);
    if (!scene) return;
    _sceneName = signal.SceneName;
    // Listening starts before the unload, so that a report made during the call is not missed.
    _world.SceneUnloaded.Add(this, &ReloadSceneCommand::OnSceneUnloaded);
    scene->Unload();
}

void ReloadSceneCommand::OnSceneUnloaded(const std::string& name) {
    // The event also tells of other scenes; those are passed over and the wait goes on.
    if (name != _sceneName) return;
    // Stops listening before the load, so that later unloads of this scene do not bring it back.
    _world.SceneUnloaded.Remove(this, &ReloadSceneCommand::OnSceneUnloaded);
    _world.LoadScene(name);
}

} // namespace VRK::Commands
