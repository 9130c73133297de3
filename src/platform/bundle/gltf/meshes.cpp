/*
 * Builds one mesh from the primitives of a mesh record, once for each pair of mesh and skin. Get
 * passes the primitives to a MeshBuilder, whose Add appends vertices in our space and one sub-mesh
 * of clockwise triangles, and whose Finish evens out the channels and moves the data out, after
 * which the builder is spent. Vertex channels run parallel to the positions: one is either empty
 * or gets padded until it is as long. The list of materials stays in step with the sub-meshes,
 * because Add returns true just when it has added one.
 */
#include "platform/bundle/gltf/meshes.h"

#include <algorithm>
#include <numeric>

#include "platform/bundle/gltf/accessors.h"
#include "platform/bundle/gltf/space.h"

namespace VRK::Gltf {

namespace {

/// Clockwise triangles, from corners that are listed anticlockwise in any of the three ways.
std::vector<std::uint32_t> ToTriangles(const std::vector<std::uint32_t>& corners, Topology topology) {
    // A list moves on by three corners, a strip or fan by one. Six corners thus make two triangles
    // as a list and four as a strip or fan, for which the reserved room is a little more than
    // needed.
    const std::size_t step = topology == Topology::Triangles ? 3 : 1;
    std::vector<std::uint32_t> triangles;
    triangles.reserve(corners.size() / step * 3);
    // Written as i + 2 because size() - 2 would wrap round for fewer than two corners. Corners
    // left over at the end are dropped: a list of seven still gives two triangles.
    for (std::size_t i = 0; i + 2 < corners.size(); i += step) {
        // Every second triangle of a strip winds the other way, so its last two corners trade
        // places. Corners 0 1 2 3 become 0 2 1 and then 1 2 3, both turned against the strip's own
        // order.
        const std::size_t isTurned = topology == Topology::TriangleStrip ? i % 2 : 0;
        triangles.push_back(corners[topology == Topology::TriangleFan ? 0 : i]);
        triangles.push_back(corners[i + 2 - isTurned]);
        triangles.push_back(corners[i + 1 + isTurned]);
    }
    return triangles;
}

BoneWeight ToBoneWeight(Vector4 joints, Vector4 weights, std::size_t jointCount) {
    // Negative weights become zero, and the rest are scaled to add up to one: 2, 1, 1, 0 turns
    // into 0.5, 0.25, 0.25, 0.
    BoneWeight result{.weights = glm::max(weights, 0.0f)};
    for (int i = 0; i < 4; ++i) {
        // A slot without weight has no influence, so its joint number is neither checked nor kept.
        if (result.weights[i] == 0) continue;
        // Checked while still a float, before the cast below narrows it.
        if (joints[i] < 0 || joints[i] >= static_cast<float>(jointCount))
            throw Error("There is no joint {}", joints[i]);
        result.bones[i] = static_cast<std::uint16_t>(joints[i]);
    }
    const float total = glm::dot(result.weights, Vector4(1));
    // A vertex without any weight would divide by zero; it follows its first slot's bone entirely
    // instead.
    result.weights = total > 0 ? result.weights / total : Vector4(1, 0, 0, 0);
    return result;
}

/// Joins the primitives of one mesh. Those that list the same attributes share their vertices.
class MeshBuilder {
public:
    MeshBuilder(Source& source, const Skin* skin) : _source(source), _skin(skin) {
        if (skin && (skin->joints.empty() || skin->joints.size() > source.Limits().nodes)) {
            throw UnshowableError("A skin cannot have {} joints", skin->joints.size());
        }
    }

    /// False for one that has no triangles.
    bool Add(const Primitive& primitive) {
        if (!IsSurface(primitive)) return false;

        // The set is part of the key: two primitives can list the same attributes while their
        // materials choose different texture coordinates, and then they cannot share vertices.
        const Index uvSet = UvSetOf(primitive);
        auto [entry, isNew] = _runs.try_emplace({primitive.attributes, uvSet});
        if (isNew) entry->second = AddVertices(primitive.attributes, uvSet);
        const VertexRun run = entry->second;

        // The corners count from the start of the run until they are appended below, where
        // run.first is added. FaceTheirNormals expects them in this form.
        auto triangles = ToTriangles(CornersOf(primitive, run.count), primitive.mode);
        // The vertices are already in the mesh by now and stay there, but no sub-mesh refers to
        // them through this primitive.
        if (triangles.empty()) return false;
        if (primitive.attributes.contains("NORMAL")) FaceTheirNormals(triangles, run);
        _source.Memory().Spend(std::span(triangles).size_bytes());
        // The start of the sub-mesh is the index count so far, so this must come before the
        // indices are appended.
        _data.subMeshes.push_back(
            {static_cast<std::uint32_t>(_data.indices.size()), static_cast<std::uint32_t>(triangles.size())});
        ReserveMore(_data.indices, triangles.size());
        for (const std::uint32_t corner : triangles) _data.indices.push_back(run.first + corner);
        return true;
    }

