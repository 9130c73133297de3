#pragma once

#include <limits>

#include "platform/serial/record.h"

/// The small values that rectangles and layout are described with.
namespace VRK {

enum class Dimension { Horizontal, Vertical };
VRK_ENUM(Dimension, Horizontal, Vertical)

inline constexpr Dimension BothDimensions[] = {Dimension::Horizontal, Dimension::Vertical};

/// The half of a pair that belongs to a dimension: `Along(size, Dimension::Vertical)` is the height.
template <class Pair>
constexpr auto& Along(Pair& pair, Dimension dimension) {
    return pair[static_cast<int>(dimension)];
}

inline float Along(Vector2&& pair, Dimension dimension) {
    return Along(pair, dimension);
}

/// Distances inwards from the edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vector2 BottomLeft() const { return {left, bottom}; }
    Vector2 TopRight() const { return {right, top}; }
    Vector2 Total() const { return BottomLeft() + TopRight(); }
    Rect Shrink(const Rect& rect) const {
        return Rect::FromCorners(rect.Min() + BottomLeft(), rect.Max() - TopRight());
    }

    bool operator==(const Insets&) const = default;
};

/// One number, [horizontal, vertical], [left, top, right, bottom], or a map of some of those four.
void Read(const Value& value, Insets& out, const Reader& reader);

/// A place in a rectangle, or for the `Fill` forms a stretch of it: all of it, or all along one edge or middle line.
// clang-format off
enum class Anchor {
    TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
    Fill, FillTop, FillBottom, FillLeft, FillRight, FillWidth, FillHeight,
};
VRK_ENUM(Anchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
         Fill, FillTop, FillBottom, FillLeft, FillRight, FillWidth, FillHeight)
// clang-format on

/// What an anchor covers of the unit square.
Rect AreaOf(Anchor anchor);

/// The upright rectangle around a transformed one, seen along Z.
Rect TransformRect(const Matrix4& matrix, const Rect& rect);
Rect Union(const Rect& a, const Rect& b);

/// The room that something asks of a layout, in one dimension.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    float max = std::numeric_limits<float>::infinity();
    /// Its share of the spare room in a row or column.
    float grow = 0;
};

} // namespace VRK
