#pragma once

#include "platform/scene/wired_event.h"
#include "platform/ui/ui_component.h"

/// Components that fit a template to the screen and the device that it finds itself on.
namespace VRK::Views {

/// `edgeBar`: lies along the bottom of an upright screen, and along the right edge of one on its side.
class UiScreenOrientation final : public UiComponent {
private:
    void OnEnabled() override { FollowScreen(); }
    void OnUpdate() override { FollowScreen(); }
    void FollowScreen();

    float _bottomSizeY = 200;
    float _rightSizeX = 250;
    float _positionFromTop = 110; ///< In pixels.
    std::optional<bool> _isPortrait;

    VRK_COMPONENT(UiScreenOrientation, UiComponent, _bottomSizeY, _rightSizeX, _positionFromTop)
};

/// `orientationEvents`: tells which way the screen is turned. A square is landscape.
class ScreenOrientationEvents final : public UiComponent {
public:
    void CheckOrientation();

    WiredEvent<> OnPortraitOrientation;
    WiredEvent<> OnLandscapeOrientation;

private:
    void OnCreated() override { CheckIf(_invokeOnAwake); }
    void OnEnabled() override { CheckIf(_invokeOnEnable); }
    void OnSizeChanged() override { CheckIf(_invokeOnRectTransformDimensionsChange); }
    void CheckIf(bool isAsked);

    bool _invokeOnRectTransformDimensionsChange = true;
    bool _invokeOnAwake = false;
    bool _invokeOnEnable = false;

    VRK_COMPONENT(ScreenOrientationEvents, UiComponent, _invokeOnRectTransformDimensionsChange, _invokeOnAwake,
                  _invokeOnEnable, OnPortraitOrientation, OnLandscapeOrientation, CheckOrientation)
};

/// `sidewaysPlace: {_corner: [1, 1], _at: [-16, -180], _width: 700}`: on a phone turned on its side, where the screen
/// is too short for what stands one over the other upright, the object stands at that corner instead, `width` wide
/// when one is given and as tall as it needs; upright it keeps the place that its template gives it, and the most
/// height, which keeps it clear of what stands above it there.
class SidewaysPlace final : public UiComponent {
private:
    void OnEnabled() override { Follow(); }
    void OnUpdate() override { Follow(); }
    void Follow();

    /// In the canvas's units, as the template's are.
    Vector2 _corner{1, 1};
    Vector2 _at{0, 0};
    float _width = 0; ///< None when 0.
    std::optional<RectTransform::Placement> _upright;
    std::optional<float> _uprightWidth;
    std::optional<float> _uprightMaxHeight;
    std::optional<bool> _isSideways;

    VRK_COMPONENT(SidewaysPlace, UiComponent, _corner, _at, _width)
};

/// `sidewaysRow: {}` beside a `column:` and a `row:`: on a phone turned on its side, where the screen is too short for
/// the children to stand one over the other, they stand side by side in the row; otherwise in the column.
class SidewaysRow final : public UiComponent {
private:
    void OnEnabled() override { Follow(); }
    void OnUpdate() override { Follow(); }
    void Follow();

    std::optional<bool> _isSideways;

    VRK_COMPONENT(SidewaysRow, UiComponent)
};

/// `safeArea`: keeps a panel that fills the screen clear of its notches.
class NotchedPanel final : public UiComponent {
private:
    void OnCreated() override { Refresh(); }
    void OnUpdate() override { Refresh(); }
    void Refresh();

    Rect _lastSafeArea;

    VRK_COMPONENT(NotchedPanel, UiComponent)
};

/// `disableOn: {onAll: false, onChromebook: true}`: keeps its object inactive on some kinds of device.
class DisableOnEnable final : public Component {
public:
    bool NeedDisable() const;

private:
    void OnEnabled() override;

    bool _onAll = true;
    bool _onChromebook = false;
    bool _onAndroid = false;
    bool _onX86Android = false;
    bool _onAndroidMobile = false;
    bool _onAndroidTablet = false;
    bool _onARMode = false;

    VRK_COMPONENT(DisableOnEnable, Component, _onAll, _onChromebook, _onAndroid, _onX86Android, _onAndroidMobile,
                  _onAndroidTablet, _onARMode)
};

} // namespace VRK::Views
