/*
 * Turns painted quads into meshes and draws. `Add` moves each run to the surface, clips it and
 * appends it to the batch that `BatchFor` picks. `Finish` then compares each batch with the mesh
 * that held the same place last time, hands over the new data and empties the batches, so all
 * calls of `Add` for a picture come before it. `Repeat` draws the kept outputs again without any
 * new painting.
 */
#include "platform/ui/canvas/batcher.h"

#include <algorithm>
#include <iterator>
#include <limits>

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
    // A convex quad gains at most one corner from each of the four cuts, so eight are enough.
    std::array<Vertex, 12> corners;
    std::size_t count = 0;

    void Add(const Vertex& vertex) {
        if (count < corners.size()) corners[count++] = vertex;
    }

    /// Keeps the side of an upright line that `sign` points to.
    void Cut(int axis, float limit, float sign) {
        // Reads from a copy, since the corners are rewritten in place while the edges are walked.
        // An emptied polygon stays empty through further cuts.
        const Polygon whole = *this;
        count = 0;
        for (std::size_t i = 0; i < whole.count; ++i) {
            const Vertex& from = whole.corners[i];
            const Vertex& to = whole.corners[(i + 1) % whole.count];
            const float start = (from.position[axis] - limit) * sign;
            const float end = (to.position[axis] - limit) * sign;
            if (start >= 0) Add(from);
            // Both ends lie on one side, or one is on the line itself. A corner on the line is
            // added as a corner, so adding a crossing too would double it. This also keeps `start
            // - end` from being 0 below.
            if (start * end >= 0) continue;

            // With a limit of 10 and an edge from 4 to 14, start is -6 and end is 4, so t is 0.6
            // and the new corner lies at 10.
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

// Which channels are filled depends on the kind alone. As a batch holds a single kind, each
// channel in use has one entry for each position.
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
        // A fan around the first corner: five corners give 0 1 2, 0 2 3 and 0 3 4. Fewer than
        // three give no triangle.
        if (i >= 2) data.indices.insert(data.indices.end(), {first, first + i - 1, first + i});
    }
}

