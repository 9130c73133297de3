#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/fwd.h"
#include "platform/text/typesetter.h"

namespace VRK {

/// How a graphic that stands upright and unscaled on a screen canvas lies on the pixels.
struct PixelGrid {
    float pixelsPerUnit = 1;
    /// The graphic's origin is drawn on the nearest corner of a pixel. This is how far, in pixels, it lies from there.
    Vector2 remainder;
};

/// A rectangle with rounded corners.
struct Box {
    Rect area;
    /// Top left, top right, bottom right, bottom left. Each is cut down to half of the shorter side.
    Vector4 radii;
};

/// What a box is filled with: a colour, or a blend from one edge to the opposite one, times a picture if it has one.
struct Paint {
    Color color = Color::White;
    std::optional<Color> endColor;
    bool blendsSideways = false; ///< From left to right, and not from top to bottom.
    std::shared_ptr<Texture> texture;
    Rect uv{0, 0, 1, 1};
};

/// Collects what a graphic looks like, in its own space, as quads for the UI's shader.
class GraphicPainter {
public:
    /// The variants of the shader. Each costs only what it needs, which counts where there is no GPU.
    enum class Kind { Shape, Picture, Glyphs, DistanceGlyphs };

    struct Vertex {
        Vector3 position;
        Vector2 uv;
        Color color;
        Vector2 point; ///< From the middle of the box.

        bool operator==(const Vertex&) const = default;
    };

    /// Four corners, clockwise, that show their part of a box.
    struct Quad {
        std::array<Vertex, 4> corners;
        Vector2 halfSize;
        Vector4 radii;
        float blur = 0;
        float border = 0; ///< Zero for a filled box.

        bool operator==(const Quad&) const = default;
    };

    /// Quads that follow each other and can be drawn in one call.
    struct Run {
        Kind kind;
        std::shared_ptr<Texture> texture;
        std::vector<Quad> quads;
        Rect bounds;

        bool operator==(const Run&) const = default;
    };

    using Outline = std::array<Vector2, 4>;

    explicit GraphicPainter(std::optional<PixelGrid> grid = {}) : _grid(grid) {}

    /// What to give the typesetter.
    TextRaster Raster() const { return _grid ? TextRaster::OnScreen(_grid->pixelsPerUnit) : TextRaster::Scalable(); }

    void AddGlyphs(std::span<const GlyphQuad> glyphs);
    /// Like all boxes, it is fitted to the pixels where there is a grid, and then is at least one wide.
    void AddRect(const Rect& area, Color color) { AddBox({area}, {color}); }
    void AddBox(const Box& box, const Paint& paint);
    /// Only what lies inside a convex outline.
    void AddPartOfBox(const Box& box, const Paint& paint, const Outline& part, float border = 0);
    /// A line along the inside of the edge.
    void AddBorder(const Box& box, float width, Color color);
    /// Fades out over `blur` to either side of the edge. What lies within `hidden` is left out.
    void AddShadow(const Box& box, float blur, Color color, const Rect& hidden = {});
    /// Fades from the middle of the area to its farther edges.
    void AddGlow(const Rect& area, Color color);

    const std::vector<Run>& Runs() const { return _runs; }
    /// Whether painting the same again on another grid would give the same.
    bool Suits(const std::optional<PixelGrid>& grid) const;

    static Outline OutlineOf(const Rect& rect);

private:
    Box Snap(const Box& box);
    float SnapWidth(float width) const;
    /// A little more than the box, where its edge needs room to be smoothed.
    Rect Coverage(const Rect& area) const;
    void AddFrame(const Box& box, Color color, const Rect& outer, const Rect& hole, float blur, float border);
    void AddShape(const Box& box, const Paint& paint, const Outline& outline, float blur, float border);
    void Add(Kind kind, const std::shared_ptr<Texture>& texture, const Quad& quad);

    std::optional<PixelGrid> _grid;
    bool _hasSnapped = false;
    std::vector<Run> _runs;
};

} // namespace VRK
