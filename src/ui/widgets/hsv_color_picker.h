#pragma once

#include "core/screens/view_base.h"
#include "platform/render/camera.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/graphics/image.h"

namespace VRK::Views {

/// Picks a colour with a strip of hues and a square of saturations and values. Its toggle says whether the colour is in
/// use; switching that off gives its camera back its own background. `ColorPalette` is the widget for both.
class HsvColorPicker final : public ViewBase {
public:
    void InitUiComponents() override;
    bool IsInitialized() const { return static_cast<bool>(_square); }
    /// The first below it, or on it.
    Ref<Toggle> ActivatedToggle() const { return Object().FindInChildren<Toggle>(Inactive::Include); }
    Color ColorValue() const { return IsInitialized() ? _color : AwakeColor; }

    /// Does nothing before the picker has first been shown.
    void ResetColor(Color color);
    void ResetColorToDefault() { ResetColor(Color::White); }

    /// What it starts with.
    Color AwakeColor = Color::White;
    /// What its camera's background goes back to when the toggle is switched off: a stage of another colour keeps it.
    Color OffColor = Color::White;
    /// Raised only while the toggle is on, and when it is switched on.
    Event<Color> OnValueChanged;
    /// Raised as a press lands on the square or the strip, before the colour follows it: the gesture is the picker's.
    Event<> Grabbed;
    WiredEvent<bool> ActivationChanged;

private:
    void SubscribeOnListeners() override;
    void UnsubscribeFromListeners() override;
    void OnActivated(bool isOn);
    void DragHue(const PointerEvent& event);
    void DragSaturation(const PointerEvent& event);
    /// Moves the knobs, tints the square, and reports the colour if it is another.
    void Apply();

    /// Its background turns `OffColor` when the picker is switched off; without one, the UI camera or the main one.
    Ref<Camera> _camera;
    Ref<Image> _square;
    Ref<Image> _strip;
    Vector3 _hsv; ///< Each in 0..1.
    Color _color;

    VRK_COMPONENT(HsvColorPicker, ViewBase, _camera, AwakeColor, ActivationChanged, ResetColorToDefault)
};

} // namespace VRK::Views
