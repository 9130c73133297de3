#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace VRK {

/// A shape in the world that a draw is kept inside: its mesh, flat or not, as it lies before the view.
struct ClipShape {
    std::shared_ptr<const Mesh> mesh;
    Matrix4 transform;

    bool operator==(const ClipShape& other) const { return mesh == other.mesh && transform == other.transform; }
};

/// A mesh, or a part of one, to be drawn with a material. Draws are sorted by sorting order, then by their material's
/// queue, then by depth; those that tie stay in the order in which they were added.
struct Draw {
    static constexpr int WholeMesh = -1;

    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;
    /// From the mesh's space to the world; in an overlay, to pixels.
    Matrix4 transform;
    int subMesh = WholeMesh;
    int layer = 0;
    int sortingOrder = 0;
    /// The world point whose depth counts; by default the middle of the mesh. Draws that share one keep their order.
    std::optional<Vector3> sortPoint;
    /// Nothing is drawn outside it. In pixels of the screen or target texture.
    std::optional<Rect> scissor;
    /// Nothing is drawn outside any of them, as the view sees them; `scissor` then holds the box around all.
    std::vector<ClipShape> clip;
    /// Off for what smooths its own edges, as the UI does. A view with only such draws is spared multisampling.
    bool needsAntialiasing = true;
    /// How far the shader may draw outside the mesh's bounds: in world units, and in pixels.
    float worldMargin = 0;
    float pixelMargin = 0;
    /// For a shader that ignores the transform, and may draw anywhere.
    bool coversView = false;
    /// Upright parts of the mesh's space that it fills with opaque colour, so that nothing under them shows.
    std::vector<Rect> opaqueAreas;
    /// May be drawn in one with other such draws of an equal material, as the text of many labels in the world is,
    /// wherever nothing drawn between them overlaps them.
    bool canJoin = false;
    /// What a moving camera draws in its place, where the maker has a draft of its own: else a coarser copy of the
    /// mesh is made when it is large.
    std::shared_ptr<const Mesh> draft;

    /// The part of the mesh, in its own space, that differs from the mesh at an earlier revision, where its maker
    /// knows it: a picture need then be drawn again only there.
    struct Change {
        std::uint64_t since = 0;
        Bounds part;
    };
    std::optional<Change> change;
};

using DrawList = std::vector<Draw>;

/// A light as the shaders see it, in world space.
struct LightSource {
    /// The direction towards it with w = 0, or its position with w = 1.
    Vector4 place;
    /// In linear light, with the intensity multiplied in.
    Vector3 color;
    /// Where a point light has faded out.
    float range = 0;
    std::uint32_t layerMask = ~0u;
};

/// What one camera, or the overlay, draws into its rectangle. It begins with an empty depth buffer.
struct View {
    PixelRect viewport;
    Matrix4 worldToView;
    Matrix4 projection;

    std::optional<Color> clearColor;
    /// Covers the viewport before any draw: the stage or a sky. It lies at no distance or at infinity, so that its
    /// pixels depend on which way the view looks and how wide it sees, and not on where it stands.
    std::shared_ptr<const Material> background;
    /// A draw that none of them reaches gets a key light that follows the view.
    std::vector<LightSource> lights;
    /// Tints the soft light from all around. Middle grey leaves it as it is.
    Color ambient{0.5f, 0.5f, 0.5f};
    /// Seen only in passing, while the camera moves: drawn as a draft.
    bool isMoving = false;

    DrawList draws;

    /// A view whose world units are the pixels of a screen, and that ignores Z.
    static View Overlay(Vector2Int screenSize);

    /// Leaves out the draws that cannot be seen, and sorts the rest.
    void CullAndSort();
    /// The part of the viewport that a draw may touch.
    PixelRect AreaOf(const Draw& draw) const;
    /// The part of the viewport that its scissor leaves it.
    PixelRect LimitOf(const Draw& draw) const;
    /// The same for a part of its mesh, in the mesh's space.
    PixelRect AreaOf(const Draw& draw, const Bounds& part) const;
};

/// Whether two draws come out alike in one: equal materials, layers, sorting orders and scissors.
bool AreAlike(const Draw& a, const Draw& b);

/// The runs of a sorted view's draws that can be drawn as one, each in drawing order and of at least two: draws that
/// may join, with equal materials, layers, sorting orders and scissors, where nothing drawn after one and before the
/// last overlaps it. A run is drawn where its last draw stands in the order.
std::vector<std::vector<std::size_t>> JoinableRuns(const View& view);

/// Far over near that one depth buffer of 24 bits keeps apart: surfaces a thousandth of their distance apart still
/// draw in their order at the far end.
inline constexpr float DepthRangeRatio = 2000;

/// Fits the near and far planes of a perspective view whose own reach further than `DepthRangeRatio` to its draws,
/// within those planes, and splits a view whose draws still reach further into one view for each range, the farthest
/// first, each drawn with a depth buffer of its own over what the farther ones drew. A draw that crosses from one range
/// into the next is drawn in both, each cutting it where they meet. Only the first has the view's clear colour and
/// background. Overlays and orthographic views are left as they are.
std::vector<View> SplitByDepth(View view);

} // namespace VRK
