#pragma once

#include "platform/device/device.h"
#include "platform/di/life_cycle.h"
#include "platform/scene/world.h"

namespace VRK::Views {

/// Keeps a phone upright on the home screen, lets a module and the tools over it turn with it, and lays a video on its
/// side.
class ScreenOrientationMediator final : public Owner, public IInitializable {
public:
    ScreenOrientationMediator(World& world, Device& device) : _world(world), _device(device) {}

    void Initialize() override;

private:
    void OnSceneLoaded(const Ref<Scene>& scene);
    void OnSceneUnloaded(const std::string& name);

    World& _world;
    Device& _device;
    /// What the screen was set to before a video, and its shape then.
    struct BeforeVideo {
        ScreenOrientation orientation = ScreenOrientation::Portrait;
        bool isUpright = true;
    } _beforeVideo;
};

} // namespace VRK::Views
