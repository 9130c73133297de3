/*
 * Turns the screen's size into a landscape or portrait layout and fires the matching event.
 * Creation, enabling and resizing go through a check against the stored size and shape, while
 * adding items recalculates without that check.
 */
#include "modules/framework/orientation/screen_orientation_controller.h"

#include "platform/render/screen.h"

namespace VRK::Module::Core {

VRK_REGISTER_COMPONENT(ScreenOrientationController);

void ScreenOrientationController::OnCreated() {
    Service<Screen>().Resized.Add(this, &ScreenOrientationController::OnValidateScreenOrientation);
    OnValidateScreenOrientation();
}

void ScreenOrientationController::AddScreenOrientationChange(const std::vector<Ref<IScreenOrientationChange>>& items) {
    for (const Ref<IScreenOrientationChange>& item : items) {
        const auto owner = item.As<Owner>();
        // The item is passed along as a key for both listeners, and
        // `RemoveScreenOrientationChange` finds them by that key.
        LandscapeEvent.AddListener(
            owner.Get(), [item] { item->ScreenOrientationToLandscape(); }, item.Get());
        PortraitEvent.AddListener(
            owner.Get(), [item] { item->ScreenOrientationToPortrait(); }, item.Get());
    }
    RecalculateScreenOrientation();
}

void ScreenOrientationController::RemoveScreenOrientationChange(
    const std::vector<Ref<IScreenOrientationChange>>& items) {
    for (const Ref<IScreenOrientationChange>& item : items) {
        LandscapeEvent.RemoveListenersOf(item.Get());
        PortraitEvent.RemoveListenersOf(item.Get());
    }
}

void ScreenOrientationController::RecalculateScreenOrientation() {
    const Vector2Int size = Service<Screen>().Size();
    // Stored before the event fires, so listeners that read these fields see the new values. A
    // 1080 by 1080 screen fails the test and gives `LandscapeLeft`.
    LastScreenOrientation = size.x < size.y ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft;
    LastScreenWidth = size.x;
    LastScreenHeight = size.y;
    (LastScreenOrientation == DeviceOrientation::Portrait ? PortraitEvent : LandscapeEvent).Invoke();
}

void ScreenOrientationController::OnValidateScreenOrientation() {
    const Vector2Int size = Service<Screen>().Size();
    const bool isPortrait = size.x < size.y;
    // The test for `Unknown` forces the first decision: a 0 by 0 screen would otherwise match the
    // initial fields and no layout would be announced.
    const bool isSame = size.x == LastScreenWidth && size.y == LastScreenHeight &&
                        (LastScreenOrientation == DeviceOrientation::Portrait) == isPortrait &&
                        LastScreenOrientation != DeviceOrientation::Unknown;
    if (!isSame) RecalculateScreenOrientation();
}

} // namespace VRK::Module::Core
