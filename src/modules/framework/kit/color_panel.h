#pragma once

#include <optional>

#include "modules/framework/component/component_base.h"
#include "ui/widgets/hsv_color_picker.h"

/// The panel that chooses the background colour of an activity's 3D view. Its picker is the application's one; the
/// panel keeps the chosen colour and whether it is on, and tells its listeners the colour to use: the chosen one while
/// on, white while off.
namespace VRK::Module::Kit {

/// A drag begun on the picker's square or strip chooses a colour and leaves the model behind it still: the orbit camera
/// follows the pointer again from the next press on the 3D view. Until `owner` goes.
void StillOrbitWhileGrabbed(Views::HsvColorPicker& picker, Owner* owner);

/// The colour that a picker last gave, transparent until then and white again at `Reset`: what the spot game's panel,
/// the placed colour panel and the multilayer module's keep of their picker. Those who use the colour hear the picker.
class PickedColor final : public Owner {
public:
    PickedColor() = default;
    /// Where a module's own look wants a colour before the first pick.
    explicit PickedColor(Color start) : _current(start) {}

    void Follow(Ref<Views::HsvColorPicker> picker);
    void Unfollow();
    void Reset();
    /// The picker takes the colour again, which it reports.
    void Refresh() const;
    Color Current() const { return _current; }

private:
    Ref<Views::HsvColorPicker> _picker;
    Color _current{0, 0, 0, 0};
};

struct ContentColorPickerView {
    Ref<Views::HsvColorPicker> ColorPicker;
    VRK_RECORD(ContentColorPickerView, (), ColorPicker)
};

class ContentColorPickerController final : public Core::ContentControllerWithViewBase<ContentColorPickerView> {
public:
    void Initialize() override;
    void Release() override;

    /// The picker takes the chosen colour and the toggle its state again, which reports them.
    void Refresh();
    void ChangeColor(Color color);
    void ChangeActive(bool isOn);

    Color ChosenColor = Color::White;
    bool IsOn = false;
    Core::EventAction<Color> OnChangeColorEvent;

private:
    void Notify();
};

class ContentColorPicker final : public Core::ContentVCBase<ContentColorPickerView, ContentColorPickerController> {
    VRK_COMPONENT(ContentColorPicker, ContentVCBase)
};

struct ComponentColorPickerView {
    Ref<ContentColorPicker> Landscape;
    Ref<ContentColorPicker> Portrait;
    /// Beside the landscape bar where a state keeps that bar on an upright screen; a panel may have none.
    Ref<ContentColorPicker> PortraitUniversal;
    VRK_RECORD(ComponentColorPickerView, (), Landscape, Portrait, PortraitUniversal)
};

enum class ColorPickerLayout { Landscape, Portrait, PortraitUniversal };

class ComponentColorPickerController final : public Core::ComponentControllerBase<ComponentColorPickerView> {
public:
    template <class O, class F>
    void AddOnSetColorListener(O* owner, F handler) {
        for (auto* content : Contents()) content->OnChangeColorEvent.AddListener(owner, handler, owner);
    }
    void RemoveOnSetColorListener(const Owner* owner) {
        for (auto* content : Contents()) content->OnChangeColorEvent.RemoveListenersOf(owner);
    }
    /// White, and off.
    void Reset();
    /// Whether the shown layout's toggle has the chosen colour on.
    bool IsOn() const;
    /// The layout now shown takes the colour and the on/off state that the user left in the one shown before, so that a
    /// turn of the screen keeps the choice.
    void UseLayout(ColorPickerLayout layout);

private:
    std::vector<ContentColorPickerController*> Contents() const;
    ContentColorPickerController* Content(ColorPickerLayout layout) const;

    /// None until the first shape is decided.
    std::optional<ColorPickerLayout> _layout;
};

/// The quiz's and the puzzle's panel, with a layout for each shape.
class ComponentColorPickerBase
    : public Core::ComponentVCBase<ComponentColorPickerView, ComponentColorPickerController> {
public:
    void ScreenOrientationToLandscape() override { ShowLayout(ColorPickerLayout::Landscape); }
    void ScreenOrientationToPortrait() override {
        ShowLayout(IsUniversal && View().PortraitUniversal ? ColorPickerLayout::PortraitUniversal
                                                           : ColorPickerLayout::Portrait);
    }

    /// The panel opens beside the landscape bar on an upright screen too, as that bar does while it is universal; it
    /// takes effect at the next change of shape.
    bool IsUniversal = false;

private:
    void ShowLayout(ColorPickerLayout layout);

    VRK_FIELDS(ComponentColorPickerBase, ComponentVCBase)
};

} // namespace VRK::Module::Kit

namespace VRK::Quiz {
class ComponentColorPicker final : public Module::Kit::ComponentColorPickerBase {
    VRK_COMPONENT(ComponentColorPicker, ComponentColorPickerBase)
};
} // namespace VRK::Quiz

namespace VRK::Puzzle {
class ComponentColorPicker final : public Module::Kit::ComponentColorPickerBase {
    VRK_COMPONENT(ComponentColorPicker, ComponentColorPickerBase)
};
} // namespace VRK::Puzzle

namespace VRK::Universal {

using ComponentColorPickerView = Module::Kit::ContentColorPickerView;

/// The spot game's one picker, which its state listens to directly.
class ComponentColorPickerController final : public Module::Core::ComponentControllerBase<ComponentColorPickerView> {
public:
    void Initialize() override;
    void Release() override;
    void Reset() { Picked.Reset(); }
    void Refresh() const { Picked.Refresh(); }

    Module::Kit::PickedColor Picked;
};

class ComponentColorPicker final
    : public Module::Core::ComponentVCBase<ComponentColorPickerView, ComponentColorPickerController> {
    VRK_COMPONENT(ComponentColorPicker, ComponentVCBase)
};

} // namespace VRK::Universal
