/*
 * Paints a named icon, centred at a set size or else fitted to its rectangle.
 */
#include "platform/ui/text/icon.h"

#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"

namespace VRK {

VRK_REGISTER_COMPONENT(Icon, "icon");

void Read(const Value& value, IconName& out, const Reader& reader) {
    Read(value, out.text, reader);
    // Checked while the field is read, so a misspelt name fails there; `SetName` makes no such
    // check.
    if (!out.text.empty() && !Service<Typesetter>().HasIcon(out.text)) value.Fail("there is no icon of that name");
}

void Icon::SetSize(std::optional<float> size) {
    SetAndRepaint(_size, size);
    GetRect().MarkLayoutDirty();
}

std::optional<LayoutSize> Icon::Measure(Dimension) {
    return _size ? std::optional(LayoutSize{.min = *_size, .preferred = *_size}) : std::nullopt;
}

void Icon::OnPaint(GraphicPainter& painter) {
    if (_name.text.empty()) return;
    Rect box = GetRect().LocalRect();
    // The rectangle does not limit a set size: 36 in a width of 20 reaches 8 out on either side.
    if (_size) box = Rect::FromCorners(box.Center() - *_size / 2, box.Center() + *_size / 2);
    if (const auto quad = Service<Typesetter>().DrawIcon(_name.text, box, _color, painter.Raster())) {
        painter.AddGlyphs({&*quad, 1});
    }
}

} // namespace VRK
