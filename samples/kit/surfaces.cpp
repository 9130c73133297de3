/*
 * Builds triangle meshes out of profiles, paths and functions. Most shapes end in Sheet, which
 * samples a function over a grid and joins vertices that meet: Revolve feeds it a turned profile,
 * Tube a stack of cross-sections, and Extrude the wall between two filled caps. Points are picked
 * from a list by rounding, not blended, so a grid must have one step fewer than its list has
 * points.
 */
#include "samples/kit/surfaces.h"

#include "platform/base/error.h"

namespace VRK::Samples {
namespace {

template <class Point>
const Point& At(const std::vector<Point>& points, float t) {
    // With five points, a t of 0.5 picks index 2, and 1 picks the last. The list must not be
    // empty, since the unsigned size would wrap round.
    return points[std::lround(t * (points.size() - 1))];
}

int Steps(const auto& points) {
    return static_cast<int>(points.size()) - 1;
}

bool Coincide(const Vertex& a, const Vertex& b) {
    const Vector3 gap = a.position - b.position;
    // The gap is squared, so points within 0.00001 count as one. The uv must match exactly: a
    // textured sheet that closes on itself keeps two vertices at its seam, one for each edge of
    // the picture.
    return glm::dot(gap, gap) < 1e-10f && a.uv == b.uv;
}

/// Positive where the way from `a` over `b` to `c` bends left.
float Bend(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}

/// Fills a polygon by clipping its ears.
Mesh Fill(const Outline& outline) {
    Mesh mesh;
    for (const Vector2& point : outline) mesh.vertices.push_back({{point, 0}});
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);

    // Tests the first three corners left, then rotates the list by one. The count of failures
    // starts again at each ear, so it exceeds the list's length only after a full round without
    // one.
    for (size_t tried = 0; left.size() > 2; std::ranges::rotate(left, left.begin() + 1)) {
        const Vector2 a = outline[left[0]], b = outline[left[1]], c = outline[left[2]];
        const auto covered = [&](uint32_t i) {
            return Bend(a, b, outline[i]) >= 0 && Bend(b, c, outline[i]) >= 0 && Bend(c, a, outline[i]) >= 0;
        };
        // An ear bends left and has no other remaining corner inside it or on its border.
        if (Bend(a, b, c) > 0 && std::none_of(left.begin() + 3, left.end(), covered)) {
            mesh.AddTriangle(left[0], left[1], left[2]);
            left.erase(left.begin() + 1);
            tried = 0;
        } else if (++tried > left.size()) {
            throw Error("An outline runs clockwise or crosses itself");
        }
    }
    return mesh;
}

Outline Inset(const Outline& outline, float distance) {
    Outline inset;
    for (size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vector2 in = Normalized(outline[i] - outline[(i + count - 1) % count]);
        const Vector2 out = Normalized(outline[(i + 1) % count] - outline[i]);
        // Moves both adjoining edges inwards by the same distance: at a right angle, (1, 0) and
        // (0, 1) give a shift of (-1, 1) times the distance. The floor of 0.5 keeps a sharp corner
        // from moving more than twice the distance.
        const Vector2 mitre = (in + out) / std::max(0.5f, 1 + glm::dot(in, out));
        inset.push_back(outline[i] + Vector2(-mitre.y, mitre.x) * distance);
    }
    return inset;
}

/// One section of a tube.
struct Hoop {
    Vector3 centre;
    Vector3 up;
    Vector3 side;

    /// The section at an angle into the half ball that ends the tube beyond this one.
    Hoop Beyond(float degrees) const {
        const Vector2 turn = Polar(degrees);
        // The cross product points along the path and is as long as the section is wide. At 90
        // degrees the section has shrunk to a point, one such length ahead.
        return {centre + glm::cross(Normalized(up), side) * turn.y, up * turn.x, side * turn.x};
    }
};

} // namespace

Mesh Sheet(int columns, int rows, const std::function<Vertex(float u, float v)>& vertex) {
    Mesh mesh;
    mesh.vertices.reserve((columns + 1) * (rows + 1));
    mesh.indices.reserve(columns * rows * 6);
    std::vector<uint32_t> below, row;
    for (int y = 0; y <= rows; ++y, below = std::exchange(row, {})) {
        for (int x = 0; x <= columns; ++x) {
            const Vertex next = vertex(static_cast<float>(x) / columns, static_cast<float>(y) / rows);
            // Comparing with the row's first vertex is enough both for a full turn, which ends
            // where it began, and for a pole, where the whole row is one point. Rows can therefore
            // hold fewer than columns + 1 vertices.
            const bool isBack = x > 0 && Coincide(next, mesh.vertices[row[0]]);
            row.push_back(isBack ? row[0] : mesh.vertices.size());
            if (!isBack) mesh.vertices.push_back(next);
            if (x > 0 && y > 0) mesh.AddQuad(below[x - 1], below[x], row[x], row[x - 1]);
        }
    }
    return mesh;
}

Mesh Revolve(const Outline& profile, int segments, Arc arc) {
    return Sheet(segments, Steps(profile),
                 [&](float u, float v) { return Vertex{Around(At(profile, v), Lerp(arc.from, arc.to, u))}; });
}

