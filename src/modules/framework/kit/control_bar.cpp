/*
 * Drives a control bar that exists in a landscape and a portrait copy, and filters pointer input
 * for the 3D view. Initialize joins the matching buttons and texts of both copies into single
 * objects, so that later code handles them once, and Localize then fills the texts. InputHandler
 * passes pointer events on while it is interactable, and tells a click from a drag or a touch with
 * several fingers by two flags set at the press.
 */
#include "modules/framework/kit/control_bar.h"

#include "modules/framework/kit/family.h"
#include "platform/input/input.h"

namespace VRK::Module::Kit {

VRK_REGISTER_COMPONENT(ContentControlElements);
VRK_REGISTER_COMPONENT(InputHandler);

namespace {

/// The members of both bars, the landscape one first.
template <class Member>
std::vector<Member> Both(const ComponentControlElementsView& view, Member ContentControlElementsView::*member) {
    // Holds at most two members, and fewer when a bar is missing. Only the bar is checked, so a
    // member that is null in its view is still included.
    std::vector<Member> both;
    for (const auto& bar : {view.Landscape, view.Portrait}) {
        if (bar) both.push_back(bar->View().*member);
    }
    return both;
}

} // namespace

void ComponentControlElementsController::Initialize() {
    ComponentControllerBase::Initialize();
    using Bar = ContentControlElementsView;
    // One object for the close button of both bars, so its users need not know which bar is shown.
    CloseButton = Core::UIContent::ContentButton(Both(View(), &Bar::CloseButton));
    ModelHandlerZoomPlusButton = Core::UIContent::ContentButtonTrigger(Both(View(), &Bar::ModelHandlerZoomPlusButton));
    ModelHandlerZoomMinusButton =
        Core::UIContent::ContentButtonTrigger(Both(View(), &Bar::ModelHandlerZoomMinusButton));
    ModelHandlerColorPickerToggle = Core::UIContent::ContentToggle(Both(View(), &Bar::ModelHandlerColorPickerToggle));
    ModelHandlerResetButton = Core::UIContent::ContentButton(Both(View(), &Bar::ModelHandlerResetButton));
    // Built, but not offered: pinching and the wheel zoom.
    ModelHandlerZoomPlusButton.SetActive(false);
    ModelHandlerZoomMinusButton.SetActive(false);
    CloseText = Core::UIContent::ContentText(Both(View(), &Bar::CloseTextEvent));
    ZoomPlusText = Core::UIContent::ContentText(Both(View(), &Bar::ZoomPlusTextEvent));
    ZoomMinusText = Core::UIContent::ContentText(Both(View(), &Bar::ZoomMinusTextEvent));
    ColorPickerText = Core::UIContent::ContentText(Both(View(), &Bar::ColorPickerTextEvent));
    ResetText = Core::UIContent::ContentText(Both(View(), &Bar::ResetTextEvent));
}

void ComponentControlElementsController::Localize(const SystemTranslations& translations) {
    _systemTranslations = translations;
    // The text objects are made in Initialize, so Localize has to come after it. The zoom texts
    // are set too, although their buttons are switched off.
    CloseText.SetText(TextOf(translations, "Close"));
    ZoomPlusText.SetText(TextOf(translations, "ZoomIn"));
    ZoomMinusText.SetText(TextOf(translations, "ZoomOut"));
    ColorPickerText.SetText(TextOf(translations, "BackgroundColor"));
    ResetText.SetText(TextOf(translations, "DefaultPosition"));
}

// The second call gets the opposite value, so of two existing bars exactly one is shown.
void ComponentControlElementsBase::ShowLayout(bool isLandscape) {
    const auto& view = View();
    if (view.Landscape) view.Landscape->SetStateComponent(isLandscape);
    if (view.Portrait) view.Portrait->SetStateComponent(!isLandscape);
}

void InputHandler::OnPointerDown(const PointerEvent&) {
    if (Interactable) PointerDownEvent.Invoke();
}

void InputHandler::OnPointerUp(const PointerEvent&) {
    if (Interactable) PointerUpEvent.Invoke();
}

void InputHandler::OnScroll(const PointerEvent& event) {
    if (Interactable) PointerScrollEvent.Invoke(event);
}

void InputHandler::OnPointerClick(const PointerEvent& event) {
    // A click counts when the press began with the first pointer alone and has not become a drag.
    if (Interactable && _isTouchOne && !_isDrag) PointerClickEvent.Invoke(event);
}

void InputHandler::OnDragPossible(const PointerEvent& event) {
    if (!Interactable) return;
    // Clears what the last press left. A one-finger drag keeps the flag set after it ends, so a
    // click reported after that drag is still refused.
    _isDrag = false;
    // Accepts the first mouse button or the first finger, with fewer than two touches down. A
    // mouse press with no touches passes; a second finger put down beside the first gives two
    // touches and fails.
    _isTouchOne = (event.pointerId == MouseId0 || event.pointerId == TouchId0) && Service<Input>().Touches().size() < 2;
}

void InputHandler::OnBeginDrag(const PointerEvent&) {
    if (Interactable && _isTouchOne) _isDrag = true;
}

void InputHandler::OnDrag(const PointerEvent&) {
    if (Interactable) DropDragOnSecondFinger();
}

void InputHandler::OnEndDrag(const PointerEvent&) {
    if (Interactable) DropDragOnSecondFinger();
}

void InputHandler::DropDragOnSecondFinger() {
    // Once a second finger is down, as in a pinch, the movement no longer counts as a drag. It is
    // checked on drag events, so it takes effect at the next one.
    if (_isDrag && Service<Input>().Touches().size() >= 2) _isDrag = false;
}

} // namespace VRK::Module::Kit

#define VRK_FAMILY "Quiz"
namespace VRK::Quiz {
VRK_REGISTER_COMPONENT_FAMILY(ComponentControlElements);
VRK_REGISTER_COMPONENT_FAMILY(ComponentControlInputs);
} // namespace VRK::Quiz
#undef VRK_FAMILY

#define VRK_FAMILY "Puzzle"
namespace VRK::Puzzle {
VRK_REGISTER_COMPONENT_FAMILY(ComponentControlElements);
VRK_REGISTER_COMPONENT_FAMILY(ComponentControlInputs);
} // namespace VRK::Puzzle
#undef VRK_FAMILY

#define VRK_FAMILY "Universal"
namespace VRK::Universal {

VRK_REGISTER_COMPONENT_FAMILY(ComponentControlElements);
VRK_REGISTER_COMPONENT_FAMILY(ComponentControlInputs);

void ComponentControlElementsController::Initialize() {
    ComponentControllerBase::Initialize();
    // This bar has its buttons directly in one view, so there are no copies to join; the zoom
    // buttons are switched off one by one where they exist.
    for (const auto& zoom : {View().ModelHandlerZoomPlusButton, View().ModelHandlerZoomMinusButton}) {
        if (zoom) zoom->Object().SetActive(false);
    }
}

} // namespace VRK::Universal
#undef VRK_FAMILY
