#pragma once

#include "platform/base/callback.h"
#include "platform/di/signal.h"

/// Notifications that exist only in the viewer's scene.
namespace VRK::inline Signals {

/// The screen has attached its listeners, and is about to remove them.
struct SubscribeOnContentViewSignal : ISignal {};
struct UnsubscribeFromContentViewSignal : ISignal {};

/// The callback learns whether augmented reality runs, and may be called more than once.
struct StartAugmentedRealitySignal : ISignal {
    VRK::Callback<bool> Callback;
};

} // namespace VRK::inline Signals
