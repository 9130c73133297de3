/*
 * Builds the drafts of a bundle's meshes and counts the holes that they leave in the model's
 * outline. MeasureDrafts gathers two lists of triangles in the model's space: the full meshes, and
 * what stands in for them. A large mesh is replaced by a reduced one, grouped small meshes by a
 * merged one, and the remaining small ones stand for themselves. Both lists are rasterised by
 * Outline from the same 14 directions and in the same frame, so that their pixels can be compared
 * one by one.
 */
#include "draft_figures.h"

#include <map>

#include "platform/bundle/bundle_content.h"
#include "platform/render/gl/drafts.h"

namespace VRK::Bench {
namespace {

constexpr int Side = 480;
/// A draft's edges may lie this many pixels off the mesh's, as the rims of the openings that a model has do: only what
/// opens further inside its surfaces is a hole.
constexpr int Margin = 2;

using Triangles = std::vector<std::array<Vector3, 3>>;

/// The pixels that triangles cover, from one side, with no perspective: a pixel whose centre lies on an edge is
/// covered, so that triangles that share an edge leave no gap between them.
class Outline {
public:
    Outline(const Matrix4& view, const Bounds& box) : _view(view), _pixels(Side * Side, false) {
        // Starts at a corner rather than at zero, which would draw the origin into the bounds.
        Bounds seen{Vector3(view * Vector4(box.Corners()[0], 1)), Vector3(view * Vector4(box.Corners()[0], 1))};
        for (const Vector3& corner : box.Corners()) seen.Encapsulate(Vector3(view * Vector4(corner, 1)));
        // The 5 per cent to spare keep the border open for Enclosed. A box that looks 2 wide gives
        // 2.1, about 229 pixels a unit: it fills 457 of the 480 pixels and leaves some 11 on each
        // side.
        const float widest = std::max(seen.Size().x, seen.Size().y) * 1.05f;
        _origin = Vector2(seen.Center()) - Vector2(widest / 2);
        // A box without extent gets the scale 0 instead of a division by zero. Its triangles then
        // shrink to a point, and Fill skips them.
        _scale = widest > 0 ? Side / widest : 0;
    }

    void Cover(const Triangles& triangles) {
        for (const auto& triangle : triangles) {
            std::array<Vector2, 3> at;
            // Depth is dropped, so no triangle hides another: the picture is the union of all
            // their shadows.
            for (int i = 0; i < 3; ++i) at[i] = (Vector2(_view * Vector4(triangle[i], 1)) - _origin) * _scale;
            Fill(at);
        }
    }

    bool IsCovered(int x, int y) const { return _pixels[y * Side + x]; }

    /// Whether every pixel within `margin` of this one is covered.
    bool IsCoveredAround(int x, int y, int margin) const {
        // A margin of 2 looks at 5 by 5 pixels. The square is cut off at the picture's border, so
        // what lies beyond does not count as open.
        for (int v = std::max(y - margin, 0); v <= std::min(y + margin, Side - 1); ++v) {
            for (int u = std::max(x - margin, 0); u <= std::min(x + margin, Side - 1); ++u) {
                if (!IsCovered(u, v)) return false;
            }
        }
        return true;
    }