    // Padding comes first, as FillInNormals needs one entry per vertex to tell given normals from
    // missing ones. When no primitive has normals the channel stays empty and nothing is filled
    // in.
    MeshData Finish() {
        PadChannelsInUse();
        if (_lacksNormals && !_data.normals.empty()) FillInNormals();
        if (!_data.boneWeights.empty()) AddBindPoses();
        return std::move(_data);
    }

private:
    struct VertexRun {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    /// A mesh has one set of texture coordinates, so the base colour's choice holds for all the maps.
    Index UvSetOf(const Primitive& primitive) const {
        if (!primitive.material) return 0;
        return At(_source->materials, *primitive.material, "material").pbrMetallicRoughness.baseColorTexture.texCoord;
    }

    // Positions come first, since they set where the run starts and how long it is. Each other
    // channel is then lined up with that run.
    VertexRun AddVertices(const Attributes& attributes, Index uvSet) {
        const auto positions = ReadElements<Vector3>(_source, attributes.at("POSITION"));
        const VertexRun run{static_cast<std::uint32_t>(_data.positions.size()),
                            static_cast<std::uint32_t>(positions.size())};
        ReserveMore(_data.positions, positions.size());
        for (const Vector3& position : positions) _data.positions.push_back(ToOurSpace(position));

        const auto find = [&](const std::string& name) -> std::optional<Index> {
            if (!attributes.contains(name)) return {};
            // Compared by the accessors' counts, before the elements are read. AddWeights relies
            // on it when it indexes joints and weights up to the length of the run.
            if (At(_source->accessors, attributes.at(name), "accessor").count != run.count) {
                throw Error("A primitive's {} and POSITION differ in length", name);
            }
            return attributes.at(name);
        };
        // One primitive without normals is enough to set this for the whole mesh.
        _lacksNormals |= !find("NORMAL");
        if (const auto normals = find("NORMAL")) {
            Append(_data.normals, run, ReadElements<Vector3>(_source, *normals),
                   [](Vector3 normal) { return ToOurSpace(normal); });
        }
        if (const auto uvs = find(fmt::format("TEXCOORD_{}", uvSet))) {
            Append(_data.uvs, run, ReadElements<Vector2>(_source, *uvs), ToOurUv);
        }
        if (const auto colors = find("COLOR_0")) Append(_data.colors, run, ReadPadded(_source, *colors, 1), ToOurColor);
        // Weights are ignored unless there are a skin, joints and weights together, so bind poses
        // are made just for meshes that can use them.
        if (const auto joints = find("JOINTS_0"), weights = find("WEIGHTS_0"); _skin && joints && weights) {
            AddWeights(run, ReadElements<Vector4>(_source, *joints), ReadElements<Vector4>(_source, *weights));
        }
        return run;
    }

    void AddWeights(VertexRun run, const std::vector<Vector4>& joints, const std::vector<Vector4>& weights) {
        PadTo(_data.boneWeights, run.first);
        ReserveMore(_data.boneWeights, run.count);
        for (std::size_t i = 0; i < run.count; ++i) {
            _data.boneWeights.push_back(ToBoneWeight(joints[i], weights[i], _skin->joints.size()));
        }
    }

    // Padding up to run.first puts element i at vertex run.first + i. If a first primitive has 4
    // vertices and no colours and a second has 3 with them, the channel becomes four whites
    // followed by the three.
    template <class T, class Element, class Convert>
    void Append(std::vector<T>& channel, VertexRun run, const std::vector<Element>& elements, Convert convert) {
        PadTo(channel, run.first);
        ReserveMore(channel, elements.size());
        std::ranges::transform(elements, std::back_inserter(channel), convert);
    }

    /// Room for exactly so many more: a channel that doubled as it grew would keep up to half of its room unused for as
    /// long as the mesh lasts. A mesh has few primitives, so growing once for each costs little.
    template <class T>
    static void ReserveMore(std::vector<T>& channel, std::size_t count) {
        channel.reserve(channel.size() + count);
    }

    /// Gives the vertices of primitives without this attribute a value that does no harm.
    template <class T>
    void PadTo(std::vector<T>& channel, std::size_t size) {
        // A normal's neutral value is zero, which FillInNormals later takes as the mark of a
        // missing one.
        T neutral{};
        if constexpr (std::same_as<T, Color>) neutral = Color::White;
        if constexpr (std::same_as<T, BoneWeight>) neutral.weights.x = 1;
        // The channel must not be longer than size, or the unsigned difference wraps round. This
        // holds because channels grow in runs, each ending where the positions end.
        _source.Memory().Spend((size - channel.size()) * sizeof(T));
        channel.reserve(size);
        channel.resize(size, neutral);
    }

