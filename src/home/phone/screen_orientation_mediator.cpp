#include "home/phone/screen_orientation_mediator.h"

#include <algorithm>

#include "core/constants/scene_constants.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"

namespace VRK::Views {

namespace {

bool IsVideo(std::string_view sceneName) {
    return sceneName == SceneNameConstants::Module2DVideo || sceneName == SceneNameConstants::Module3DVideo;
}

} // namespace

void ScreenOrientationMediator::Initialize() {
    _device.SetOrientation(ScreenOrientation::Portrait);
    _world.SceneLoaded.Add(this, &ScreenOrientationMediator::OnSceneLoaded);
    _world.SceneUnloaded.Add(this, &ScreenOrientationMediator::OnSceneUnloaded);
}

void ScreenOrientationMediator::OnSceneLoaded(const Ref<Scene>& scene) {
    if (!IsVideo(scene->Name())) return _device.SetOrientation(ScreenOrientation::AutoRotation);
    const Vector2Int screen = Service<Screen>().Size();
    _beforeVideo = {_device.Orientation(), screen.x < screen.y};
    _device.SetOrientation(ScreenOrientation::LandscapeLeft);
}

void ScreenOrientationMediator::OnSceneUnloaded(const std::string& name) {
    if (IsVideo(name)) {
        // A screen that turns of itself would stay as the video laid it: the shape that it had comes back first.
        _device.SetOrientation(_beforeVideo.isUpright ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft);
        return _device.SetOrientation(_beforeVideo.orientation);
    }
    // A tool closed over a module, as the drawing tool over the viewer, leaves the screen as the module has it.
    const bool isInModule = std::ranges::any_of(_world.Scenes(), [](const Ref<Scene>& scene) {
        return scene->IsLoaded() && scene->Name().starts_with(ModuleConstants::Module_Prefix);
    });
    _device.SetOrientation(isInModule ? ScreenOrientation::AutoRotation : ScreenOrientation::Portrait);
}

} // namespace VRK::Views
