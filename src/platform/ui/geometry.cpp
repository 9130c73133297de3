/*
 * Reads insets from data and does the arithmetic of rectangles: the area an anchor stands for, the
 * bounds after a transform, and the union.
 */
#include "platform/ui/geometry.h"

#include <array>

namespace VRK {

void Read(const Value& value, Insets& out, const Reader& reader) {
    if (value.IsMap()) {
        const std::array sides{&out.left, &out.top, &out.right, &out.bottom};
        // Writes only the sides that are named; the others keep what `out` held before.
        for (const Value::Entry& entry : value.Entries()) {
            const auto side = reader.FieldOf(entry, {"left", "top", "right", "bottom"});
            if (side) Read(entry.value, *sides[*side], reader);
        }
    } else if (value.IsList() && value.Items().size() == 2) {
        const auto pair = Decode<Vector2>(value);
        // [8, 4] becomes {8, 4, 8, 4}.
        out = {pair.x, pair.y, pair.x, pair.y};
    } else {
        const auto all = Decode<Vector4>(value);
        out = {all.x, all.y, all.z, all.w};
    }
}

Rect AreaOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::Fill: return {0, 0, 1, 1};
        case Anchor::FillTop: return {0, 1, 1, 0};
        case Anchor::FillBottom: return {0, 0, 1, 0};
        case Anchor::FillLeft: return {0, 0, 0, 1};
        case Anchor::FillRight: return {1, 0, 0, 1};
        case Anchor::FillWidth: return {0, 0.5f, 1, 0};
        case Anchor::FillHeight: return {0.5f, 0, 0, 1};
        default: {
            // Relies on the point anchors being numbered from 0, row by row from the top: 5 is row
            // 1, column 2, and gives the point (1, 0.5).
            const auto [row, column] = std::div(static_cast<int>(anchor), 3);
            return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2, 0, 0};
        }
    }
}

Rect TransformRect(const Matrix4& matrix, const Rect& rect) {
    const Vector2 center = TransformPoint(matrix, {rect.Center(), 0});
    // Half the size of the upright box around the result. A quarter turn of 100 by 20 gives (10,
    // 50); without the absolute values, turned sides could cancel out.
    const Vector2 reach =
        (glm::abs(Vector2(matrix[0]) * rect.width) + glm::abs(Vector2(matrix[1]) * rect.height)) / 2.0f;
    return Rect::FromCorners(center - reach, center + reach);
}

Rect Union(const Rect& a, const Rect& b) {
    // An empty rectangle still counts with its position, so one at the origin stretches the result
    // to there.
    return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

} // namespace VRK
