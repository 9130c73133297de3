#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/rotation.h"

/// Samples are modelled in glTF's space: right-handed, +Y up, +Z towards the viewer, anticlockwise front faces.
namespace VRK::Samples {

constexpr Color Rgb(int hex) {
    return Color::FromBytes(hex >> 16, hex >> 8 & 0xFF, hex & 0xFF);
}

/// A colour for every point in space.
class Pigment : public std::function<Color(Vector3)> {
public:
    using function::function;
    Pigment(Color plain) : function([plain](Vector3) { return plain; }) {}
};

struct Vertex {
    Vector3 position;
    Color color = Color::White;
    Vector2 uv;
    /// A place along the model's chain of bones: at 1.25, bone 1 has three quarters of the say and bone 2 the rest.
    float bone = 0;
};

/// Triangles under construction. The surface is smooth wherever they share a vertex, and creased where they do not.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    Mesh& Add(const Mesh& other);
    /// Leaves out a triangle that has collapsed to a line.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);

    Mesh& Move(Vector3 offset);
    Mesh& Turn(Quaternion rotation);
    Mesh& Turn(float degrees, Vector3 axis) { return Turn(AngleAxis(degrees, axis)); }
    /// Turns +Y to `direction`.
    Mesh& Aim(Vector3 direction) { return Turn(FromToRotation(Axis::Up, direction)); }
    /// Negative factors mirror the mesh, which stays right side out.
    Mesh& Scale(Vector3 factors);
    Mesh& Scale(float factor) { return Scale(Vector3(factor)); }
    Mesh& Flip();
    /// Gives a sheet a back.
    Mesh& Thicken(float thickness);

    Mesh& Deform(std::invocable<Vector3> auto move) {
        for (Vertex& vertex : vertices) vertex.position = move(vertex.position);
        return *this;
    }
    Mesh& Paint(const Pigment& pigment);
    Mesh& Bind(const std::function<float(Vector3)>& bone);
    Mesh& Bind(float bone);

    /// The triangles whose middles pass a test.
    Mesh Where(const std::function<bool(Vector3)>& isKept) const;
    /// Weighted by area, so that a wide face stays flat up to its narrow bevel.
    std::vector<Vector3> Normals() const;
};

} // namespace VRK::Samples
