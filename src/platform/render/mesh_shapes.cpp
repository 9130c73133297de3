/*
 * Builds the three basic shapes as plain mesh data and turns a scene value into one of them by
 * name. The quad and the cube are put together from flat faces that own their four vertices, while
 * the sphere is one grid whose neighbouring cells share theirs. Both ways end in the same split of
 * four corners into two triangles, so the corners must arrive clockwise as seen from outside.
 */
#include "platform/render/mesh.h"
#include "platform/serial/value.h"

namespace VRK {
namespace {

/// The corners go clockwise from the bottom left.
void AddQuad(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Both triangles start at `a` and share the diagonal from `a` to `c`, which keeps the two of
    // them clockwise.
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

// `normal` and `up` must be unit vectors at right angles, or the face is not a square of side one.
void AddFace(MeshData& mesh, Vector3 center, Vector3 normal, Vector3 up) {
    const Vector3 right = glm::cross(normal, up);
    // Indices count from the whole mesh, so a face can be added after others: the cube's third
    // face starts at 8.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        mesh.positions.push_back(center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f));
        mesh.normals.push_back(normal);
        mesh.uvs.push_back(uv);
    }
    AddQuad(mesh, first, first + 1, first + 2, first + 3);
}

} // namespace

MeshData Shapes::Quad() {
    MeshData mesh;
    AddFace(mesh, {}, -Axis::Forward, Axis::Up);
    return mesh;
}

MeshData Shapes::Cube() {
    MeshData mesh;
    for (const Vector3& axis : {Axis::Right, Axis::Up, Axis::Forward}) {
        // An `up` along the normal would make the cross product zero and flatten the face to a
        // line.
        const Vector3 up = axis == Axis::Up ? Axis::Forward : Axis::Up;
        for (const Vector3& normal : {axis, -axis}) AddFace(mesh, normal / 2.0f, normal, up);
    }
    return mesh;
}

MeshData Shapes::Sphere(int segments) {
    const int rings = segments / 2;
    MeshData mesh;
    for (int ring = 0; ring <= rings; ++ring) {
        // The last column repeats the positions of the first with a `uv.x` of 1 instead of 0, so
        // that a texture does not run backwards across the seam. 48 segments give 25 rows of 49
        // vertices.
        for (int segment = 0; segment <= segments; ++segment) {
            const Vector2 uv = Vector2(segment, ring) / Vector2(segments, rings);
            const float radius = std::sin(uv.y * Pi);
            // The rows climb from the bottom pole, where `uv.y` is 0 and the normal is (0, -1, 0),
            // to the top one.
            const Vector3 normal(-radius * std::sin(uv.x * 2 * Pi), -std::cos(uv.y * Pi),
                                 radius * std::cos(uv.x * 2 * Pi));
            mesh.positions.push_back(normal / 2.0f);
            mesh.normals.push_back(normal);
            mesh.uvs.push_back(uv);
            // The last row and column have no cell beyond them: they just close the cells before.
            if (ring == rings || segment == segments) continue;

            const std::uint32_t corner = ring * (segments + 1) + segment;
            // One row up is `segments + 1` further: with 48 segments the first cell is 0, 49, 50,
            // 1.
            AddQuad(mesh, corner, corner + segments + 1, corner + segments + 2, corner + 1);
        }
    }
    return mesh;
}

void Read(const Value& value, std::shared_ptr<Mesh>& out, const Reader&) {
    if (value.IsNull()) return out.reset();

    const std::string& name = value.AsText();
    if (name != "Quad" && name != "Cube" && name != "Sphere") value.Fail("expected one of Quad, Cube, Sphere");
    out = std::make_shared<Mesh>(name == "Quad" ? Shapes::Quad() : name == "Cube" ? Shapes::Cube() : Shapes::Sphere());
}

} // namespace VRK
