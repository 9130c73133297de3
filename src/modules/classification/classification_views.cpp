/*
 * Pointer events on a tile and mouse events on a model become calls on
 * `ApplicationView::Instance()`, which are skipped while there is no instance. A press starts a
 * subject's drag, updates keep it under the held pointer, and the release drops it. Tinting works
 * on colours stored by `RememberColors`, so it has no effect until that has run.
 */
#include "modules/classification/classification.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/scene/component_type.h"
#include "platform/ui/controls/button.h"

// The category tiles and the model that is dragged onto them, which hand what the pupil does to the game.

namespace VRK::Classification {

VRK_REGISTER_COMPONENT(CategoryView, "Classification.CategoryView");
VRK_REGISTER_COMPONENT(SubjectView, "Classification.SubjectView");

void CategoryView::OnStart() {
    if (!Stroke) Stroke = Object().FindChild("Stroke");
    if (!Background) {
        if (const auto bg = Object().FindChild("BG")) Background = bg->Find<Image>();
    }
    if (!TileButton) TileButton = Object().Find<Button>();
    if (TileButton) {
        TileButton->Clicked.Add(this, [this] {
            if (const auto app = ApplicationView::Instance()) app->ClickCategory(*this);
        });
    }
}

void CategoryView::OnPointerEnter(const PointerEvent&) {
    if (const auto app = ApplicationView::Instance()) app->EnterCategory(*this);
}

void CategoryView::OnPointerExit(const PointerEvent&) {
    if (const auto app = ApplicationView::Instance()) app->ExitCategory(*this);
}

// The subject

void SubjectView::RememberColors() {
    // Must run while the subject is untinted, because the colours read here are the ones
    // `SetTinted(false)` restores.
    _colors.clear();
    for (const auto& renderer : Object().FindAllInChildren<Renderer>(Inactive::Include)) {
        for (const auto& material : renderer->OwnMaterials()) {
            if (material && material->Has("_Color")) _colors.emplace_back(material, material->GetColor());
        }
    }
}

void SubjectView::SetTinted(bool isTinted) const {
    // Starts from the remembered colour, not the present one, so repeated tinting never darkens
    // further: a red of 0.8 always becomes 0.6.
    for (const auto& [material, color] : _colors) {
        if (!isTinted) {
            material->Set("_Color", color);
        } else if (color == Color::Black) {
            // Black cannot be darkened, so it is lightened to grey to make the tint visible.
            material->Set("_Color", Color{0.6f, 0.6f, 0.6f, 1});
        } else {
            material->Set("_Color", Color{color.r - 0.2f, color.g - 0.2f, color.b - 0.2f, color.a});
        }
    }
}

void SubjectView::Follow() const {
    const auto app = ApplicationView::Instance();
    // `StartPosition` is an offset taken from the pointer's place at the object's own depth.
    if (app) Object().SetPosition(app->PointerAtDepthOf(Object()) - StartPosition);
}

void SubjectView::OnUpdate() {
    if (IsSelected && Service<Input>().IsHeld(Key::MouseLeft)) Follow();
}

void SubjectView::OnMouseEnter() {
    const auto app = ApplicationView::Instance();
    if (app && !app->IsPointerOverUIObject()) SetTinted(true);
}

void SubjectView::OnMouseExit() {
    SetTinted(false);
}

void SubjectView::OnMouseDown() {
    const auto app = ApplicationView::Instance();
    if (!app || app->IsPointerOverUIObject() || !app->IsWaiting()) return;
    app->Drag(*this);
    app->ClosePopUpListOfModels();
}

void SubjectView::OnMouseUp() {
    // The collider is off while the subject is dragged; the release still comes to the object that was pressed.
    const auto app = ApplicationView::Instance();
    // A release counts only for a selected subject whose time is still running.
    if (app && IsSelected && app->Data.IsStartTimer) app->Drop(*this);
}

} // namespace VRK::Classification