    /// The open pixels that cannot be reached from the picture's edge without crossing a covered one.
    std::vector<bool> Enclosed() const {
        // Floods the open pixels from the border inwards; what is neither covered nor reached is
        // enclosed. The list of waiting pixels replaces recursion, which could go far too deep in
        // a picture of 230,400 pixels.
        std::vector<bool> outside(_pixels.size(), false);
        std::vector<int> waiting;
        const auto visit = [&](int x, int y) {
            const int pixel = y * Side + x;
            // The range is tested before the index is used: x = -1 in row 3 gives 1439, which is
            // the last pixel of row 2.
            if (x < 0 || y < 0 || x >= Side || y >= Side || outside[pixel] || _pixels[pixel]) return;
            // Marked when it is put in the list, not when it is taken out, so that no pixel waits
            // twice.
            outside[pixel] = true;
            waiting.push_back(pixel);
        };
        for (int i = 0; i < Side; ++i) {
            visit(i, 0), visit(i, Side - 1), visit(0, i), visit(Side - 1, i);
        }
        while (!waiting.empty()) {
            const int pixel = waiting.back();
            waiting.pop_back();
            const int x = pixel % Side, y = pixel / Side;
            // Only the four direct neighbours, so the flood does not slip between two covered
            // pixels that touch at a corner.
            visit(x + 1, y), visit(x - 1, y), visit(x, y + 1), visit(x, y - 1);
        }
        std::vector<bool> enclosed(_pixels.size());
        for (std::size_t pixel = 0; pixel < enclosed.size(); ++pixel)
            enclosed[pixel] = !_pixels[pixel] && !outside[pixel];
        return enclosed;
    }

private:
    void Fill(const std::array<Vector2, 3>& at) {
        const auto edge = [](Vector2 a, Vector2 b, Vector2 p) {
            return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        };
        // Twice the triangle's area, with a sign that tells its winding.
        const float area = edge(at[0], at[1], at[2]);
        // A triangle seen edge-on must go here: all three products below would be 0, and it would
        // cover its whole bounding rectangle.
        if (area == 0) return;
        // Clamped to the picture. For a triangle wholly outside, low ends up above high and the
        // loops do not run.
        const Vector2 low = glm::max(glm::floor(glm::min(at[0], glm::min(at[1], at[2]))), Vector2(0));
        const Vector2 high = glm::min(glm::ceil(glm::max(at[0], glm::max(at[1], at[2]))), Vector2(Side - 1));
        for (int y = static_cast<int>(low.y); y <= static_cast<int>(high.y); ++y) {
            for (int x = static_cast<int>(low.x); x <= static_cast<int>(high.x); ++x) {
                const Vector2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // Either winding: the model's back faces make its outline too.
                const float a = edge(at[1], at[2], centre) * area, b = edge(at[2], at[0], centre) * area,
                            c = edge(at[0], at[1], centre) * area;
                // Multiplying by the area evens out the winding: with an area of -8, a centre
                // inside has edge values such as -2, and -2 * -8 = 16 passes.
                if (a >= 0 && b >= 0 && c >= 0) _pixels[y * Side + x] = true;
            }
        }
    }

    Matrix4 _view;
    Vector2 _origin;
    float _scale = 0;
    std::vector<bool> _pixels;
};

void AddTriangles(Triangles& to, const MeshData& data, const Matrix4& pose) {
    // One or two indices left over at the end make no triangle and are dropped.
    for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        std::array<Vector3, 3> triangle;
        for (int corner = 0; corner < 3; ++corner)
            triangle[corner] = Vector3(pose * Vector4(data.positions[data.indices[i + corner]], 1));
        to.push_back(triangle);
    }
}

/// From the six sides and the eight corners of a box around the model.
std::vector<Matrix4> Views() {
    std::vector<Vector3> directions;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {-1.0f, 1.0f}) {
            Vector3 direction(0);
            direction[axis] = sign;
            directions.push_back(direction);
        }
    }
    // The three bits of the number choose the signs: 5 is 101 in binary and gives (1, -1, 1).
    for (int corner = 0; corner < 8; ++corner)
        directions.push_back(glm::normalize(Vector3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1)));
    std::vector<Matrix4> views;
    for (const Vector3& direction : directions) {
        // The up vector must not be parallel to the direction, or lookAt has no sideways axis.
        // Only the two vertical views need the other one, as the corners' y is about 0.58 either
        // way.
        const Vector3 up = std::abs(direction.y) > 0.9f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
        views.push_back(glm::lookAt(Vector3(0), direction, up));
    }
    return views;
}

} // namespace

