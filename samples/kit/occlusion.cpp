/*
 * Darkens vertex colours where much surface is crowded together. The triangles of the opaque
 * pieces are first spread over two grids, one fine and one coarse; then each vertex reads both
 * just in front of itself and is dimmed by what it finds.
 */
#include "samples/kit/occlusion.h"

#include "samples/kit/grid.h"

namespace VRK::Samples {
namespace {

/// How much surface there is around each point, seen at one coarseness: about 1 on a wall, and 0 two cells from it.
class Crowding {
public:
    Crowding(const Extent& extent, float spacing) : _grid(extent, spacing, 0), _spacing(spacing) {}

    void AddTriangle(Vector3 a, Vector3 b, Vector3 c) {
        const float ab = glm::distance(a, b), bc = glm::distance(b, c), ca = glm::distance(c, a);
        if (std::max({ab, bc, ca}) < 2 * _spacing) {
            // The triangle's area in units of a cell's face: the cross product is twice the area,
            // which the 2 cancels.
            const float share = glm::length(glm::cross(b - a, c - a)) / (2 * _spacing * _spacing);
            ForEachCorner((a + b + c) / 3.0f, [&](float& value, float weight) { value += share * weight; });
        } else if (ab < bc || ab < ca) {
            // Renames the corners until `ab` is the longest side, which is then halved, so the
            // pieces shrink until they fit the grid.
            AddTriangle(b, c, a);
        } else {
            AddTriangle(a, (a + b) / 2.0f, c);
            AddTriangle((a + b) / 2.0f, b, c);
        }
    }

    /// In 0..1, for the space in front of a surface.
    float Before(Vector3 point, Vector3 normal) {
        float sum = 0;
        // Values reach less than two cells from a surface, so at 1.7 a flat wall hardly shades
        // itself. The grid's margin of three cells leaves room for this step.
        ForEachCorner(point + normal * (1.7f * _spacing), [&](float value, float weight) { sum += value * weight; });
        // Squeezes any amount below 1: a sum of 1 gives 0.5, and 3 gives 0.75.
        return sum / (1 + sum);
    }

private:
    void ForEachCorner(Vector3 point, auto visit) {
        const Vector3 cells = _grid.ToCells(point);
        const Cell cell(cells);
        const Vector3 t = cells - Vector3(cell);
        for (int i = 0; i < 8; ++i) {
            // The eight weights add up to 1, so adding spreads a share without changing its total.
            visit(_grid[cell + Corner(i)], (i & 1 ? t.x : 1 - t.x) * (i & 2 ? t.y : 1 - t.y) * (i & 4 ? t.z : 1 - t.z));
        }
    }

    Grid<float> _grid;
    float _spacing;
};

} // namespace

void ShadeCreases(Model& model) {
    constexpr float Strength = 0.3f;
    std::vector<Mesh*> meshes;
    Extent extent;
    for (Part& part : model.parts) {
        for (auto& [mesh, finish] : part.pieces) {
            // See-through pieces neither cast this shade nor receive it.
            if (finish.opacity < 1) continue;
            meshes.push_back(&mesh);
            for (const Vertex& vertex : mesh.vertices) extent.Include(vertex.position);
        }
    }

    std::array levels{Crowding(extent, 0.1f), Crowding(extent, 0.3f)};
    for (const Mesh* mesh : meshes) {
        const auto corner = [&](size_t i) { return mesh->vertices[mesh->indices[i]].position; };
        for (size_t i = 0; i < mesh->indices.size(); i += 3) {
            for (Crowding& level : levels) level.AddTriangle(corner(i), corner(i + 1), corner(i + 2));
        }
    }
    // Waits until the grids hold every gathered mesh, because meshes also shade one another.
    for (Mesh* mesh : meshes) {
        const std::vector<Vector3> normals = mesh->Normals();
        for (size_t i = 0; i < normals.size(); ++i) {
            Vertex& vertex = mesh->vertices[i];
            float light = 1;
            // A level takes at most 0.3 of the light, so the two together leave at least 0.49.
            for (Crowding& level : levels) light *= 1 - Strength * level.Before(vertex.position, normals[i]);
            vertex.color = (vertex.color * light).WithAlpha(1);
        }
    }
}

} // namespace VRK::Samples
