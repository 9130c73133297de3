#include "samples/kit/clay.h"

#include "samples/kit/grid.h"

namespace VRK::Samples {
namespace {

constexpr float Far = 1e3f;

float SmoothMin(float a, float b, float blend) {
    const float overlap = std::max(blend - std::abs(a - b), 0.0f) / blend;
    return std::min(a, b) - overlap * overlap * blend / 4;
}

/// Negative inside the tapering rod between two balls.
float Distance(Vector3 point, Vector4 from, Vector4 to) {
    const Vector3 axis = to - from, offset = point - Vector3(from);
    const float t = Clamp01(glm::dot(offset, axis) / (glm::dot(axis, axis) + 1e-9f));
    return glm::length(offset - axis * t) - (from.w + (to.w - from.w) * t);
}

Extent Reach(std::span<const Vector4> balls, float margin) {
    Extent extent;
    for (const Vector4& ball : balls) extent.Include(ball, ball.w + margin);
    return extent;
}

void ForEachCellIn(const Grid<float>& grid, const Extent& extent, auto visit) {
    ForEachCell(Cell(grid.ToCells(extent.low)) - 1, Cell(grid.ToCells(extent.high)) + 3, visit);
}

/// The distance to the body, wherever it is near.
Grid<float> DistanceField(const std::vector<Strand>& strands, float blend, float grain) {
    Strand all;
    for (const Strand& strand : strands) all.insert(all.end(), strand.begin(), strand.end());
    Grid<float> body(Reach(all, blend), grain, Far);

    // A strand is finished before it is blended in, or it would swell at each of its own joints.
    Grid<float> single = body;
    for (const Strand& strand : strands) {
        for (size_t i = std::min<size_t>(1, strand.size() - 1); i < strand.size(); ++i) {
            const std::array ends{strand[i > 0 ? i - 1 : 0], strand[i]};
            ForEachCellIn(body, Reach(ends, blend), [&](Cell cell) {
                float& distance = single[cell];
                distance = std::min(distance, Distance(body.ToSpace(cell), ends[0], ends[1]));
            });
        }
        ForEachCellIn(body, Reach(strand, blend), [&](Cell cell) {
            const float distance = std::exchange(single[cell], Far);
            if (distance < Far) body[cell] = SmoothMin(body[cell], distance, blend);
        });
    }
    return body;
}

/// The middle of the places where the surface crosses the edges of a cell, in cells.
Vector3 SurfacePoint(Grid<float>& field, Cell cell) {
    Vector4 sum;
    for (int corner = 0; corner < 8; ++corner) {
        for (const int axis : {1, 2, 4}) {
            if (corner & axis) continue;
            const float from = field[cell + Corner(corner)], to = field[cell + Corner(corner | axis)];
            if ((from < 0) == (to < 0)) continue;
            sum += Vector4(Vector3(Corner(corner)) + Vector3(Corner(axis)) * (from / (from - to)), 1);
        }
    }
    return Vector3(cell) + Vector3(sum) / sum.w;
}

} // namespace

// Surface nets: each edge of the grid that the surface crosses gives a quad between the four cells around it.
Mesh Clay(const std::vector<Strand>& strands, float blend, float grain) {
    Grid<float> field = DistanceField(strands, blend, grain);
    Mesh mesh;
    std::unordered_map<const float*, uint32_t> vertexOfCell;
    const auto vertex = [&](Cell cell) {
        const auto [entry, isNew] = vertexOfCell.try_emplace(&field[cell], mesh.vertices.size());
        if (isNew) mesh.vertices.push_back({field.ToSpace(SurfacePoint(field, cell))});
        return entry->second;
    };

    ForEachCell(Cell(1), field.Size() - 1, [&](Cell cell) {
        if (field[cell] >= 0) return;
        for (int axis = 0; axis < 3; ++axis) {
            const Cell out = Corner(1 << axis), u = Corner(1 << (axis + 1) % 3), v = Corner(1 << (axis + 2) % 3);
            const auto quad = [&](Cell at, Cell first, Cell second) {
                const std::array corners{vertex(at), vertex(at - first), vertex(at - u - v), vertex(at - second)};
                mesh.AddQuad(corners[0], corners[1], corners[2], corners[3]);
            };
            if (field[cell + out] >= 0) quad(cell, u, v);
            if (field[cell - out] >= 0) quad(cell - out, v, u);
        }
    });
    return mesh;
}

} // namespace VRK::Samples
