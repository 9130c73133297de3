/*
 * Mirrors a panel, on each axis by itself, when it crosses an edge of its canvas. Reposition first
 * undoes earlier flips, then lays out, measures and flips where needed. The dropdown variant runs
 * the same steps from a routine, at zero alpha, once its caller asks.
 */
#include "ui/layout/flip_outside_layout.h"

#include "core/util/find_component_extension.h"
#include "platform/scene/component_type.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/graphics/image.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(FlipOutsideLayout, "flipOutside");
VRK_REGISTER_COMPONENT(FlipOutsideLayoutDynamicDropdown, "flipOutsideWhenFilled");

void FlipOutsideLayout::Reposition() {
    const Ref<Canvas> canvas =
        _rootCanvasName.empty() ? GetRect().RootCanvas() : FindComponentExtension::Get<Canvas>(_rootCanvasName);
    if (!canvas) return;
    // Back to the template's side first, so that the result does not depend on the last call.
    for (const Dimension dimension : BothDimensions) {
        if (Along(_isFlipped, dimension)) Flip(dimension);
    }

    // The size has to be current before the edges are compared.
    GetRect().LayOutNow();
    const Rect room = canvas->GetRect().LocalRect();
    const Rect area = GetRect().RectIn(canvas->Object());
    for (const Dimension dimension : BothDimensions) {
        // On an axis where the canvas ends at 1000 and the panel at 1100, the second difference is
        // -100, so it flips.
        if (Along(area.Min() - room.Min(), dimension) < 0 || Along(room.Max() - area.Max(), dimension) < 0) {
            Flip(dimension);
        }
    }
}

void FlipOutsideLayout::Flip(Dimension dimension) {
    RectTransform& rect = GetRect();
    const auto with = [&](Vector2 pair, float value) {
        Along(pair, dimension) = value;
        return pair;
    };
    const Vector2 position = rect.AnchoredPosition();
    const Vector2 min = rect.AnchorMin();
    const Vector2 max = rect.AnchorMax();
    rect.SetPivot(with(rect.Pivot(), 1 - Along(rect.Pivot(), dimension)));
    // Min and max trade places to stay in order: 0.2 and 0.5 become 0.5 and 0.8. A second flip
    // restores them.
    rect.SetAnchors(with(min, 1 - Along(max, dimension)), with(max, 1 - Along(min, dimension)));
    rect.SetAnchoredPosition(with(position, -Along(position, dimension)));
    Along(_isFlipped, dimension) = !Along(_isFlipped, dimension);
}

void FlipOutsideLayoutDynamicDropdown::RepositionDropdownManually() {
    // A call during a running routine starts the wait over.
    _repositioning.Stop();
    _repositioning = StartRoutine(this, RepositionUnseen());
}

void FlipOutsideLayoutDynamicDropdown::OnDisabled() {
    _repositioning.Stop();
    ShowBackground(false);
}

void FlipOutsideLayoutDynamicDropdown::ShowBackground(bool isShown) const {
    Object().Get<Image>()->SetEnabled(isShown);
}

Routine FlipOutsideLayoutDynamicDropdown::RepositionUnseen() {
    Object().Get<CanvasGroup>()->SetAlpha(0);
    // Gives the list's new content a frame before it is measured.
    co_await NextFrame{};
    Reposition();
    co_await NextFrame{};
    Object().Get<CanvasGroup>()->SetAlpha(1);
    ShowBackground(true);
}

} // namespace VRK::Views