/// Around the triangles that changed, came or went, before and after; none for a batch whose channels are not the same.
std::optional<Bounds> ChangedPart(const MeshData& before, const MeshData& after) {
    const auto sameChannels = [&](const auto& channel, const auto& other) { return channel.empty() == other.empty(); };
    if (!sameChannels(before.colors, after.colors) || !sameChannels(before.uvs, after.uvs) ||
        !sameChannels(before.extras[0], after.extras[0]) || !sameChannels(before.extras[1], after.extras[1]) ||
        !sameChannels(before.extras[2], after.extras[2]) || !before.IsConsistent() || !after.IsConsistent()) {
        return std::nullopt;
    }
    const auto differs = [&](std::uint32_t was, std::uint32_t is) {
        // A channel that is empty here is empty in the other mesh too, as checked above, so it
        // cannot differ.
        const auto apart = [&](const auto& channel, const auto& other) {
            return !channel.empty() && channel[was] != other[is];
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

    // A graphic that came or went, as a blinking caret, or that has more or fewer quads, as a text of more letters,
    // leaves the triangles before it naming the same vertices, and those after it naming theirs moved along by as many
    // as came or went: only the triangles between, and those whose vertices changed, are new.
    const std::vector<std::uint32_t>& was = before.indices;
    const std::vector<std::uint32_t>& is = after.indices;
    // The shift expected of the indices at the end: one more quad of four corners makes it 4, one
    // fewer -4.
    const auto moved =
        static_cast<std::int64_t>(after.positions.size()) - static_cast<std::int64_t>(before.positions.size());
    const std::size_t shorter = std::min(was.size(), is.size()) / 3 * 3;
    // Each quad names vertices of its own, one after the other, so the triangles after one that came in the middle name
    // the vertices that those before them named: a triangle is the same only where its corners are too.
    const auto isSame = [&](std::size_t at) {
        for (std::size_t corner = 0; corner < 3; ++corner) {
            if (was[at + corner] != is[at + corner] || differs(was[at + corner], is[at + corner])) return false;
        }
        return true;
    };
    std::size_t head = 0;
    while (head < shorter && isSame(head)) head += 3;
    const auto isMovedAlong = [&](std::size_t fromEnd) {
        for (std::size_t corner = 1; corner <= 3; ++corner) {
            if (static_cast<std::int64_t>(is[is.size() - fromEnd - corner]) !=
                static_cast<std::int64_t>(was[was.size() - fromEnd - corner]) + moved)
                return false;
        }
        return true;
    };
    // Stops where the head ends, so that no triangle is counted twice. Take three quads of which
    // the middle one goes, and whose vertices all differ: the head is 6 indices, then the last
    // quad's 8..11 match 4..7 with a shift of -4, so the tail is 6 too. Only the 6 old indices
    // between are left to take.
    std::size_t tail = 0;
    while (tail + 3 <= shorter - head && isMovedAlong(tail)) tail += 3;

    // The tail was matched by its indices alone, so its vertices may still have moved or changed
    // colour. Old and new positions both count, because the place that a triangle left has changed
    // as well.
    const auto compare = [&](std::size_t wasAt, std::size_t isAt) {
        bool isChanged = false;
        for (std::size_t corner = 0; corner < 3; ++corner) isChanged |= differs(was[wasAt + corner], is[isAt + corner]);
        if (!isChanged) return;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            take(before.positions[was[wasAt + corner]]);
            take(after.positions[is[isAt + corner]]);
        }
    };
    for (std::size_t i = 0; i < head; i += 3) compare(i, i);
    for (std::size_t i = 3; i <= tail; i += 3) compare(was.size() - i, is.size() - i);
    for (std::size_t i = head; i < was.size() - tail; ++i) take(before.positions[was[i]]);
    for (std::size_t i = head; i < is.size() - tail; ++i) take(after.positions[is[i]]);
    return part;
}

/// The parts of a box's quad, on the surface, that it fills with opaque colour: the box but for its rounded corners
/// and its smoothed edge, within the clip. None for a quad that blends, blurs or is a border.
std::vector<Rect> OpaquePartsOf(const GraphicPainter::Quad& quad, const Matrix4& toSurface, const Rect& clip,
                                float alpha) {
    const bool isOpaque =
        std::ranges::all_of(quad.corners, [&](const Vertex& corner) { return corner.color.a * alpha >= 1; });
    // A turned surface would need more than an upright rectangle.
    if (!isOpaque || quad.blur != 0 || quad.border != 0 || toSurface[0][1] != 0 || toSurface[1][0] != 0) return {};
    Vector2 low(std::numeric_limits<float>::max()), high = -low;
    for (const Vertex& corner : quad.corners) {
        low = glm::min(low, Vector2(corner.position));
        high = glm::max(high, Vector2(corner.position));
    }
    // A corner's `point` is its offset from the middle of the box, so taking it away from the
    // position gives that middle.
    const Vector2 middle = Vector2(quad.corners[0].position) - quad.corners[0].point;
    const float radius = std::max({quad.radii.x, quad.radii.y, quad.radii.z, quad.radii.w});
    std::vector<Rect> parts;
    // Two crossing rectangles leave out the four corner squares. A box of 100 by 40 with a radius
    // of 8 gives 100 by 24 and 84 by 40, which at a scale of 1 the inset below makes 96 by 20 and
    // 80 by 36.
    for (const Vector2& cut : {Vector2(0, radius), Vector2(radius, 0)}) {
        const Vector2 from = glm::max(low, middle - quad.halfSize + cut);
        const Vector2 to = glm::min(high, middle + quad.halfSize - cut);
        // Sorted again below, since a mirrored surface swaps the two corners.
        const Vector2 one = TransformPoint(toSurface, Vector3(from, 0)),
                      other = TransformPoint(toSurface, Vector3(to, 0));
        const Rect part = Rect::FromCorners(glm::min(one, other) + 2.0f, glm::max(one, other) - 2.0f);
        if (!part.IsEmpty() && part.Overlaps(clip)) parts.push_back(part.Intersection(clip));
    }
    return parts;
}

} // namespace

