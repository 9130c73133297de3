/*
 * Fits objects to the screen's shape, its safe area and the kind of device. The components that
 * follow the screen check it at every update and remember what they last applied, so that they
 * touch the layout only on a change. The orientation events and the disabling component act when
 * they are called instead.
 */
#include "ui/layout/screen_adaptation.h"

#include "core/constants/preference_constants.h"
#include "core/services/device_info.h"
#include "core/services/preferences_extension.h"
#include "core/util/ui_extensions.h"
#include "platform/render/screen.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/layout/line_layout.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(UiScreenOrientation, "edgeBar");
VRK_REGISTER_COMPONENT(ScreenOrientationEvents, "orientationEvents");
VRK_REGISTER_COMPONENT(SidewaysPlace, "sidewaysPlace");
VRK_REGISTER_COMPONENT(SidewaysRow, "sidewaysRow");
VRK_REGISTER_COMPONENT(NotchedPanel, "safeArea");
VRK_REGISTER_COMPONENT(DisableOnEnable, "disableOn");

void UiScreenOrientation::FollowScreen() {
    const Vector2 screen = Service<Screen>().Size();
    const bool isPortrait = screen.x < screen.y;
    // The first run always goes on. After that a square screen keeps the last arrangement, though
    // a square at the start counts as landscape.
    if (_isPortrait && (*_isPortrait == isPortrait || screen.x == screen.y)) return;
    _isPortrait = isPortrait;

    RectTransform& rect = GetRect();
    if (isPortrait) {
        rect.SetAnchors({0, 0}, {1, 0});
        rect.SetPivot({0.5f, 0});
        rect.SetSizeDelta({0, _bottomSizeY});
    } else {
        // The top anchor leaves the strip above free: at height 1080 and 110 from the top it is
        // 970 / 1080, about 0.9.
        rect.SetAnchors({1, 0}, {1, (screen.y - _positionFromTop) / screen.y});
        rect.SetPivot({1, 0.5f});
        rect.SetSizeDelta({_rightSizeX, 0});
    }
}

void SidewaysPlace::Follow() {
    const Vector2 screen(Service<Screen>().Size());
    const bool isSideways = DeviceInfo::IsMobile() && screen.x > screen.y;
    // The stored value starts empty and equals neither answer, so the first call goes through.
    if (std::exchange(_isSideways, isSideways) == isSideways) return;
    RectTransform& rect = GetRect();
    const Ref<LayoutElement> layout = Object().Find<LayoutElement>();
    // Taken once, before anything here has changed the object; a later reading could pick up the
    // sideways values.
    if (!_upright) {
        _upright = rect.GetPlacement();
        _uprightWidth = layout ? layout->PreferredWidth() : std::nullopt;
        _uprightMaxHeight = layout ? layout->MaxHeight() : std::nullopt;
    }
    if (!isSideways) {
        // Its height is what it holds, which the layout measures: only the width goes back.
        rect.SetPlacement({_upright->anchorMin,
                           _upright->anchorMax,
                           _upright->pivot,
                           _upright->position,
                           {_upright->sizeDelta.x, rect.SizeDelta().y}});
        if (layout) {
            layout->SetPreferredWidth(_uprightWidth);
            layout->SetMaxHeight(_uprightMaxHeight);
        }
        return;
    }
    // Upright its most height keeps it clear of what stands above it; at its corner it needs none.
    if (layout) layout->SetMaxHeight(std::nullopt);
    rect.SetAnchors(_corner, _corner);
    // With pivot and anchors on the same corner, `_at` is the distance between the two corners:
    // {-16, -180} from {1, 1} is 16 to the left and 180 down.
    rect.SetPivot(_corner);
    if (_width > 0) {
        // A width of its own where its layout gives one, else the rectangle's.
        if (layout && layout->PreferredWidth())
            layout->SetPreferredWidth(_width);
        else
            rect.SetSizeDelta({_width, rect.SizeDelta().y});
    }
    rect.SetAnchoredPosition(_at);
}

void SidewaysRow::Follow() {
    const Vector2 screen(Service<Screen>().Size());
    const bool isSideways = DeviceInfo::IsMobile() && screen.x > screen.y;
    if (std::exchange(_isSideways, isSideways) == isSideways) return;
    // Exactly one of the two layouts is on when both are present, so they do not both place the
    // children.
    if (const Ref<RowLayout> row = Object().Find<RowLayout>()) row->SetEnabled(isSideways);
    if (const Ref<ColumnLayout> column = Object().Find<ColumnLayout>()) column->SetEnabled(!isSideways);
}

void ScreenOrientationEvents::CheckOrientation() {
    (DeviceInfo::IsScreenPortrait() ? OnPortraitOrientation : OnLandscapeOrientation).Fire();
}

void ScreenOrientationEvents::CheckIf(bool isAsked) {
    // The three callbacks pass their own flag, so a template picks which of them report.
    if (isAsked) CheckOrientation();
}

void NotchedPanel::Refresh() {
    // Without a notch the template's anchors stay as they are.
    if (!ScreenExtension::IsNotched()) return;
    const Screen& screen = Service<Screen>();
    const Rect area = screen.SafeArea();
    if (std::exchange(_lastSafeArea, area) == area) return;
    // Pixels become shares of the screen: a safe area from 100 to 1900 on a height of 2000 gives
    // anchors 0.05 and 0.95.
    GetRect().SetAnchors(area.Min() / Vector2(screen.Size()), area.Max() / Vector2(screen.Size()));
}

bool DisableOnEnable::NeedDisable() const {
    const ProcessorType processor = DeviceInfo::GetProcessorType();
    const bool isX86 = processor == ProcessorType::x86_64 || processor == ProcessorType::x86;
    // One match is enough. `_onAll` starts true, so the other flags count only where a template
    // turns it off; neither it nor `_onAndroid` looks at the device.
    return _onAll || _onAndroid || (_onChromebook && DeviceInfo::IsChromebook()) || (_onX86Android && isX86) ||
           (_onAndroidMobile && DeviceInfo::IsMobile()) || (_onAndroidTablet && DeviceInfo::IsTablet()) ||
           (_onARMode && PreferencesExtension::GetBool(PreferencesKeyConstants::ARmodeSettings));
}

void DisableOnEnable::OnEnabled() {
    // Runs at every enabling, so activating the object again does not get round it.
    if (NeedDisable()) Object().SetActive(false);
}

} // namespace VRK::Views
