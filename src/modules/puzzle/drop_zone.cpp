/*
 * Carries a part from the moment it leaves its tile until it is let go. The relay reads the mouse
 * in its update and raises one event while the button is held and another at the release; the drop
 * zone's controller listens to both, moving the overlay and the part, then choosing where the part
 * goes. A part has to be set before the events have anything to move, and the relay's object stays
 * inactive until a drag turns it on.
 */
#include "modules/puzzle/drop_zone.h"

#include "modules/puzzle/part.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/component_type.h"

namespace VRK::Module::DragAndDrop {

VRK_REGISTER_COMPONENT(DragAndDrop);

void DragAndDrop::Drag(Vector2 position) const {
    if (_isDragged) Dragged.Invoke(position);
}

void DragAndDrop::EndDrag(Vector2 position) {
    // The flag is cleared before the listeners run, so they already find the drag ended, and a
    // second call raises nothing.
    if (!std::exchange(_isDragged, false)) return;
    Dropped.Invoke(position);
}

void DragAndDrop::OnUpdate() {
    // The held test comes before the press test: a press seen here first reports a position on the
    // next frame, unless the flag was already set from outside.
    const Input& input = Service<Input>();
    if (input.IsHeld(Key::MouseLeft)) Drag(input.MousePosition());
    if (input.WasPressed(Key::MouseLeft)) _isDragged = true;
    if (input.WasReleased(Key::MouseLeft)) EndDrag(input.MousePosition());
}

void DragAndDrop::OnLateUpdate() {
    if (_isDragged && DraftedCamera) DraftedCamera->SetMoving(true);
}

} // namespace VRK::Module::DragAndDrop

namespace VRK::Puzzle {

VRK_REGISTER_COMPONENT(ComponentDropZone);

using GameElements::ModelManager;
using GameElements::SilhouetteTypes;

void ComponentDropZone::Initialize() {
    ComponentVCBase::Initialize();
    const Vector2 pixels(Service<Screen>().Size());
    Controller().InitializeCanvasPixelRect(pixels.x, pixels.y);
    // Pixels to canvas units: a rect 960 wide on a screen of 1920 pixels gives 0.5, so a pointer
    // at x = 400 puts the overlay at 200. Without a rect or a screen size the factors stay at 1.
    if (const auto rect = rectTransform(); rect && pixels.x > 0 && pixels.y > 0) {
        const Vector2 size = rect->LocalRect().Size();
        Controller().InitializeScaleFactor(size.x / pixels.x, size.y / pixels.y);
    }
}

void ComponentDropZoneController::Initialize() {
    ComponentControllerBase::Initialize();
    if (const auto& overlay = View().ContentDragAndDrop) {
        // With both anchors at (0, 0) the overlay's position counts from that corner, as the
        // scaled pointer position does.
        overlay->SetAnchors({0, 0}, {0, 0});
        SetOverlayVisible(false);
    }
    if (const auto& relay = View().DragAndDropHandler) {
        relay->Object().SetActive(false);
        relay->AddListenerDragged(this, [this](Vector2 position) { SetPosition(position); });
        relay->AddListenerDropped(this, [this](Vector2 position) {
            SetPosition(position);
            ReleasePart();
        });
    }
}

void ComponentDropZoneController::SetOverlayVisible(bool isVisible) const {
    if (const auto& overlay = View().ContentDragAndDrop; overlay && overlay->Object().IsActiveSelf() != isVisible)
        overlay->Object().SetActive(isVisible);
}

void ComponentDropZoneController::SetPartData(const PartRef& record) {
    Data = record;
    // Borrowed from the puzzle models, which own it. It is null for a record that no puzzle model
    // has, and then the drag moves no part.
    Controller = record ? ModelManager::Instance().Puzzle.GetPartController(record.get()) : nullptr;
    if (!Data || !Controller) return SetOverlayVisible(false);
    SetOverlayVisible(true);
    SetPosition(Service<Input>().MousePosition());
    Controller->SetVisible(true);
}

void ComponentDropZoneController::SetPosition(Vector2 position) const {
    if (const auto& overlay = View().ContentDragAndDrop)
        overlay->SetAnchoredPosition({ScaleFactorWidth * position.x, ScaleFactorHeight * position.y});
    if (!Controller || !Camera) return;
    const Ray ray = Camera->ScreenPointToRay(position);
    const auto& overlay = View().ContentDragAndDrop;
    Controller->MoveToDropZoneAndRecalculatePart(overlay ? Ref<SceneObject>(&overlay->Object()) : nullptr,
                                                 Camera->Object().Position(), ray.direction);
}

void ComponentDropZoneController::ReleasePart() {
    if (!Data || !Controller) return;
    // The flag as the last frame with the pointer held left it: the release itself is not tested.
    const bool isSnapping = Controller->Handler() && Controller->Handler()->Snapping;
    if (isSnapping) {
        Controller->MoveToDefaultModel();
    } else {
        Controller->MoveToScrollItemAndRecalculatePart();
    }
    // The ghost copy is keyed by the same record, so the dragged part's own ghost changes: gone
    // once the part is home, normal again otherwise.
    if (auto* ghost = ModelManager::Instance().Silhouette.GetPartController(Data.get()))
        ghost->SetSilhouette(isSnapping ? SilhouetteTypes::None : SilhouetteTypes::Normal);
    Dropped.Invoke(Controller);
}

void ComponentDropZoneController::OnDragging() const {
    if (const auto& relay = View().DragAndDropHandler) {
        relay->Object().SetActive(true);
        // Set by hand, because the press that began the drag may have come while the relay was
        // inactive.
        relay->OnDragging();
    }
}

void ComponentDropZoneController::StopDragging() const {
    if (const auto& relay = View().DragAndDropHandler) {
        // Ends the drag without raising the drop, so no part is released; with the flag cleared,
        // turning the object on again does not resume it.
        relay->StopDragging();
        relay->Object().SetActive(false);
    }
}

} // namespace VRK::Puzzle
