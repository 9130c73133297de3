#pragma once

#include <string>

#include "core/constants/scene_constants.h"
#include "core/services/scene_item.h"
#include "platform/base/ref.h"
#include "platform/di/signal.h"
#include "platform/scene/fwd.h"

/// Start-up, screens and diagnostics.
namespace VRK::inline Signals {

/// Hands the root of a new screen to the window service.
struct RegisterScreenCommandSignal : ISignal {
    WindowConstants ScreenName = WindowConstants::Login;
    Ref<SceneObject> ScreenObject;
};

struct OpenUrlCommandSignal : ISignal {
    std::string Url;
};

/// Has something made at run time released once that scene has unloaded.
struct AddObjectToMemoryManagerSignal : ISignal {
    std::string SceneName;
    SceneItem Item;
};

struct ReloadSceneCommandSignal : ISignal {
    std::string SceneName;
};

/// Reports something that should not have happened.
struct SendCrashAnalyticsCommandSignal : ISignal {
    std::string Message;
};

struct ShowDebugLogCommandSignal : ISignal {
    std::string Message;
};

struct PlayAnimationCommandSignal : ISignal {
    bool IsPlay = false;
};

struct SplashScreenRequiredTimeEndedViewSignal : ISignal {};
struct ShowLoginScreenCommandSignal : ISignal {};
struct ShowHomeScreenCommandSignal : ISignal {};
struct ShowModuleScreenCommandSignal : ISignal {};
struct CreateScreensSignal : ISignal {};
struct OnLoginActivatedViewSignal : ISignal {};
struct OnLoginDeactivatedViewSignal : ISignal {};
struct OnHomeActivatedViewSignal : ISignal {};
struct OnHomeDeactivatedViewSignal : ISignal {};
struct CloseAppClickViewSignal : ISignal {};
struct CloseAppCommandSignal : ISignal {};

} // namespace VRK::inline Signals
