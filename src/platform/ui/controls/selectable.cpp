/*
 * Turns pointer events into hovered and pressed flags, which the paint methods read to tint the
 * control, and arrow keys into a move of the selection. The selection is held by the EventSystem
 * and not here. Tinting and pressing both ask IsInteractable(), which takes in the canvas groups
 * as well as the control's own switch.
 */
#include "platform/ui/controls/selectable.h"

#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/templates/templates.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/events/navigation.h"
#include "platform/ui/graphics/image.h"

namespace VRK {

VRK_REGISTER_COMPONENT(Selectable, "selectable");

namespace {

constexpr float DisabledOpacity = 0.5f;

Color ThemeColor(std::string_view token) {
    return Decode<Color>(Service<Templates>().Token(token));
}

/// The tint that shows on a control's own colour.
Color HoverTintOver(const Image* image) {
    const Color fill = image ? image->GetColor() : Color::Clear;
    if (fill.a < 0.5f) return ThemeColor("hoverOnClear");
    // The weighted sum is the brightness of the fill: pure green gives 0.6 and counts as light,
    // pure red gives 0.3 and counts as dark.
    return ThemeColor(0.3f * fill.r + 0.6f * fill.g + 0.1f * fill.b < 0.55f ? "hoverOnDark" : "hoverOnLight");
}

} // namespace

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::EffectOn(Object()).isInteractable;
}

bool Selectable::IsSelected() const {
    return Service<EventSystem>().Selected().Get() == &Object();
}

void Selectable::Select() {
    Service<EventSystem>().Select(Object());
}

Ref<Selectable> Selectable::FindNeighbor(MoveDirection direction) const {
    if (_navigation == Navigation::None) return {};
    // A link to a control that can't be used is passed over: automatic navigation then looks for
    // the nearest one, and explicit navigation leads nowhere.
    if (const Ref<Selectable>& link = this->*LinkField(direction); link && link->IsUsable()) return link;
    return _navigation == Navigation::Automatic ? NearestInDirection(*this, direction) : nullptr;
}

float Selectable::Opacity() const {
    // Looks at its own switch alone, so a control that only a canvas group turns off isn't faded
    // from here.
    return _interactable || !_showsState ? 1 : DisabledOpacity;
}

void Selectable::PaintState(GraphicPainter& painter) const {
    if (_isHovered || _isPressed) PaintStateOn(painter, Shape());
}

void Selectable::PaintStateOn(GraphicPainter& painter, const Box& box) const {
    if (!_showsState || !(_isHovered || _isPressed) || !IsInteractable()) return;
    const Color tint = HoverTintOver(FindEnabled<Image>(Object()));
    painter.AddBox(box, {tint.WithAlpha(tint.a * (_isPressed ? 2.0f : 1.0f))});
}

void Selectable::PaintFocus(GraphicPainter& painter) const {
    // A light line between two dark ones shows on every background, and all of it outside the control: the dark line
    // next to the control parts the light one from a control of the light line's own colour.
    const float pixel = 1 / painter.Raster().pixelsPerUnit.value_or(1);
    const Box shape = Shape();
    const auto outset = [&](float pixels) {
        return Box{shape.area.Expanded(pixels * pixel), shape.radii + pixels * pixel};
    };
    // The order matters: the dark ring covers 0 to 6 pixels outside the shape, and the light one
    // is drawn over its 2 to 5. That leaves 2 dark pixels inside and 1 outside.
    painter.AddBorder(outset(6), 6 * pixel, ThemeColor("focusEdge"));
    painter.AddBorder(outset(5), 3 * pixel, ThemeColor("focus"));
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (event.button != PointerButton::Left || !IsInteractable()) return;
    _isPressed = true;
    if (_navigation != Navigation::None) Select();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    // Doesn't ask IsInteractable(), so a control that is switched off while held is still
    // released.
    if (event.button == PointerButton::Left) _isPressed = false;
}

void Selectable::OnMove(MoveDirection direction) {
    if (const Ref<Selectable> neighbor = FindNeighbor(direction)) neighbor->Select();
}

void Selectable::OnDisabled() {
    _isHovered = _isPressed = false;
}

Box Selectable::Shape() const {
    if (const Ref<Image> image = Object().Find<Image>()) return image->Shape();
    const Rect area = GetRect().LocalRect();
    // The radius is a quarter of the shorter side, up to 24: an area of 200 by 40 gets 10.
    return {area, Vector4(std::min(std::min(area.width, area.height) / 4, 24.0f))};
}

Ref<Selectable> Selectable::*Selectable::LinkField(MoveDirection direction) {
    // The order has to match the values of MoveDirection, which serve as the index.
    constexpr std::array Fields{&Selectable::_left, &Selectable::_right, &Selectable::_up, &Selectable::_down};
    return Fields[static_cast<std::size_t>(direction)];
}

} // namespace VRK
