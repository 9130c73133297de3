/*
 * Takes the colour from the picker widget to those who use it, in two ways. In the panel with
 * several layouts, a controller for each layout keeps its own colour and switch, and the choice is
 * copied over when another layout is shown. PickedColor merely remembers what its picker reported
 * last. Both put listeners on the picker under an owner and take them off again in Release or
 * Unfollow.
 */
#include "modules/framework/kit/color_panel.h"

#include <algorithm>

#include "modules/framework/kit/family.h"
#include "viewer/camera/smooth_orbit_cam.h"

namespace VRK::Module::Kit {

VRK_REGISTER_COMPONENT(ContentColorPicker);

void StillOrbitWhileGrabbed(Views::HsvColorPicker& picker, Owner* owner) {
    // Filed under the owner, because a lambda cannot be named later: RemoveAllOf with the same
    // owner takes it off.
    picker.Grabbed.Add(owner, [] { VRK::SmoothOrbitCam::OnBlockUser(); });
}

// Call Unfollow before following another picker, since the listeners on the former one are not
// removed here. A null picker is accepted and leaves the colour as it is.
void PickedColor::Follow(Ref<Views::HsvColorPicker> picker) {
    _picker = std::move(picker);
    if (!_picker) return;
    _picker->OnValueChanged.Add(this, [this](Color color) { _current = color; });
    StillOrbitWhileGrabbed(*_picker, this);
}

void PickedColor::Unfollow() {
    if (!_picker) return;
    _picker->OnValueChanged.RemoveAllOf(this);
    _picker->Grabbed.RemoveAllOf(this);
}

void PickedColor::Reset() {
    // Set before Refresh, which hands this value to the picker.
    _current = Color::White;
    Refresh();
}

void PickedColor::Refresh() const {
    if (_picker) _picker->ResetColor(_current);
}

void ContentColorPickerController::Initialize() {
    ContentControllerWithViewBase::Initialize();
    if (const auto& picker = View().ColorPicker) {
        picker->OnValueChanged.Add(this, &ContentColorPickerController::ChangeColor);
        picker->ActivationChanged.Add(this, &ContentColorPickerController::ChangeActive);
        StillOrbitWhileGrabbed(*picker, this);
    }
}

// Reverses Initialize: the picker's listeners go first, then the base releases.
void ContentColorPickerController::Release() {
    if (const auto& picker = View().ColorPicker) {
        picker->OnValueChanged.Remove(this, &ContentColorPickerController::ChangeColor);
        picker->ActivationChanged.Remove(this, &ContentColorPickerController::ChangeActive);
        picker->Grabbed.RemoveAllOf(this);
    }
    ContentControllerWithViewBase::Release();
}

void ContentColorPickerController::Refresh() {
    const auto& picker = View().ColorPicker;
    if (!picker) return;
    // A layout that was never shown sets its picker up now, so that it shows the chosen colour and does not bring its
    // own white when it first appears.
    const Color chosen = ChosenColor;
    // From here on use the copy made above. Setting up may report the picker's own colour to
    // ChangeColor, which overwrites ChosenColor.
    picker->InitUiComponents();
    picker->ResetColor(chosen);
    if (const auto toggle = picker->ActivatedToggle()) toggle->SetOn(IsOn);
    // Reports the final colour even when there is no toggle or the steps above reported other
    // values on the way.
    Notify();
}

// A pick made while the panel is off is kept but not shown. For example, red picked while off sets
// ChosenColor to red and listeners hear white; switching on then gives them red.
void ContentColorPickerController::ChangeColor(Color color) {
    ChosenColor = color;
    Notify();
}

void ContentColorPickerController::ChangeActive(bool isOn) {
    // Stored first, because resetting the picker below reports a colour, and Notify reads this
    // flag to decide what listeners hear.
    IsOn = isOn;
    // The picker goes back to white when it is switched off; switched on again it shows the chosen colour.
    if (isOn && View().ColorPicker) View().ColorPicker->ResetColor(ChosenColor);
    Notify();
}

void ContentColorPickerController::Notify() {
    if (OnChangeColorEvent.HasListeners()) OnChangeColorEvent.Invoke(IsOn ? ChosenColor : Color::White);
}

// Leaves out layouts that the panel does not have, so callers need no null check. The pointers
// belong to the contents and are meant for use at once.
std::vector<ContentColorPickerController*> ComponentColorPickerController::Contents() const {
    std::vector<ContentColorPickerController*> contents;
    for (const auto& content : {View().Landscape, View().Portrait, View().PortraitUniversal}) {
        if (content) contents.push_back(&content->Controller());
    }
    return contents;
}

ContentColorPickerController* ComponentColorPickerController::Content(ColorPickerLayout layout) const {
    const auto& view = View();
    const auto& content = layout == ColorPickerLayout::Landscape  ? view.Landscape
                          : layout == ColorPickerLayout::Portrait ? view.Portrait
                                                                  : view.PortraitUniversal;
    return content ? &content->Controller() : nullptr;
}

void ComponentColorPickerController::Reset() {
    for (auto* content : Contents()) {
        content->ChosenColor = Color::White;
        content->IsOn = false;
        content->Refresh();
    }
}

bool ComponentColorPickerController::IsOn() const {
    // Before the first UseLayout, or when the shown layout has no content, the answer is whether
    // any layout is on.
    if (const auto* shown = _layout ? Content(*_layout) : nullptr) return shown->IsOn;
    return std::ranges::any_of(Contents(), &ContentColorPickerController::IsOn);
}

void ComponentColorPickerController::UseLayout(ColorPickerLayout layout) {
    // The new layout is stored even if nothing is copied below, so the next call compares with the
    // right one. Landscape as the first call copies nothing; Portrait after it takes over
    // landscape's colour and switch.
    const std::optional<ColorPickerLayout> was = std::exchange(_layout, layout);
    if (!was || *was == layout) return;
    auto* from = Content(*was);
    auto* to = Content(layout);
    if (!from || !to) return;
    to->ChosenColor = from->ChosenColor;
    to->IsOn = from->IsOn;
    to->Refresh();
}

void ComponentColorPickerBase::ShowLayout(ColorPickerLayout layout) {
    const auto& view = View();
    if (view.Landscape) view.Landscape->SetStateComponent(layout == ColorPickerLayout::Landscape);
    if (view.Portrait) view.Portrait->SetStateComponent(layout == ColorPickerLayout::Portrait);
    if (view.PortraitUniversal)
        view.PortraitUniversal->SetStateComponent(layout == ColorPickerLayout::PortraitUniversal);
    Controller().UseLayout(layout);
}

} // namespace VRK::Module::Kit

// Defined around each registration and undefined after it, since three namespaces register a class
// of the same name, each with its own family value.
#define VRK_FAMILY "Quiz"
namespace VRK::Quiz {
VRK_REGISTER_COMPONENT_FAMILY(ComponentColorPicker);
} // namespace VRK::Quiz
#undef VRK_FAMILY

#define VRK_FAMILY "Puzzle"
namespace VRK::Puzzle {
VRK_REGISTER_COMPONENT_FAMILY(ComponentColorPicker);
} // namespace VRK::Puzzle
#undef VRK_FAMILY

#define VRK_FAMILY "Universal"
namespace VRK::Universal {

VRK_REGISTER_COMPONENT_FAMILY(ComponentColorPicker);

void ComponentColorPickerController::Initialize() {
    ComponentControllerBase::Initialize();
    // Follows after the base has initialized; Release goes the other way round, unfollowing before
    // the base releases.
    Picked.Follow(View().ColorPicker);
}

void ComponentColorPickerController::Release() {
    Picked.Unfollow();
    ComponentControllerBase::Release();
}

} // namespace VRK::Universal
#undef VRK_FAMILY
