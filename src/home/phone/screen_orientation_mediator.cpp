#include "home/phone/screen_orientation_mediator.h"

#include "core/constants/scene_constants.h"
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
    _beforeVideo = _device.Orientation();
    _device.SetOrientation(ScreenOrientation::LandscapeLeft);
}

void ScreenOrientationMediator::OnSceneUnloaded(const std::string& name) {
    _device.SetOrientation(IsVideo(name) ? _beforeVideo : ScreenOrientation::Portrait);
}

} // namespace VRK::Views
