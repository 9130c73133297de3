/*
 * Offers delayed calls and passes the runtime's focus, pause and quit events on to its own. The
 * object moves to the persistent scene when it is created.
 */
#include "core/services/async_processor_service.h"

#include "core/services/instance_slot.h"
#include "platform/scene/component_type.h"
#include "platform/scene/world.h"

namespace VRK::Services {

VRK_REGISTER_COMPONENT(AsyncProcessorService);

Ref<AsyncProcessorService> AsyncProcessorService::Instance() {
    return InstanceSlot<AsyncProcessorService>();
}

void AsyncProcessorService::Wait(float seconds, std::function<void()> action) {
    // Zero or less waits for the end of the frame. The VRK:: is needed because this member hides
    // the free function Wait.
    Defer(this, seconds > 0 ? VRK::Wait(RealSeconds{seconds}) : EndOfFrame{}, std::move(action));
}

void AsyncProcessorService::OnCreated() {
    // The first instance keeps the slot; a later one still moves and subscribes below.
    if (!Instance()) InstanceSlot<AsyncProcessorService>() = this;
    Object().MoveToScene(Service<World>().PersistentScene());

    Runtime& runtime = Runtime::Current();
    runtime.FocusChanged.Add(this, &AsyncProcessorService::OnFocusChanged);
    runtime.PauseChanged.Add(this, &AsyncProcessorService::OnPauseChanged);
    runtime.Quitting.Add(this, [this] { OnApplicationQuitAction.FireGuarded(); });
}

void AsyncProcessorService::OnFocusChanged(bool isInFocus) {
    // Fires before the field changes, so during the event _isInFocus still holds the previous
    // state.
    OnApplicationFocusAction.FireGuarded(isInFocus);
    _isInFocus = isInFocus;
}

void AsyncProcessorService::OnPauseChanged(bool isOnPause) {
    OnApplicationPauseAction.FireGuarded(isOnPause);
    _isOnPause = isOnPause;
}

} // namespace VRK::Services
