/*
 * Shows an editor's text through a label and converts places between the two. Offsets of the
 * editor go through `ToShown` before they meet the label's layout, and offsets of the layout come
 * back through `FromShown`, so callers deal in editor offsets only. The scroll shift is stored as
 * it was asked for, and `ClampedShift` cuts it to the present range whenever it is used. Hit
 * testing adds that shift to a point and painting subtracts it from the text. `Attach` must come
 * before anything that touches the label.
 */
#include "platform/ui/text/field_display.h"

#include "platform/scene/runtime.h"

namespace VRK {
namespace {

constexpr std::string_view Bullet = "•";
/// Of the font size. Letters may also reach this far out of the rectangle before they are cut.
constexpr float CaretWidth = 1.0f / 12;

Rect Moved(const Rect& rect, Vector2 step) {
    return {rect.x + step.x, rect.y + step.y, rect.width, rect.height};
}

/// What is left of a glyph inside `window`.
GlyphQuad Cropped(GlyphQuad quad, const Rect& window) {
    const Rect kept = quad.area.Intersection(window);
    // Keeps the texture in proportion to what is cut: a quad from x 10 to 20 with uv 0.2 to 0.4,
    // cut at x 15, ends at uv 0.3.
    const auto uvAt = [&](Vector2 point) {
        return quad.uv.Min() + (point - quad.area.Min()) / quad.area.Size() * quad.uv.Size();
    };
    return {kept, Rect::FromCorners(uvAt(kept.Min()), uvAt(kept.Max())), quad.color, quad.isDistanceField};
}

} // namespace

void FieldDisplay::Attach(Ref<Label> label) {
    _label = std::move(label);
    _label->SetPainter(this);
}

void FieldDisplay::SetLook(const Look& look) {
    if (std::exchange(_look, look) != look) _label->Repaint();
}

std::string FieldDisplay::ShownText() const {
    if (!_look.isMasked) return _editor.Text();
    std::string bullets;
    for (std::size_t count = CountCharacters(_editor.Text()); count > 0; --count) bullets += Bullet;
    return bullets;
}

// A bullet takes three bytes in UTF-8. In a masked "aé", editor offset 3 lies behind two
// characters and becomes shown offset 6.
std::size_t FieldDisplay::ToShown(std::size_t offset) const {
    return _look.isMasked ? CountCharacters(_editor.Text().substr(0, offset)) * Bullet.size() : offset;
}

// The way back: shown offset 6 is two bullets, and the first two characters of "aé" take 3 bytes.
// An offset inside a bullet falls back to the bullet's start.
std::size_t FieldDisplay::FromShown(std::size_t offset) const {
    return _look.isMasked ? FirstCharacters(_editor.Text(), offset / Bullet.size()).size() : offset;
}

std::size_t FieldDisplay::OffsetAt(Vector2 screenPoint) const {
    const auto point = _label->GetRect().ScreenToLocal(screenPoint);
    // Without a local point the caret's own place is returned, so the caller moves nothing.
    return point ? FromShown(_label->Layout().OffsetAt(*point + ClampedShift())) : _editor.Caret();
}

std::size_t FieldDisplay::OffsetLinesAway(int lines) const {
    const TextLayout& layout = _label->Layout();
    // `LineOf` refers into `Lines()`, so the distance of the pointers is the line's index. Past
    // the first or last line, the result is the start or end of the text.
    const auto index = &layout.LineOf(ToShown(_editor.Caret())) - layout.Lines().data() + lines;
    if (index < 0) return 0;
    if (index >= std::ssize(layout.Lines())) return _editor.Text().size();
    return FromShown(layout.OffsetAt({CaretArea().Center().x, layout.Lines()[index].area.Center().y}));
}

std::pair<std::size_t, std::size_t> FieldDisplay::CaretLine() const {
    const TextLayout::Line& line = _label->Layout().LineOf(ToShown(_editor.Caret()));
    return {FromShown(line.begin), FromShown(line.end)};
}

int FieldDisplay::LinesInView() const {
    // Both lower bounds are needed: one avoids a division by zero, the other lets a page key move
    // at least one line.
    return std::max(1, static_cast<int>(_label->GetRect().Size().y / std::max(CaretArea().height, 1.0f)));
}

Rect FieldDisplay::CaretArea() const {
    const Rect caret = _label->Layout().CaretAt(ToShown(_editor.Caret()));
    const float width = _label->FontSize() * CaretWidth;
    return {caret.x - width / 2, caret.y, width, caret.height};
}

float FieldDisplay::MaxScroll() const {
    if (!_label->Format().wraps) return 0;
    // The y axis points up. With a view from -50 to 50 and a text from -170 to 50, the view can go
    // 120 down.
    return std::max(0.0f, _label->GetRect().LocalRect().y - _label->Layout().Area().y);
}

// The text or the rectangle may have changed since the shift was set.
Vector2 FieldDisplay::ClampedShift() const {
    if (_label->Format().wraps) return {0, Clamp(_shift.y, -MaxScroll(), 0)};
    const Rect view = _label->GetRect().LocalRect();
    const Rect text = _label->Layout().Area();
    // The range includes 0, so a text that fits stays put. For a view from 0 to 100, a text from 0
    // to 250 allows 0 to 150, and a centred one from -75 to 175 allows -75 to 75.
    return {Clamp(_shift.x, std::min(0.0f, text.x - view.x), std::max(0.0f, text.Max().x - view.Max().x)), 0};
}

void FieldDisplay::SetShift(Vector2 shift) {
    _shift = shift;
    _label->Repaint();
}

void FieldDisplay::ScrollToStart() {
    // `ClampedShift` turns the lowest x into the left end of the text, whatever its length is by
    // then.
    SetShift({std::numeric_limits<float>::lowest(), 0});
}

void FieldDisplay::ScrollToCaret() {
    const Rect view = _label->GetRect().LocalRect();
    const Rect caret = CaretArea();
    // Moves only as far as needed. With no shift, a view from 0 to 100 and a caret from 149 to
    // 151, the shift becomes 51. Should the caret be larger than the view, its lower left corner
    // wins.
    SetShift(glm::min(glm::max(ClampedShift(), caret.Max() - view.Max()), caret.Min() - view.Min()));
}

void FieldDisplay::PaintLabel(GraphicPainter& painter) {
    const TextLayout& layout = _label->Layout();
    const TextRaster raster = painter.Raster();
    // Half of the caret sticks out at either end of a line, and would be cut off there without
    // this margin.
    const Rect window = _label->GetRect().LocalRect().Expanded(_label->FontSize() * CaretWidth);
    Vector2 step = -ClampedShift();
    // Moves the text by whole pixels: at 2 pixels per unit, a step of -10.3 becomes -10.5.
    if (const auto scale = raster.pixelsPerUnit) step = glm::round(step * *scale) / *scale;

    const auto fill = [&](const Rect& area, Color color) {
        if (const Rect moved = Moved(area, step); moved.Overlaps(window))
            painter.AddRect(moved.Intersection(window), color);
    };
    // The selection is painted first to lie behind the glyphs, and the caret last to lie over
    // them.
    if (_look.showsSelection) {
        for (const Rect& area :
             layout.AreasBetween(ToShown(_editor.SelectionBegin()), ToShown(_editor.SelectionEnd()))) {
            fill(area, _look.selectionColor);
        }
    }

    std::vector<GlyphQuad> visible;
    for (GlyphQuad& quad : Service<Typesetter>().Draw(layout, _label->GetColor(), raster)) {
        quad.area = Moved(quad.area, step);
        if (quad.area.Overlaps(window)) visible.push_back(Cropped(quad, window));
    }
    painter.AddGlyphs(visible);

    if (_look.showsCaret) fill(CaretArea(), _look.caretColor);
}

} // namespace VRK
