/*
 * Builds, reshapes and filters indexed triangle meshes. Three indices in a row make a triangle,
 * and the order of its corners decides which side is the front, so whatever mirrors a mesh must
 * also flip it. Normals are not stored but worked out from positions and corner order whenever
 * they are asked for.
 */
#include "samples/kit/mesh.h"

namespace VRK::Samples {

// The added indices are shifted past the vertices already here: after 4 vertices, index 0 becomes
// 4. Nothing is merged, so the seam stays creased. `other` must be another mesh, since both lists
// grow while it is read.
Mesh& Mesh::Add(const Mesh& other) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const uint32_t index : other.indices) indices.push_back(first + index);
    return *this;
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    if (a == b || b == c || c == a) return;
    for (const uint32_t index : {a, b, c}) indices.push_back(index);
}

// The corners go round the edge. If two neighbours coincide, one triangle is left out and the
// other remains.
void Mesh::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

Mesh& Mesh::Move(Vector3 offset) {
    return Deform([&](Vector3 point) { return point + offset; });
}

Mesh& Mesh::Turn(Quaternion rotation) {
    return Deform([matrix = glm::mat3_cast(rotation)](Vector3 point) { return matrix * point; });
}

Mesh& Mesh::Scale(Vector3 factors) {
    // One or three negative factors mirror the mesh and turn it inside out; two amount to a half
    // turn, and their product is positive.
    if (factors.x * factors.y * factors.z < 0) Flip();
    return Deform([&](Vector3 point) { return point * factors; });
}

Mesh& Mesh::Flip() {
    for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
    return *this;
}

Mesh& Mesh::Thicken(float thickness) {
    Mesh back = *this;
    const std::vector<Vector3> normals = Normals();
    // The back lies behind the front, against its normals, and is flipped to face away. The rim
    // between them stays open.
    for (size_t i = 0; i < normals.size(); ++i) back.vertices[i].position -= normals[i] * thickness;
    return Add(back.Flip());
}

Mesh& Mesh::Paint(const Pigment& pigment) {
    // Colours are fixed at the positions of this moment, and later moves carry them along.
    for (Vertex& vertex : vertices) vertex.color = pigment(vertex.position);
    return *this;
}

Mesh& Mesh::Bind(const std::function<float(Vector3)>& bone) {
    for (Vertex& vertex : vertices) vertex.bone = bone(vertex.position);
    return *this;
}

Mesh& Mesh::Bind(float bone) {
    return Bind([bone](Vector3) { return bone; });
}

Mesh Mesh::Where(const std::function<bool(Vector3)>& isKept) const {
    Mesh kept;
    // Maps each old vertex to its copy, made on first use, so kept triangles go on sharing
    // vertices and unused ones are dropped.
    std::vector<std::optional<uint32_t>> copies(vertices.size());
    for (size_t i = 0; i < indices.size(); i += 3) {
        const auto corners = std::span(indices).subspan(i, 3);
        Vector3 sum;
        for (const uint32_t index : corners) sum += vertices[index].position;
        if (!isKept(sum / 3.0f)) continue;

        for (const uint32_t index : corners) {
            if (!copies[index]) {
                copies[index] = kept.vertices.size();
                kept.vertices.push_back(vertices[index]);
            }
            kept.indices.push_back(*copies[index]);
        }
    }
    return kept;
}

std::vector<Vector3> Mesh::Normals() const {
    std::vector<Vector3> normals(vertices.size());
    for (size_t i = 0; i < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const Vector3 corner = vertices[a].position;
        // Left unnormalised: its length is twice the triangle's area, which gives the weighting.
        const Vector3 normal = glm::cross(vertices[b].position - corner, vertices[c].position - corner);
        for (const uint32_t index : {a, b, c}) normals[index] += normal;
    }
    // A sum of zero, as at a vertex without triangles, cannot be normalised and gets a stand-by
    // direction.
    for (Vector3& normal : normals) normal = normal == Vector3(0) ? Axis::Up : glm::normalize(normal);
    return normals;
}

} // namespace VRK::Samples