    // Covers runs at the end that lack a channel which earlier ones have. An empty channel is not
    // in use and stays empty.
    void PadChannelsInUse() {
        const std::size_t size = _data.positions.size();
        const auto pad = [&](auto&... channels) { ((channels.empty() ? void() : PadTo(channels, size)), ...); };
        pad(_data.normals, _data.uvs, _data.colors, _data.boneWeights);
    }

    // Returns corners that count from the run's first vertex. Without indices, the vertices are
    // taken in the order they are stored.
    std::vector<std::uint32_t> CornersOf(const Primitive& primitive, std::uint32_t vertexCount) {
        if (!primitive.indices) {
            _source.Memory().Spend(vertexCount * sizeof(std::uint32_t));
            std::vector<std::uint32_t> inOrder(vertexCount);
            std::iota(inOrder.begin(), inOrder.end(), 0);
            return inOrder;
        }
        auto corners = ReadIndices(_source, *primitive.indices);
        for (const std::uint32_t corner : corners) {
            // The corners index straight into positions and normals later, so this is where a bad
            // one has to be caught.
            if (corner >= vertexCount) throw Error("There is no vertex {}", corner);
        }
        return corners;
    }

    /// Turns round each triangle whose corners wind away from the normals that it was given. A tool that mirrors half
    /// of a model, and leaves its winding as it was, turns that half inside out: only its far side would be drawn.
    void FaceTheirNormals(std::vector<std::uint32_t>& triangles, VertexRun run) const {
        const auto& positions = _data.positions;
        const auto& normals = _data.normals;
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const std::uint32_t a = run.first + triangles[i], b = run.first + triangles[i + 1],
                                c = run.first + triangles[i + 2];
            // Clockwise in our space, as `ToTriangles` makes them.
            const Vector3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
            // Just the sign matters, so the sum of the normals need not be averaged. A face of (0,
            // 0, 1) with three normals of (0, 0, -1) gives -3 and is turned. Zero, as for a
            // triangle without area, leaves the order alone.
            if (glm::dot(face, normals[a] + normals[b] + normals[c]) < 0) std::swap(triangles[i + 1], triangles[i + 2]);
        }
    }

    void FillInNormals() {
        // Set aside because RecalculateNormals writes new normals for the whole mesh. Those that
        // the file gave are then put back over them, and a given normal of zero counts as missing.
        const std::vector<Vector3> given = std::move(_data.normals);
        _data.RecalculateNormals();
        for (std::size_t i = 0; i < given.size(); ++i) {
            if (given[i] != Vector3()) _data.normals[i] = given[i];
        }
    }

    void AddBindPoses() {
        const std::size_t count = _skin->joints.size();
        _source.Memory().Spend(count * sizeof(Matrix4));

        const auto accessor = _skin->inverseBindMatrices;
        const auto matrices = accessor ? ReadElements<Matrix4>(_source, *accessor) : std::vector<Matrix4>(count);
        // One pose for each joint, in the skin's order, because the bones of a vertex are
        // positions in that same list. Matrices beyond the number of joints are not used.
        for (Index joint = 0; joint < count; ++joint) {
            _data.bindPoses.push_back(ToOurSpace(At(matrices, joint, "bind pose")));
        }
    }

    Source& _source;
    const Skin* _skin;
    MeshData _data;
    std::map<std::pair<Attributes, Index>, VertexRun> _runs;
    bool _lacksNormals = false;
};

} // namespace

// The skin is part of the key because it bounds the joints and supplies the bind poses, so one
// mesh under two skins is made twice. The returned reference outlives later calls, as a std::map
// does not move its entries.
const MeshImporter::Imported& MeshImporter::Get(Index mesh, std::optional<Index> skin) {
    auto [entry, isNew] = _meshes.try_emplace({mesh, skin});
    Imported& imported = entry->second;
    if (!isNew) return imported;

    MeshBuilder builder(_source, skin ? &At(_source->skins, *skin, "skin") : nullptr);
    for (const Primitive& primitive : At(_source->meshes, mesh, "mesh").primitives) {
        // Charged for each listing, before Add, so that primitives without triangles and those
        // that share vertices count as well.
        _source.Memory().Spend(sizeof(Primitive) * (1 + primitive.attributes.size()));
        // A primitive without a material still adds an empty entry, or the later materials would
        // shift to the wrong sub-meshes.
        if (builder.Add(primitive)) imported.materials.push_back(primitive.material);
    }
    if (!imported.materials.empty()) imported.mesh = std::make_shared<Mesh>(builder.Finish());
    return imported;
}

} // namespace VRK::Gltf
