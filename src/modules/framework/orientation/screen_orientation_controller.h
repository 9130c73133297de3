#pragma once

#include "modules/framework/core/controllers.h"
#include "modules/framework/core/event_action.h"

namespace VRK::Module::Core {

/// A panel or content with a landscape and a portrait layout.
class IScreenOrientationChange {
public:
    virtual void ScreenOrientationToLandscape() = 0;
    virtual void ScreenOrientationToPortrait() = 0;

protected:
    ~IScreenOrientationChange() = default;
};

enum class DeviceOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4
};

/// Decides the module's layout from the screen's shape, and tells the panels and states that follow it. A square screen
/// counts as landscape, so that a module always gets a layout.
class ScreenOrientationController : public ControllerBase {
public:
    /// The one of the loaded scenes, if there is one.
    static Ref<ScreenOrientationController> Instance() {
        return ModuleControllerBase::ConnectInstance<ScreenOrientationController>();
    }

    /// Tells the items, and all that listened before, of the current shape at once.
    void AddScreenOrientationChange(const std::vector<Ref<IScreenOrientationChange>>& items);
    void RemoveScreenOrientationChange(const std::vector<Ref<IScreenOrientationChange>>& items);

    template <class O, class F>
    void AddLandscapeListener(O* owner, F handler) {
        LandscapeEvent.AddListener(owner, handler);
    }
    template <class O, class F>
    void AddPortraitListener(O* owner, F handler) {
        PortraitEvent.AddListener(owner, handler);
    }
    template <class O, class F>
    void RemoveLandscapeListener(O* owner, F handler) {
        LandscapeEvent.RemoveListener(owner, handler);
    }
    template <class O, class F>
    void RemovePortraitListener(O* owner, F handler) {
        PortraitEvent.RemoveListener(owner, handler);
    }

    /// Decides, and tells everyone, even when the shape has not changed.
    void RecalculateScreenOrientation();
    /// Recalculates when the size or the shape has changed since the last time.
    void OnValidateScreenOrientation();

    DeviceOrientation LastScreenOrientation = DeviceOrientation::Unknown;
    int LastScreenWidth = 0;
    int LastScreenHeight = 0;
    EventAction<> LandscapeEvent;
    EventAction<> PortraitEvent;

private:
    void OnCreated() override;
    void OnEnabled() override { OnValidateScreenOrientation(); }

    VRK_COMPONENT(ScreenOrientationController, ControllerBase)
};

} // namespace VRK::Module::Core
