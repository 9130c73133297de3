#include "platform/ui/canvas/batcher.h"

#include <algorithm>

#include "platform/ui/geometry.h"

namespace VRK {

namespace {

using Kind = GraphicPainter::Kind;
using Vertex = GraphicPainter::Vertex;

bool IsText(Kind kind) {
    return kind == Kind::Glyphs || kind == Kind::DistanceGlyphs;
}

/// A quad, with room for the corner that each edge of a clip can add.
struct Polygon {
    std::array<Vertex, 12> corners;
    std::size_t count = 0;

    void Add(const Vertex& vertex) {
        if (count < corners.size()) corners[count++] = vertex;
    }

    /// Keeps the side of an upright line that `sign` points to.
    void Cut(int axis, float limit, float sign) {
        const Polygon whole = *this;
        count = 0;
        for (std::size_t i = 0; i < whole.count; ++i) {
            const Vertex& from = whole.corners[i];
            const Vertex& to = whole.corners[(i + 1) % whole.count];
            const float start = (from.position[axis] - limit) * sign;
            const float end = (to.position[axis] - limit) * sign;
            if (start >= 0) Add(from);
            if (start * end >= 0) continue;

            const float t = start / (start - end);
            Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t),
                 Lerp(from.point, to.point, t)});
        }
    }

    void Clip(const Rect& clip) {
        for (const int axis : {0, 1}) {
            Cut(axis, clip.Min()[axis], 1);
            Cut(axis, clip.Max()[axis], -1);
        }
    }
};

void Append(MeshData& data, Kind kind, const GraphicPainter::Quad& quad, const Polygon& polygon) {
    const auto first = static_cast<std::uint32_t>(data.positions.size());
    for (std::uint32_t i = 0; i < polygon.count; ++i) {
        const Vertex& vertex = polygon.corners[i];
        data.positions.push_back(vertex.position);
        data.colors.push_back(vertex.color);
        if (kind != Kind::Shape) data.uvs.push_back(vertex.uv);
        if (!IsText(kind)) {
            data.extras[0].emplace_back(vertex.point, quad.halfSize);
            data.extras[1].push_back(quad.radii);
            data.extras[2].emplace_back(quad.blur, quad.border, 0, 0);
        }
        if (i >= 2) data.indices.insert(data.indices.end(), {first, first + i - 1, first + i});
    }
}

/// Around the triangles that a vertex has changed in, before and after; none when the triangles are not the same.
std::optional<Bounds> ChangedPart(const MeshData& before, const MeshData& after) {
    if (before.indices != after.indices || before.positions.size() != after.positions.size() ||
        before.uvs.size() != after.uvs.size() || before.extras[0].size() != after.extras[0].size()) {
        return std::nullopt;
    }
    const auto differs = [&](std::uint32_t vertex) {
        const auto apart = [&](const auto& channel, const auto& other) {
            return !channel.empty() && channel[vertex] != other[vertex];
        };
        return apart(before.positions, after.positions) || apart(before.colors, after.colors) ||
               apart(before.uvs, after.uvs) || apart(before.extras[0], after.extras[0]) ||
               apart(before.extras[1], after.extras[1]) || apart(before.extras[2], after.extras[2]);
    };
    std::optional<Bounds> part;
    const auto take = [&](Vector3 point) {
        if (!part) part = Bounds{point, point};
        part->Encapsulate(point);
    };
    for (std::size_t i = 0; i + 2 < after.indices.size(); i += 3) {
        const std::array corners{after.indices[i], after.indices[i + 1], after.indices[i + 2]};
        if (std::ranges::none_of(corners, differs)) continue;
        for (const std::uint32_t corner : corners) {
            take(before.positions[corner]);
            take(after.positions[corner]);
        }
    }
    return part;
}

} // namespace

void Batcher::Add(const GraphicPainter& painting, const Matrix4& toSurface, const Rect& clip, float alpha) {
    Polygon polygon;
    for (const GraphicPainter::Run& run : painting.Runs()) {
        const Rect bounds = TransformRect(toSurface, run.bounds);
        if (!bounds.Overlaps(clip)) continue;

        const bool isCut =
            glm::any(glm::lessThan(bounds.Min(), clip.Min())) || glm::any(glm::greaterThan(bounds.Max(), clip.Max()));
        MeshData& data = BatchFor(run, isCut ? bounds.Intersection(clip) : bounds).data;
        for (const GraphicPainter::Quad& quad : run.quads) {
            polygon.count = 0;
            for (Vertex vertex : quad.corners) {
                vertex.position = TransformPoint(toSurface, vertex.position);
                vertex.color.a *= alpha;
                polygon.Add(vertex);
            }
            if (isCut) polygon.Clip(clip);
            Append(data, run.kind, quad, polygon);
        }
    }
}

Batcher::Batch& Batcher::BatchFor(const GraphicPainter::Run& run, const Rect& bounds) {
    const auto overlaps = [&](const Batch& batch) {
        return std::ranges::any_of(batch.covered, [&](const Rect& area) { return area.Overlaps(bounds); });
    };
    const auto afterOverlaps = std::find_if(_batches.rbegin(), _batches.rend(), overlaps).base();
    const auto earliest = afterOverlaps == _batches.begin() ? afterOverlaps : afterOverlaps - 1;

    auto batch = std::find_if(earliest, _batches.end(), [&](const Batch& other) {
        return other.kind == run.kind && other.texture == run.texture;
    });
    if (batch == _batches.end()) batch = _batches.insert(afterOverlaps, {run.kind, run.texture});
    batch->covered.push_back(bounds);
    return *batch;
}

void Batcher::Finish(const Draw& pattern, bool testsDepth, const std::shared_ptr<Texture>& glyphAtlas,
                     DrawList& draws) {
    _outputs.resize(_batches.size());
    _testsDepth = testsDepth;
    for (std::size_t i = 0; i < _batches.size(); ++i) {
        Batch& batch = _batches[i];
        const auto& [mesh, material] = _outputs[i];
        const std::uint64_t revision = mesh->Revision();
        const std::optional<Bounds> changed = ChangedPart(mesh->Data(), batch.data);
        mesh->SetData(std::move(batch.data));
        material->Set("_MainTex", IsText(batch.kind) ? glyphAtlas : batch.texture);
        material->Set("_ZTest", testsDepth ? Comparison::LessOrEqual : Comparison::Always);
        material->SetKeyword("GLYPHS", batch.kind == Kind::Glyphs);
        material->SetKeyword("DISTANCE_GLYPHS", batch.kind == Kind::DistanceGlyphs);

        Draw& draw = draws.emplace_back(pattern);
        draw.mesh = mesh;
        draw.material = material;
        if (changed && mesh->Revision() != revision) draw.change = Draw::Change{revision, *changed};
    }
    _batches.clear();
}

void Batcher::Repeat(const Draw& pattern, bool testsDepth, DrawList& draws) {
    const bool isDepthNew = std::exchange(_testsDepth, testsDepth) != testsDepth;
    for (const auto& [mesh, material] : _outputs) {
        if (isDepthNew) material->Set("_ZTest", testsDepth ? Comparison::LessOrEqual : Comparison::Always);
        Draw& draw = draws.emplace_back(pattern);
        draw.mesh = mesh;
        draw.material = material;
    }
}

} // namespace VRK
