/*
 * Runs one text on a canvas: its selection, colour, dragging and removal. The top panel's active
 * state doubles as the selection flag, so showing or hiding the panel is what selects or deselects
 * the text. Deselection, whether through a selection change or through `SetInteractable(false)`,
 * also ends editing and destroys the text if it is empty.
 */
#include "viewer/tools/paint/paint_text_input_item.h"

#include "platform/render/camera.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/events/event_system.h"

namespace VRK::Views {

namespace {
constexpr float FacingLimit = 0.85f;
} // namespace

VRK_REGISTER_COMPONENT(PaintTextInputItem);

bool PaintTextInputItem::IsVisible() const {
    return glm::dot(Object().Forward(), Object().FindInParents<Canvas>()->GetCamera()->Object().Forward()) >
           FacingLimit;
}

void PaintTextInputItem::SetTextColor(Color color) const {
    _inputField->SetCaretColor(color);
    _inputField->TextLabel()->SetColor(color);
    _inputField->Placeholder()->SetColor(color.WithAlpha(0.6f));
}

void PaintTextInputItem::SetInteractable(bool isInteractable) {
    const auto group = Object().Get<CanvasGroup>();
    group->SetInteractable(isInteractable);
    group->SetBlocksPointer(isInteractable);
    // A locked text must not keep its handles or the input focus.
    if (!isInteractable) Deselect();
}

void PaintTextInputItem::OnCreated() {
    _topPanel->Get<DragTrigger>("Move")->Dragged.Add(this, &PaintTextInputItem::Move);
    _topPanel->Get<Button>("Destroy")->Clicked.Add(this, [this] { Object().Destroy(); });
    Service<EventSystem>().SelectionChanged.Add(this, &PaintTextInputItem::OnSelectionChanged);
}

void PaintTextInputItem::OnSelectionChanged(const Ref<SceneObject>& selected) {
    // It stays chosen while the user is among the tools, so that it can be given another colour.
    const auto chosen = selected ? selected->FindInParents<PaintTextInputItem>() : nullptr;
    if (chosen == this) {
        _topPanel->SetActive(true);
    } else if (chosen || !Service<EventSystem>().IsPointerOverUi()) {
        Deselect();
    }
}

void PaintTextInputItem::Move(const PointerEvent& event) const {
    const auto sheet = Object().Parent()->Get<RectTransform>();
    // Both ends of the drag are converted to the parent's plane, so the text follows the pointer
    // at any viewing angle: from (100, 50) to (130, 40) moves it by (30, -10). If either end
    // misses the plane, it stays put.
    const auto from = sheet->ScreenToLocal(event.position - event.delta);
    const auto to = sheet->ScreenToLocal(event.position);
    if (from && to) Object().SetLocalPosition(Object().LocalPosition() + Vector3(*to - *from, 0));
}

void PaintTextInputItem::Deselect() {
    if (!IsSelected()) return;
    // Hidden before editing ends, so that a nested call would stop at the check above.
    _topPanel->SetActive(false);
    _inputField->EndEditing();
    if (_inputField->Text().empty()) Object().Destroy();
}

} // namespace VRK::Views