void Batcher::Add(const GraphicPainter& painting, const Matrix4& toSurface, const Rect& clip, float alpha) {
    Polygon polygon;
    for (const GraphicPainter::Run& run : painting.Runs()) {
        const Rect bounds = TransformRect(toSurface, run.bounds);
        if (!bounds.Overlaps(clip)) continue;

        // Decided for the run as a whole: one that lies inside the clip keeps its quads as they
        // are.
        const bool isCut =
            glm::any(glm::lessThan(bounds.Min(), clip.Min())) || glm::any(glm::greaterThan(bounds.Max(), clip.Max()));
        // Only the visible part counts as covered, so what the clip hides does not force an order
        // on later runs. The reference holds until the next `BatchFor`, which may insert into the
        // vector.
        Batch& batch = BatchFor(run, isCut ? bounds.Intersection(clip) : bounds);
        MeshData& data = batch.data;
        for (const GraphicPainter::Quad& quad : run.quads) {
            if (run.kind == Kind::Shape && !run.texture)
                std::ranges::move(OpaquePartsOf(quad, toSurface, clip, alpha), std::back_inserter(batch.opaque));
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
    // The place just behind the last batch that the run overlaps, or the beginning if there is
    // none. The search runs backwards, and `base` turns its result into the forward position after
    // the match.
    const auto afterOverlaps = std::find_if(_batches.rbegin(), _batches.rend(), overlaps).base();
    // The overlapped batch itself may take the run too, because what is appended to a batch is
    // drawn after what it already holds.
    const auto earliest = afterOverlaps == _batches.begin() ? afterOverlaps : afterOverlaps - 1;

    auto batch = std::find_if(earliest, _batches.end(), [&](const Batch& other) {
        return other.kind == run.kind && other.texture == run.texture;
    });
    // Batches from this place on do not overlap the run, so it may go before them. With shape,
    // glyphs, shape, a run of another texture that overlaps only the glyphs becomes the third of
    // four, while a shape without a texture would join the last one if that has none either.
    if (batch == _batches.end()) batch = _batches.insert(afterOverlaps, {run.kind, run.texture});
    batch->covered.push_back(bounds);
    return *batch;
}

void Batcher::Finish(const Draw& pattern, bool testsDepth, const std::shared_ptr<Texture>& glyphAtlas,
                     DrawList& draws) {
    // Outputs pair with batches by index. Surplus ones are dropped with their meshes, and new ones
    // start with a mesh of their own.
    _outputs.resize(_batches.size());
    _testsDepth = testsDepth;
    for (std::size_t i = 0; i < _batches.size(); ++i) {
        Batch& batch = _batches[i];
        auto& [mesh, material, opaque] = _outputs[i];
        opaque = std::move(batch.opaque);
        // The revision and the comparison both need the old data, so they come before `SetData`.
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
        draw.opaqueAreas = opaque;
        // The change is told relative to the revision read above. It is left out when nothing
        // differs or the channels do not match.
        if (changed && mesh->Revision() != revision) draw.change = Draw::Change{revision, *changed};
    }
    _batches.clear();
}

void Batcher::Repeat(const Draw& pattern, bool testsDepth, DrawList& draws) {
    // `_testsDepth` records what the materials hold, so they are touched only when the answer is a
    // new one.
    const bool isDepthNew = std::exchange(_testsDepth, testsDepth) != testsDepth;
    for (const auto& [mesh, material, opaque] : _outputs) {
        if (isDepthNew) material->Set("_ZTest", testsDepth ? Comparison::LessOrEqual : Comparison::Always);
        Draw& draw = draws.emplace_back(pattern);
        draw.mesh = mesh;
        draw.material = material;
        draw.opaqueAreas = opaque;
    }
}

} // namespace VRK
