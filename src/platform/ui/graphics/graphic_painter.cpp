/*
 * Turns boxes, borders, shadows, glows and glyphs into quads, grouped in runs that share a kind
 * and a texture. Boxes and borders are snapped to the pixel grid if there is one, while shadows
 * and glows stay where they are. AddShape then works out uv, colour and place in the box for each
 * corner, and Add puts the quad in a run. Snapping leaves a flag that Suits reads later to tell
 * whether the painting still holds on another grid.
 */
#include "platform/ui/graphics/graphic_painter.h"

#include "platform/ui/geometry.h"

namespace VRK {

namespace {

Rect BoundsOf(const GraphicPainter::Quad& quad) {
    Vector2 min = quad.corners[0].position;
    Vector2 max = min;
    for (const auto& corner : quad.corners) {
        min = glm::min(min, Vector2(corner.position));
        max = glm::max(max, Vector2(corner.position));
    }
    return Rect::FromCorners(min, max);
}

Vector4 FittedRadii(const Box& box) {
    return glm::clamp(box.radii, 0.0f, std::min(box.area.width, box.area.height) / 2);
}

/// The inside of a box that lies at least `depth` from its edge.
Rect CoreOf(const Box& box, float depth) {
    constexpr float CornerBulge = 0.3f; // 1 - 1/√2
    const Vector4 radii = FittedRadii(box);
    // A corner arc of radius r passes through the point 0.293 r in from both sides, so a square
    // corner moved in by 0.3 r stays inside it. With a depth of 2 and a largest radius of 10, each
    // side moves in by 5.
    return box.area.Expanded(-depth - CornerBulge * std::max({radii.x, radii.y, radii.z, radii.w}));
}

} // namespace

GraphicPainter::Outline GraphicPainter::OutlineOf(const Rect& rect) {
    return {rect.Min(), Vector2(rect.x, rect.Max().y), rect.Max(), Vector2(rect.Max().x, rect.y)};
}

void GraphicPainter::AddGlyphs(std::span<const GlyphQuad> glyphs) {
    for (const GlyphQuad& glyph : glyphs) {
        const Outline places = OutlineOf(glyph.area);
        const Outline uvs = OutlineOf(glyph.uv);
        Quad quad;
        for (std::size_t i = 0; i < places.size(); ++i) quad.corners[i] = {{places[i], 0}, uvs[i], glyph.color};
        Add(glyph.isDistanceField ? Kind::DistanceGlyphs : Kind::Glyphs, nullptr, quad);
    }
}

void GraphicPainter::AddBox(const Box& box, const Paint& paint) {
    const Box snapped = Snap(box);
    AddShape(snapped, paint, OutlineOf(Coverage(snapped.area)), 0, 0);
}

void GraphicPainter::AddPartOfBox(const Box& box, const Paint& paint, const Outline& part, float border) {
    // SnapWidth makes any width at least a pixel, so zero must bypass it or a filled part would
    // become a border.
    AddShape(Snap(box), paint, part, 0, border > 0 ? SnapWidth(border) : 0);
}

void GraphicPainter::AddBorder(const Box& box, float width, Color color) {
    if (width <= 0) return;
    const Box snapped = Snap(box);
    const float border = SnapWidth(width);
    // The middle is left out from twice the border's width inwards, so that large boxes do not
    // cost quads where no line shows.
    AddFrame(snapped, color, Coverage(snapped.area), CoreOf(snapped, 2 * border), 0, border);
}

void GraphicPainter::AddShadow(const Box& box, float blur, Color color, const Rect& hidden) {
    const Rect outer = box.area.Expanded(blur);
    // Cutting the hole down to the outer rectangle keeps the four pieces of the frame from folding
    // over each other.
    AddFrame({box.area, glm::max(box.radii, blur)}, color, outer, hidden.Intersection(outer), blur, 0);
}

void GraphicPainter::AddGlow(const Rect& area, Color color) {
    // An area of 100 by 40 gets a disc of radius 25 with a blur of 25. Fading 25 to either side of
    // the disc's edge, it runs from the middle to 50 away, which is the farther edge.
    const float blur = std::max(area.width, area.height) / 4;
    const Box disc{Rect::FromCorners(area.Center() - blur, area.Center() + blur), Vector4(blur)};
    AddShape(disc, {color}, OutlineOf(area), blur, 0);
}

bool GraphicPainter::Suits(const std::optional<PixelGrid>& grid) const {
    if (!_grid || !grid) return !_grid && !grid;
    // The scale counts even if nothing was snapped, because Raster passes it to the typesetter.
    // The remainder counts only once Snap has used it.
    return _grid->pixelsPerUnit == grid->pixelsPerUnit && (!_hasSnapped || _grid->remainder == grid->remainder);
}

Box GraphicPainter::Snap(const Box& box) {
    if (!_grid || box.area.IsEmpty()) return box;
    _hasSnapped = true;

    // Leaning off the half keeps two boxes that share an edge there from rounding it apart.
    const auto pixel = [&](Vector2 point) {
        // At one pixel per unit with no remainder, an edge at 2.5 goes to 3, and so does one that
        // arrives as 2.495.
        return glm::floor(point * _grid->pixelsPerUnit + _grid->remainder + 0.51f);
    };
    const Vector2 min = pixel(box.area.Min());
    const Vector2 max = glm::max(pixel(box.area.Max()), min + 1.0f);
    // The remainder is not taken off again: the origin itself is drawn on a pixel corner, so whole
    // pixels counted from it land on pixels.
    return {Rect::FromCorners(min / _grid->pixelsPerUnit, max / _grid->pixelsPerUnit), box.radii};
}

float GraphicPainter::SnapWidth(float width) const {
    // At 1.5 pixels per unit, a width of 1 rounds to 2 pixels and comes back as 1.33 units.
    return _grid ? std::max(std::round(width * _grid->pixelsPerUnit), 1.0f) / _grid->pixelsPerUnit : width;
}

Rect GraphicPainter::Coverage(const Rect& area) const {
    return _grid ? area : area.Expanded(std::min(std::max(area.width, area.height) / 4, 2.0f));
}

void GraphicPainter::AddFrame(const Box& box, Color color, const Rect& outer, const Rect& hole, float blur,
                              float border) {
    const Outline outside = OutlineOf(outer);
    if (hole.IsEmpty()) return AddShape(box, {color}, outside, blur, border);

    const Outline inside = OutlineOf(hole);
    for (std::size_t i = 0; i < outside.size(); ++i) {
        const std::size_t next = (i + 1) % outside.size();
        // Each piece spans one outer side and the matching inner side, so the four surround the
        // hole without overlapping.
        AddShape(box, {color}, {outside[i], outside[next], inside[next], inside[i]}, blur, border);
    }
}

void GraphicPainter::AddShape(const Box& box, const Paint& paint, const Outline& outline, float blur, float border) {
    const Color endColor = paint.endColor.value_or(paint.color);
    // This also keeps the division by the box's size below from meeting zero.
    if (box.area.IsEmpty() || (paint.color.a <= 0 && endColor.a <= 0)) return;

    Quad quad{.halfSize = box.area.Size() / 2.0f, .radii = FittedRadii(box), .blur = blur, .border = border};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // Corners outside the box get shares below 0 or above 1. As y grows upwards, the top edge
        // has a share of 1 and so takes the first colour.
        const Vector2 share = (outline[i] - box.area.Min()) / box.area.Size();
        quad.corners[i] = {.position = {outline[i], 0},
                           .uv = paint.uv.Min() + share * paint.uv.Size(),
                           .color = Lerp(paint.color, endColor, paint.blendsSideways ? share.x : 1 - share.y),
                           .point = outline[i] - box.area.Center()};
    }
    Add(paint.texture ? Kind::Picture : Kind::Shape, paint.texture, quad);
}

void GraphicPainter::Add(Kind kind, const std::shared_ptr<Texture>& texture, const Quad& quad) {
    const Rect bounds = BoundsOf(quad);
    // Only the last run may be extended, as joining an earlier one would change what is drawn over
    // what. A shape, a glyph and another shape make three runs.
    if (_runs.empty() || _runs.back().kind != kind || _runs.back().texture != texture) {
        _runs.push_back({.kind = kind, .texture = texture, .bounds = bounds});
    }
    Run& run = _runs.back();
    run.quads.push_back(quad);
    run.bounds = Union(run.bounds, bounds);
}

} // namespace VRK