DraftFigures MeasureDrafts(const Path& file) {
    const BundleContent content = BundleContent::Load(file);
    DraftFigures figures{.side = Side};
    Triangles full, drafts;
    // Inside out, so that the first corner to be encapsulated sets both ends.
    Bounds box{Vector3(std::numeric_limits<float>::max()), Vector3(std::numeric_limits<float>::lowest())};
    // By mesh, so that one shown by several nodes is reduced once, though its triangles count for
    // each node.
    std::map<const Mesh*, MeshData> made;
    std::vector<Matrix4> poses;
    std::vector<Draw> small;
    for (const BundleNode& node : content.nodes) {
        const Matrix4 pose = ComposeMatrix(node.position, node.rotation, node.scale);
        // Needs parents to stand before their children in the list. A pose is added even for a
        // node without a mesh, before the loop skips it, or the parents' indices would no longer
        // fit.
        poses.push_back(node.parent ? poses[*node.parent] * pose : pose);
        if (!node.mesh) continue;
        const MeshData& data = node.mesh->Data();
        const int triangles = static_cast<int>(data.indices.size() / 3);
        AddTriangles(full, data, poses.back());
        figures.triangles += triangles;
        if (triangles < Gl::Drafts::SmallestDrafted) {
            // Drawn as the renderer draws them: a draw for each sub-mesh.
            for (std::size_t i = 0; i < std::max<std::size_t>(node.materials.size(), 1); ++i) {
                // A node without materials still gets one draw, with a null material. A material
                // past the last sub-mesh draws the whole mesh: three materials on two sub-meshes
                // give the draws 0, 1 and whole.
                small.push_back(
                    {.mesh = node.mesh,
                     .material = i < node.materials.size() ? node.materials[i] : nullptr,
                     .transform = poses.back(),
                     .subMesh = std::cmp_less(i, node.mesh->SubMeshCount()) ? static_cast<int>(i) : Draw::WholeMesh});
            }
            continue;
        }
        auto [draft, isNew] = made.try_emplace(node.mesh.get());
        if (isNew) draft->second = Gl::Drafts::Large(data, triangles / Gl::Drafts::Reduction);
        AddTriangles(drafts, draft->second, poses.back());
        figures.draftTriangles += static_cast<int>(draft->second.indices.size() / 3);
    }
    // The small meshes of one material are merged into one draft; the rest are drawn as they are.
    std::vector<bool> isMerged(small.size());
    // The groups hold indices into `small`, which is why isMerged runs parallel to it. The
    // predicate accepts each draw, as nothing moves here.
    for (const std::vector<std::size_t>& group : Gl::Drafts::Mergeable(small, [](const Draw&) { return true; })) {
        std::vector<Gl::Drafts::Part> parts;
        for (const std::size_t member : group) {
            const Draw& draw = small[member];
            parts.push_back({.data = draw.mesh->SharedData(), .subMesh = draw.subMesh, .transform = draw.transform});
            isMerged[member] = true;
        }
        const MeshData draft = Gl::Drafts::Merged(parts);
        // The parts' transforms already went into the merged draft, so no node's pose is applied
        // again.
        AddTriangles(drafts, draft, Matrix4());
        figures.draftTriangles += static_cast<int>(draft.indices.size() / 3);
        ++figures.merged;
    }
    for (std::size_t i = 0; i < small.size(); ++i) {
        const Draw& draw = small[i];
        if (isMerged[i]) continue;
        // A copy, because its indices may be replaced by those of one sub-mesh; the positions they
        // refer to stay complete.
        MeshData shown = draw.mesh->Data();
        if (draw.subMesh != Draw::WholeMesh) {
            const auto indices = draw.mesh->IndicesOf(draw.subMesh);
            shown.indices.assign(indices.begin(), indices.end());
        }
        AddTriangles(drafts, shown, draw.transform);
        figures.draftTriangles += static_cast<int>(shown.indices.size() / 3);
    }
    // The box comes from the full meshes alone and frames both outlines.
    for (const auto& triangle : full) {
        for (const Vector3& corner : triangle) box.Encapsulate(corner);
    }

    for (const Matrix4& view : Views()) {
        Outline whole(view, box), drafted(view, box);
        whole.Cover(full);
        drafted.Cover(drafts);
        // An opening that reaches the outside is no hole, so a draft that merely shrinks at its
        // silhouette is not counted.
        const std::vector<bool> enclosed = drafted.Enclosed();
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x)
                figures.holePixels += enclosed[y * Side + x] && whole.IsCoveredAround(x, y, Margin);
        }
        ++figures.views;
    }
    return figures;
}

} // namespace VRK::Bench