Mesh Ball(float radius, int segments) {
    return Revolve(Meridian(radius, -90, 90, (segments + 1) / 2), segments);
}

Mesh Cylinder(float radius, float bottom, float top, int segments) {
    return Revolve(Rounded({{0, bottom}, {radius, bottom}, {radius, top}, {0, top}}, 0.025f), segments);
}

Mesh Ring(float radius, float thickness, int segments, int sides) {
    return Revolve(Trace(sides, [&](float t) { return Vector2(radius, 0) + Polar(360 * t - 180) * thickness; }),
                   segments);
}

CutAway::CutAway(const Outline& outer, const Outline& inner, int segments, Arc arc, int layers)
    : outside(Revolve(outer, segments, arc)), inside(Revolve(inner, segments, arc).Flip()) {
    const auto face = [&](float angle) {
        // Points with the same index are joined across the wall, which is why the profiles need
        // equal counts.
        return Sheet(Steps(outer), layers,
                     [&](float u, float v) { return Vertex{Around(Lerp(At(inner, u), At(outer, u), v), angle)}; });
    };
    const auto rim = [&](Vector2 from, Vector2 to) {
        return Revolve(Spline<Vector2>({from, to}, layers), segments, arc);
    };
    // The opposite directions make the first rim face down and the last one up, for profiles that
    // run upwards.
    cut.Add(rim(inner.front(), outer.front())).Add(rim(outer.back(), inner.back()));
    if (arc.to - arc.from < 360) cut.Add(face(arc.from).Flip()).Add(face(arc.to));
}

Mesh CutAway::Painted(const Pigment& outerPigment, const Pigment& innerPigment, const Pigment& cutPigment) const {
    // Painting changes a mesh in place, so copies are painted and the pieces stay as they were.
    return Mesh(outside).Paint(outerPigment).Add(Mesh(inside).Paint(innerPigment)).Add(Mesh(cut).Paint(cutPigment));
}

Outline OnAxis(Outline outer) {
    // The heights stay, so the cut faces run level from the wall to the axis.
    for (Vector2& point : outer) point.x = 0;
    return outer;
}

Mesh Tube(const Strand& path, const TubeStyle& style) {
    std::vector<Hoop> hoops;
    Vector3 up = style.up;
    for (int i = 0; i <= Steps(path); ++i) {
        // Takes the direction from both neighbours, or from one at an end, so the path needs at
        // least two points.
        const Vector3 ahead = Normalized(Vector3(path[std::min(i + 1, Steps(path))] - path[std::max(i - 1, 0)]));
        // An up that lies along the path would vanish in the projection below. Swapping its
        // components round turns (0, 1, 0) into (1, 0, 0).
        if (std::abs(glm::dot(up, ahead)) > 0.999f) up = {up.y, up.z, up.x};
        up = Normalized(ProjectOnPlane(up, ahead));
        hoops.push_back({path[i], up * path[i].w * style.height, glm::cross(ahead, up) * path[i].w});
    }

    // These are copies, because the insertions below move the elements and change which are first
    // and last.
    const Hoop first = hoops.front(), last = hoops.back();
    // Twelve sides give three steps a cap, at 30, 60 and 90 degrees. The last is a point, which
    // Sheet closes.
    for (int steps = std::max(1, style.sides / 4), i = 1; i <= steps; ++i) {
        hoops.insert(hoops.begin(), first.Beyond(-90.0f * i / steps));
        hoops.push_back(last.Beyond(90.0f * i / steps));
    }
    return Sheet(style.sides, Steps(hoops), [&](float u, float v) {
        const Hoop& hoop = At(hoops, v);
        const Vector2 turn = Polar(360 * u);
        return Vertex{hoop.centre + hoop.up * turn.x + hoop.side * turn.y};
    });
}

Mesh Rod(Vector3 from, Vector3 to, float radius, int sides) {
    return Tube({{from, radius}, {to, radius}}, {.sides = sides});
}

Mesh Extrude(const Outline& outline, float back, float front, float bevel) {
    constexpr float CreaseCosine = 0.8f;
    const Outline inset = Inset(outline, bevel);
    Mesh mesh = Fill(inset).Flip().Move({0, 0, back}).Add(Fill(inset).Move({0, 0, front}));

    // The wall has two upright edges at a sharp corner, and shares one at a gentle bend.
    std::vector<size_t> edges;
    for (size_t count = outline.size(), i = 0; i < count; ++i) {
        const Vector2 in = outline[i] - outline[(i + count - 1) % count], out = outline[(i + 1) % count] - outline[i];
        edges.insert(edges.end(), glm::dot(Normalized(in), Normalized(out)) < CreaseCosine ? 2 : 1, i);
    }
    edges.push_back(0);
    return mesh.Add(Sheet(Steps(edges), 3, [&](float u, float v) {
        const size_t i = At(edges, u);
        // The wall starts and ends on the inset outline, where it meets the caps. The slab must be
        // deeper than two bevels, or the middle levels change places.
        const Vector3 levels[] = {
            {inset[i], back}, {outline[i], back + bevel}, {outline[i], front - bevel}, {inset[i], front}};
        return Vertex{levels[std::lround(v * 3)]};
    }));
}

} // namespace VRK::Samples
