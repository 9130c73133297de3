/*
 * Turns a model file into copies of its roots under one container, and takes them down again.
 * Connecting comes first and ends with a handler in either case, so callers tell success by
 * looking for the bundle in it. Instantiating then uses the bundle up: once the copies are made
 * the templates are unloaded, and the handler holds just the container and the copies. Disposing
 * may come before or after that, since it lets go of whatever is still held.
 */
#include "modules/framework/bundle/current_object_controller.h"

#include "core/diagnostics/debug.h"
#include "platform/base/error.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/runtime.h"
#include "viewer/stage/model_placement.h"

namespace VRK::Module::Bundle {

namespace {

constexpr std::string_view AssetPrefix = "_prefixID_";

// The dot belongs to the extension, and the last one counts: "a.b.c" gives ".c". A name without a
// dot gives an empty one, so its stem is the whole name.
std::string_view ExtensionOf(std::string_view name) {
    const auto dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : name.substr(dot);
}

std::string_view StemOf(std::string_view name) {
    return name.substr(0, name.size() - ExtensionOf(name).size());
}

std::shared_ptr<VRK::Bundle> FindLoaded(const std::string& fileName) {
    for (const auto& loaded : Service<Bundles>().Loaded()) {
        if (CurrentObjectController::IsBundleOfFile(loaded->Name(), fileName)) return Service<Bundles>().Share(*loaded);
    }
    return nullptr;
}

} // namespace

// The error code keeps a failed removal from throwing. The message appears just when a file was
// really removed.
void DiscardUnreadableFile(const Path& file) {
    std::error_code ignored;
    if (std::filesystem::remove(file, ignored))
        Debug::Log(fmt::format("The unreadable file {} is removed", file.string()));
}

// For "12_3_prefixID_x.dat" the name is cut to "12_3.dat" and the base name is "12", so bundles
// called "12_3.dat" and "12.dat" both match, and "12.bin" does not.
bool CurrentObjectController::IsBundleOfFile(std::string_view bundleName, std::string_view fileName) {
    std::string name(fileName);
    const std::string extension(ExtensionOf(fileName));
    if (const auto prefix = name.find(AssetPrefix); prefix != std::string::npos)
        name = name.substr(0, prefix) + extension;

    // The last underscore splits off the version, so "a_b_3.dat" has the base name "a_b". With no
    // underscore, or with one only at the start, there is no base name and just the full name can
    // match. The view points into `name`, which must not change from here on.
    const auto underscore = name.rfind('_');
    const std::string_view baseName = underscore == std::string::npos || underscore == 0
                                          ? std::string_view{}
                                          : std::string_view(name).substr(0, underscore);

    if (bundleName == name) return true;
    return !baseName.empty() && ExtensionOf(bundleName) == extension && StemOf(bundleName) == baseName;
}

// The path is taken by value so that the routine still has it after the wait.
Routine CurrentObjectController::ConnectCurrentObjectHandler(Path fileHash,
                                                             std::shared_ptr<ICurrentObjectHandler>& result) {
    CurrentObjectData data;
    const std::string fileName = fileHash.filename().string();
    if (fileHash.empty() || !std::filesystem::is_regular_file(fileHash)) {
        Debug::LogError(fmt::format("3D Model file [{}] - 3D Model file [{}] does not exist.", fileHash.string(),
                                    fileHash.string()));
    } else {
        data.AssetBundle = FindLoaded(fileName);
        if (!data.AssetBundle) co_await Service<Bundles>().Load(fileHash, data.AssetBundle);
        if (!data.AssetBundle) {
            Debug::LogError(fmt::format("3D Model file [{}] - it cannot be loaded", fileHash.string()));
            // Reached only by a file that exists and failed to load; a missing one has been logged
            // above.
            DiscardUnreadableFile(fileHash);
        }
    }
    result = std::make_shared<CurrentObjectController>(std::move(data));
}

std::shared_ptr<ICurrentObjectHandler> CurrentObjectController::ConnectCurrentObjectHandler(
    std::shared_ptr<VRK::Bundle> bundle) {
    if (!bundle) Debug::LogError("3D Model 'AssetBundle' is null");
    return std::make_shared<CurrentObjectController>(CurrentObjectData{.AssetBundle = std::move(bundle)});
}

void CurrentObjectController::Instantiate(const Ref<SceneObject>& parent, std::string_view modelName,
                                          std::string_view purposeName) {
    try {
        // Thrown inside the try so that it ends in the same clean-up. A second call after a
        // successful one lands here too, and the clean-up then removes the first model, so call
        // this once for each handler.
        if (!_data.AssetBundle) throw Error("3D Model [AssetBundle] is null.");
        const auto container = SceneObject::Create(fmt::format("Model: {} - {}", modelName, purposeName), parent);
        container->SetLocalPosition({});
        // Stored before the first copy is made, so that a failure halfway can still find and
        // destroy the container.
        _data.ModelContainer = container;

        for (const Ref<SceneObject>& root : _data.AssetBundle->Roots()) {
            // As the viewer places it, and seen by the camera of the view that it is put in.
            _data.Instances.push_back(ModelPlacement::PlaceModel(*root, container, [&](SceneObject& made) {
                for (const auto& each : made.Subtree()) each->SetLayer(container->Layer());
            }));
        }
        // The copies keep what they use; the templates go.
        std::exchange(_data.AssetBundle, nullptr)->Unload(VRK::Bundle::Objects::Destroy);
    } catch (const std::exception& failure) {
        // When a copy fails the bundle stays held, so `Dispose` is still needed to unload it.
        Debug::LogError(fmt::format("3D Model [Instantiate] - {}", failure.what()));
        if (_data.ModelContainer) _data.ModelContainer->DestroyImmediately();
        _data.ModelContainer = nullptr;
        _data.Instances.clear();
    }
}

// Every member is emptied as it is let go, so a second call does nothing. The bundle is left to
// unload here only if `Instantiate` has not succeeded.
void CurrentObjectController::Dispose() {
    if (_data.ModelContainer) _data.ModelContainer->Destroy();
    _data.ModelContainer = nullptr;
    _data.Instances.clear();
    if (_data.AssetBundle) std::exchange(_data.AssetBundle, nullptr)->Unload(VRK::Bundle::Objects::Destroy);
}

void CurrentObjectController::SetActive(bool value) {
    if (_data.ModelContainer) _data.ModelContainer->SetActive(value);
}

} // namespace VRK::Module::Bundle
