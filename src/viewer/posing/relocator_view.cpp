/*
 * Moves a handle with the pointer while the left button is held, and reports it. `OnMouseDownIK`
 * stops the layer's orbit camera and notes where the handle was gripped, `OnUpdate` moves it and
 * raises `Dragged`, and `OnMouseUpIK` restarts the camera and raises `Released`. `_isSelected`
 * guards both ends, so a grab is begun and ended once.
 */
#include "viewer/posing/relocator_view.h"

#include "platform/input/input.h"
#include "platform/render/outline.h"
#include "platform/render/renderer.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/ui/events/event_system.h"
#include "viewer/posing/data_model.h"

namespace VRK::IK {

namespace {
constexpr Color HoverGlow{0.2f, 0.2f, 0.2f, 0.2f};
} // namespace

VRK_REGISTER_COMPONENT(RelocatorView);

Event<bool, int>& RelocatorView::IsRelocatorActivatedAction() {
    return DataModel::Get().IsRelocatorActivatedAction;
}

void RelocatorView::Prepare(Color color) {
    _color = color;
    _defaultLocalPosition = Object().LocalPosition();
    Tint(color);
    Object().Get<Renderer>()->OwnMaterial()->Set("_EmissionColor", color);
    Object().Get<Outline>()->SetColor(color.WithAlpha(1));
}

void RelocatorView::ResetPosition() {
    Object().SetLocalPosition(_defaultLocalPosition);
    IsRelocatorActivatedAction().Fire(false, Object().Layer());
}

void RelocatorView::OnMouseDownIK() {
    if (!isInteractable || std::exchange(_isSelected, true)) return;

    CameraController::SetEnable(false, Object().Layer());
    // Keeps the handle from jumping to the pointer. Gripped at x = 5.2 with its centre at 5, it
    // keeps 0.2, and a pointer at 6.2 puts it at 6.
    _grabOffset = PointerInWorld() - Object().Position();
    IsRelocatorActivatedAction().Fire(true, Object().Layer());
}

void RelocatorView::OnMouseUpIK() {
    // `OnDisabled` calls this for idle handles too, which must not restart a camera or report a
    // release.
    if (!std::exchange(_isSelected, false)) return;

    CameraController::SetEnable(true, Object().Layer());
    Released.Fire();
    IsRelocatorActivatedAction().Fire(false, Object().Layer());
}

void RelocatorView::OnUpdate() {
    if (!_isSelected) return;
    // Losing `isInteractable` in mid-drag ends the grab just as letting go does.
    if (!isInteractable || !Service<Input>().IsHeld(Key::MouseLeft)) return OnMouseUpIK();

    Object().SetPosition(PointerInWorld() - _grabOffset);
    Dragged.Fire();
}

void RelocatorView::OnMouseEnter() {
    if (isInteractable && !Service<EventSystem>().IsPointerOverUi()) Tint(_color + HoverGlow);
}

void RelocatorView::Tint(Color color) const {
    Object().Get<Renderer>()->OwnMaterial()->Set("_Color", color);
}

Vector3 RelocatorView::PointerInWorld() const {
    const Ref<Camera> camera = DataModel::Get().CameraOf(Object().Layer());
    // Without a camera the handle's own place is the answer, so a handle gripped then has no
    // offset and stays put.
    if (!camera) return Object().Position();
    return camera->ScreenToWorldPoint(
        {Service<Input>().MousePosition(), camera->WorldToScreenPoint(Object().Position()).z});
}

} // namespace VRK::IK
