/*
 * Shapes a label's text, lays it out and paints it, each step put off until its result is needed.
 * `Shaped` applies font and style, and `Layout` places the result in the rectangle. Both results
 * are kept until `Reshape` drops them, and a new rectangle renews the layout alone.
 */
#include "platform/ui/text/label.h"

#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"

namespace VRK {

VRK_REGISTER_COMPONENT(Label, "label");
VRK_REGISTER_COMPONENT(PlainLabel, "plainLabel");

TextFormat Label::Format() const {
    return {_align, _verticalAlign, _wrap, _overflow, _maxLines, _lineSpacing, _minSize, HasWholeSizes()};
}

void Label::SetFormat(const TextFormat& format) {
    if (format == Format()) return;
    _align = format.align;
    _verticalAlign = format.verticalAlign;
    _wrap = format.wraps;
    _overflow = format.overflow;
    _maxLines = format.maxLines;
    _lineSpacing = format.lineSpacing;
    _minSize = format.minSize;
    Reshape();
}

float Label::PreferredWidth() const {
    return PreferredSize(Shaped(), Format()).x;
}

float Label::PreferredHeight() const {
    // The present width decides where lines wrap, and so how high the text is.
    return PreferredSize(Shaped(), Format(), GetRect().Size().x).y;
}

const TextLayout& Label::Layout() const {
    const Rect box = GetRect().LocalRect();
    // The exchange stands first so that it runs even when there is no layout yet. Otherwise the
    // new box would go unrecorded, and the next call would lay out the text again.
    if (std::exchange(_layoutBox, box) != box || !_layout) _layout.emplace(Shaped(), Format(), box);
    return *_layout;
}

std::optional<TextLink> Label::LinkAt(Vector2 screenPoint) const {
    const auto point = GetRect().ScreenToLocal(screenPoint);
    const auto link = point ? Layout().LinkAt(*point) : std::nullopt;
    return link ? std::optional(Shaped().Source().links[*link]) : std::nullopt;
}

std::optional<LayoutSize> Label::Measure(Dimension dimension) {
    const bool isWidth = dimension == Dimension::Horizontal;
    const float preferred = isWidth ? PreferredWidth() : PreferredHeight();
    // An ellipsis or shrinking lets both dimensions give way, but wrapping only the width: wrapped
    // lines still need their height.
    const bool canGiveWay = _overflow == TextOverflow::Ellipsis || _minSize > 0 || (isWidth && _wrap);
    return LayoutSize{.min = canGiveWay ? 0 : preferred, .preferred = preferred};
}

void Label::OnPaint(GraphicPainter& painter) {
    if (_painter) return _painter->PaintLabel(painter);
    painter.AddGlyphs(Service<Typesetter>().Draw(Layout(), _color, painter.Raster()));
}

void Label::Reshape() {
    _shaped.reset();
    // The layout was made from the shaped text, so it has to go as well.
    _layout.reset();
    Repaint();
    GetRect().MarkLayoutDirty();
}

const ShapedText& Label::Shaped() const {
    if (!_shaped) {
        const TextStyle style{std::max(0.0f, FontSize()), _weight, _italic, _underline};
        const auto read = _markup ? StyledText::FromMarkup : StyledText::Literal;
        _shaped = Service<Typesetter>().Shape(read(_text, style));
    }
    return *_shaped;
}

} // namespace VRK
