/*
 * Size a rectangle from its content or from a ratio of width to height. Fit drives one dimension
 * at a time and returns false for one it leaves alone. AspectFitter also reports its height
 * through Measure, so that a layout can make room for it.
 */
#include "platform/ui/layout/fitters.h"

#include "platform/scene/component_type.h"

namespace VRK {

VRK_REGISTER_COMPONENT(ContentFitter, "fit");
VRK_REGISTER_COMPONENT(AspectFitter, "aspect");

bool ContentFitter::Fit(Dimension dimension) {
    if (!(dimension == Dimension::Horizontal ? _width : _height)) return false;

    RectTransform& rect = GetRect();
    const LayoutSize size = rect.MeasureContent(dimension).value_or(LayoutSize{});
    const float room = _within ? Along(_within->Shrink(rect.ParentRect()).Size(), dimension) : size.preferred;
    // Content with a minimum of 100 and a preferred size of 300 gets 200 in a room of 200, but
    // still 100 in a room of 50.
    rect.DriveSize(dimension, Clamp(room, size.min, size.preferred));
    return true;
}

bool AspectFitter::Fit(Dimension dimension) {
    // The dimension that the other is derived from must not be driven. The two parent modes drive
    // both.
    const AspectMode leavesAlone =
        dimension == Dimension::Horizontal ? AspectMode::HeightFromWidth : AspectMode::WidthFromHeight;
    if (_mode == leavesAlone) return false;

    GetRect().DriveSize(dimension, Along(FittedSize(), dimension));
    return true;
}

std::optional<LayoutSize> AspectFitter::Measure(Dimension dimension) {
    if (dimension == Dimension::Horizontal || _mode != AspectMode::HeightFromWidth) return {};
    const float height = FittedSize().y;
    return LayoutSize{height, height, height};
}

void AspectFitter::OnSizeChanged() {
    // Widths are settled before heights, so a new height needs another layout for the width to
    // follow.
    if (_mode == AspectMode::WidthFromHeight) GetRect().MarkLayoutDirty();
}

Vector2 AspectFitter::FittedSize() const {
    const float ratio = _ratio > 0 ? _ratio : 1;
    const Vector2 own = GetRect().Size();
    const Vector2 parent = GetRect().ParentRect().Size();
    const float width = [&] {
        switch (_mode) {
            case AspectMode::WidthFromHeight: return own.y * ratio;
            // In a parent of 300 by 100 with a ratio of 2, fitting gives 200 by 100 and covering
            // gives 300 by 150.
            case AspectMode::FitInParent: return std::min(parent.x, parent.y * ratio);
            case AspectMode::CoverParent: return std::max(parent.x, parent.y * ratio);
            default: return own.x;
        }
    }();
    return {width, width / ratio};
}

} // namespace VRK
