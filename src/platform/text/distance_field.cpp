/*
 * Every covered pixel near the glyph's outline is turned into a short straight edge, whose
 * direction comes from the neighbouring coverage and whose position comes from its own. Each edge
 * then lowers the squared distances in the square of field pixels around it. A last pass takes the
 * roots, gives them a sign by coverage and packs them into bytes.
 */
#include "platform/text/distance_field.h"

namespace VRK {
namespace {

// This is 6 pixels. It is the margin added on each side, the radius that an edge affects, and the
// distance at which values end at 0 or 255.
constexpr int Reach = static_cast<int>(DistanceFieldRange) / 2;

/// The short, straight piece of the outline that crosses one pixel.
struct Edge {
    Vector2 inwards;
    float offset; ///< From the middle of the pixel, inwards.
};

float CoverageAt(const GlyphBitmap& bitmap, int x, int y) {
    const bool isInside = x >= 0 && y >= 0 && x < bitmap.size.x && y < bitmap.size.y;
    return isInside ? bitmap.pixels[y * bitmap.size.x + x] / 255.0f : 0;
}

/// Where a straight edge must lie to cover that much of a pixel: it cuts off either a corner or a whole side.
float EdgeOffset(Vector2 inwards, float coverage) {
    // A pixel more than half covered is the mirror image of one less than half covered, so the
    // formulas below handle at most 0.5.
    if (coverage > 0.5f) return -EdgeOffset(inwards, 1 - coverage);
    const float major = std::max(std::abs(inwards.x), std::abs(inwards.y));
    const float minor = std::min(std::abs(inwards.x), std::abs(inwards.y));
    // With `inwards` (1, 0) and a coverage of 0.25, a whole side is cut off and the offset is
    // 0.25. With a diagonal direction, 0.125 cuts off a corner and gives about 0.35.
    const bool cutsCorner = coverage < minor / (2 * major);
    return cutsCorner ? (major + minor) / 2 - std::sqrt(2 * major * minor * coverage) : (0.5f - coverage) * major;
}

std::optional<Edge> EdgeAt(const GlyphBitmap& bitmap, int x, int y) {
    const auto at = [&](int dx, int dy) { return CoverageAt(bitmap, x + dx, y + dy); };
    const float coverage = at(0, 0);
    // A full pixel still holds an edge if one of its four neighbours is empty, which catches
    // outlines that run exactly between pixels.
    if (coverage == 0 || (coverage == 1 && at(-1, 0) * at(1, 0) * at(0, -1) * at(0, 1) > 0)) return std::nullopt;

    // Together with the direct neighbours, which count twice, the diagonals give the slope of the
    // coverage, which points into the glyph.
    const float rising = at(1, 1) - at(-1, -1);
    const float falling = at(1, -1) - at(-1, 1);
    const Vector2 inwards = Normalized(
        Vector2(2 * (at(1, 0) - at(-1, 0)) + rising + falling, 2 * (at(0, 1) - at(0, -1)) + rising - falling));
    if (inwards == Vector2(0)) return std::nullopt;
    return Edge{inwards, EdgeOffset(inwards, coverage)};
}

/// Lowers the squared distances around `middle`, in rows of `stride`, to those from its edge.
void Spread(const Edge& edge, float* middle, int stride) {
    constexpr float HalfLength = 0.6f;
    const float normalX = edge.inwards.x;
    const float normalY = edge.inwards.y;
    for (int dy = -Reach; dy <= Reach; ++dy) {
        for (int dx = -Reach; dx <= Reach; ++dx) {
            const float across = dx * normalX + dy * normalY - edge.offset;
            const float along = std::fmax(std::abs(dy * normalX - dx * normalY) - HalfLength, 0.0f);
            // This reaches `Reach` rows and columns each way, so `middle` must lie at least that
            // far inside the buffer. The margin of the field ensures it.
            float& nearest = middle[dy * stride + dx];
            nearest = std::fmin(nearest, across * across + along * along);
        }
    }
}

} // namespace

GlyphBitmap ToDistanceField(const GlyphBitmap& coverage) {
    if (coverage.pixels.empty()) return {};
    GlyphBitmap field{coverage.size + 2 * Reach, coverage.corner - Reach};
    const int stride = field.size.x;

    std::vector<float> squares(stride * field.size.y, Reach * Reach);
    for (int y = 0; y < coverage.size.y; ++y) {
        for (int x = 0; x < coverage.size.x; ++x) {
            if (const auto edge = EdgeAt(coverage, x, y))
                Spread(*edge, &squares[(y + Reach) * stride + x + Reach], stride);
        }
    }

    field.pixels.resize(squares.size());
    for (int index = 0; index < std::ssize(squares); ++index) {
        const float side = CoverageAt(coverage, index % stride - Reach, index / stride - Reach) >= 0.5f ? 1 : -1;
        // A pixel 3 inside the outline gives 255 * 0.75, so 191, and one 3 outside gives 64.
        field.pixels[index] = RoundToInt(255 * (0.5f + side * std::sqrt(squares[index]) / DistanceFieldRange));
    }
    return field;
}

} // namespace VRK
