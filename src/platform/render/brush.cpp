#include "platform/render/brush.h"

#include <algorithm>

namespace VRK {

namespace {

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 along = to - from;
    const float share = from == to ? 0 : Clamp01(glm::dot(point - from, along) / glm::dot(along, along));
    return glm::distance(point, from + along * share);
}

Color Painted(Color under, const Brush& brush, float coverage) {
    if (brush.mode == PaintMode::Erase) return under.WithAlpha(std::min(under.a, 1 - coverage));

    // Clear pixels beside the line take its colour too, or filtering would give it a dark fringe. Alpha does not add
    // up, so that the edge stays smooth where the pieces of a stroke overlap.
    const float alpha = std::max(under.a, coverage);
    return Lerp(under, brush.color, under.a > 0 ? coverage / alpha : 1).WithAlpha(alpha);
}

} // namespace

void PaintStroke(Texture& texture, const Brush& brush, Vector2 fromUv, Vector2 toUv) {
    const Vector2 size = texture.Size();
    const Vector2 from = fromUv * size;
    const Vector2 to = toUv * size;
    const float reach = brush.size / 2 + 2;
    const Vector2Int min = glm::clamp(glm::min(from, to) - reach, Vector2{}, size);
    const Vector2Int max = glm::clamp(glm::max(from, to) + reach + 1.0f, Vector2{}, size);
    const PixelRect area{min.x, min.y, max.x - min.x, max.y - min.y};
    if (area.IsEmpty()) return;

    Picture& pixels = texture.Edit(area);
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) {
            const float distance = DistanceToSegment(Vector2(x, y) + 0.5f, from, to);
            if (distance < reach)
                pixels.Set(x, y, Painted(pixels.At(x, y), brush, Clamp01(brush.size / 2 + 0.5f - distance)));
        }
    }
}

} // namespace VRK
