#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/shapes.h"
#include "platform/serial/fwd.h"

namespace VRK {

/// The bones that move a vertex. The weights add up to 1.
struct BoneWeight {
    std::array<std::uint16_t, 4> bones{};
    Vector4 weights;

    bool operator==(const BoneWeight&) const = default;
};

/// A run of a mesh's indices that is drawn with one material.
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;

    bool operator==(const SubMesh&) const = default;
};

/// Triangles, whose fronts are clockwise. Each vertex channel is empty or as long as `positions`.
struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals; ///< Without them, faces are lit flat.
    std::vector<Vector4> tangents;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::array<std::vector<Vector4>, 6> extras; ///< For a shader's own use, as `aExtra0` to `aExtra5`.
    std::vector<BoneWeight> boneWeights;

    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes; ///< None means one, of all the indices.
    std::vector<Matrix4> bindPoses; ///< For each bone, from the mesh's space to the bone's.

    /// Whether the channels fit each other, and every index and sub-mesh is in range. No other mesh is drawn.
    bool IsConsistent() const;
    /// Gives each vertex the mean direction of the triangles that use it.
    void RecalculateNormals();

    bool operator==(const MeshData&) const = default;
};

/// A shape, held by `shared_ptr`. It is plain data, which may be made, copied and dropped on any thread: a `Screen`
/// copies it to the GPU when it is first drawn, and frees that copy once the mesh is gone.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(MeshData data);
    Mesh(const Mesh&) = default;
    Mesh& operator=(const Mesh&) = delete;

    const MeshData& Data() const { return *_data; }
    /// The data as it is now, for a thread that works on it meanwhile without a copy: it stays as it is, for a change
    /// to the mesh then gives the mesh data of its own.
    std::shared_ptr<const MeshData> SharedData() const { return _data; }
    /// The data, for changing before the next frame. The bounds stay until `RecalculateBounds`.
    MeshData& Edit();
    /// Replaces the data and the bounds. Equal data is no change, so it causes no upload and no new frame.
    void SetData(MeshData data);

    int SubMeshCount() const;
    /// Throws when there is no such sub-mesh.
    SubMesh GetSubMesh(int index) const;
    std::span<const std::uint32_t> IndicesOf(int subMesh) const;

    const Bounds& GetBounds() const { return _bounds; }
    void RecalculateBounds();
    /// The box around the vertices as they are now, also after an `Edit`.
    const Bounds& TrueBounds() const;

    /// Grows with every change.
    std::uint64_t Revision() const { return _revision; }

private:
    /// Shared with copies of the mesh and with the holders of `SharedData` until either side changes.
    std::shared_ptr<MeshData> _data = std::make_shared<MeshData>();
    Bounds _bounds;
    mutable std::optional<Bounds> _trueBounds;
    std::uint64_t _revision = 1;
};

/// Simple shapes, one unit across and centred on the origin.
namespace Shapes {
/// In the XY plane, facing -Z: towards a camera that has not been turned.
MeshData Quad();
MeshData Cube();
MeshData Sphere(int segments = 48);
} // namespace Shapes

/// In a scene, a mesh is "Quad", "Cube" or "Sphere".
void Read(const Value& value, std::shared_ptr<Mesh>& out, const Reader&);

} // namespace VRK
