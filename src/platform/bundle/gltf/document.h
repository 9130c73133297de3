/*
 * Mirrors the JSON as plain records, each listing its fields for the serialiser through
 * `VRK_RECORD`. They refer to each other by index into the lists of `Document`: a node leads to a
 * mesh, its primitives to accessors, those to buffer views, and these to buffers. An optional
 * field keeps an absent entry apart from index 0. Extensions and extras stay as unparsed values,
 * while `CompressedView` and `CompressedMesh` give the layout of two kinds of extension.
 */
#pragma once

#include "platform/base/error.h"
#include "platform/serial/record.h"

/// The parts of glTF 2.0's JSON that we use, under the format's own names and with its defaults. Nothing in them can be
/// trusted: follow an index only through `At`.
namespace VRK::Gltf {

using Index = std::uint32_t;

// Returns a reference into the list, const if the list is, which holds only as long as the list is
// not resized. `kind` is used for the message alone.
template <class List>
auto& At(List& list, Index index, std::string_view kind) {
    if (index >= list.size()) throw Error("There is no {} {}", kind, index);
    return list[index];
}

struct Buffer {
    std::optional<std::string> uri;
    std::uint32_t byteLength = 0;
    VRK_RECORD(Buffer, (), uri, byteLength)
};

struct BufferView {
    Index buffer = 0;
    std::uint32_t byteOffset = 0;
    std::uint32_t byteLength = 0;
    // Absent means that the elements are packed: `Vector3` elements of unsigned shorts then follow
    // each other every 6 bytes.
    std::optional<std::uint8_t> byteStride;
    Value extensions;
    VRK_RECORD(BufferView, (), buffer, byteOffset, byteLength, byteStride, extensions)
};

/// A buffer view's bytes as they are kept, compressed, in another buffer.
struct CompressedView {
    Index buffer = 0;
    std::uint32_t byteOffset = 0;
    std::uint32_t byteLength = 0;
    std::uint32_t byteStride = 0;
    // The decoded view takes `count` times `byteStride` bytes, whatever `byteLength`, the
    // compressed size, may be.
    std::uint32_t count = 0;
    std::string mode;
    // The one filter name that leaves the decoded bytes as they are.
    std::string filter = "NONE";
    VRK_RECORD(CompressedView, (), buffer, byteOffset, byteLength, byteStride, count, mode, filter)
};

// The numbers are the file's own, with a gap at 5124, so `Float` is 5126. A missing type is read
// as 0, which is none of these, and is refused once there are elements to unpack.
enum class ComponentType { Byte = 5120, UnsignedByte, Short, UnsignedShort, UnsignedInt = 5125, Float };

// Where numbers lie and how they are stored, without their shape or count. Accessors and both
// halves of a sparse one share it, so one function unpacks all three.
struct Storage {
    // Without one, the elements are all zeros.
    std::optional<Index> bufferView;
    std::uint32_t byteOffset = 0;
    ComponentType componentType{};
    VRK_RECORD(Storage, (), bufferView, byteOffset, componentType)
};

// Replaces `count` elements of the accessor that holds it: `indices` tells which, and `values`
// what they become. The component type in `values` is not used, as the accessor's own takes its
// place.
struct Sparse {
    std::uint32_t count = 0;
    Storage indices;
    Storage values;
    VRK_RECORD(Sparse, (), count, indices, values)
};

// `count` is in elements and not in numbers: 10 of the type VEC3 are 30 numbers.
struct Accessor : Storage {
    std::string type;
    std::uint32_t count = 0;
    // Matters for whole numbers only, which are then scaled to between 0 and 1, or -1 and 1 if
    // they have a sign.
    bool normalized = false;
    std::optional<Sparse> sparse;
    VRK_RECORD(Accessor, (Storage), type, count, normalized, sparse)
};

struct Image {
    std::optional<std::string> uri;
    std::optional<Index> bufferView;
    VRK_RECORD(Image, (), uri, bufferView)
};

// `Linear` follows as 9729. Both are the numbers that the file uses, so they must not be
// renumbered.
enum class Filter { Nearest = 9728, Linear };
enum class Wrap { Repeat = 10497, ClampToEdge = 33071, MirroredRepeat = 33648 };

struct Sampler {
    Filter magFilter = Filter::Linear;
    Wrap wrapS = Wrap::Repeat;
    Wrap wrapT = Wrap::Repeat;
    VRK_RECORD(Sampler, (), magFilter, wrapS, wrapT)
};

struct TextureRecord {
    std::optional<Index> source;
    std::optional<Index> sampler;
    VRK_RECORD(TextureRecord, (), source, sampler)
};

// One record for each place where a material names a texture. `scale` belongs to normal maps and
// `strength` to occlusion, and both stay at 1 elsewhere.
struct TextureUse {
    std::optional<Index> index;
    Index texCoord = 0;
    float scale = 1;
    float strength = 1;
    VRK_RECORD(TextureUse, (), index, texCoord, scale, strength)
};

struct Surface {
    // Defaults to 1 in all four numbers, so that a material without a colour leaves its texture
    // unchanged.
    Vector4 baseColorFactor{1};
    TextureUse baseColorTexture;
    float metallicFactor = 1;
    float roughnessFactor = 1;
    TextureUse metallicRoughnessTexture;
    VRK_RECORD(Surface, (), baseColorFactor, baseColorTexture, metallicFactor, roughnessFactor,
               metallicRoughnessTexture)
};

struct MaterialRecord {
    std::string name;
    Surface pbrMetallicRoughness;
    TextureUse normalTexture;
    TextureUse occlusionTexture;
    TextureUse emissiveTexture;
    Vector3 emissiveFactor;
    std::string alphaMode;
    float alphaCutoff = 0.5f;
    bool doubleSided = false;
    Value extensions;
    Value extras;
    VRK_RECORD(MaterialRecord, (), name, pbrMetallicRoughness, normalTexture, occlusionTexture, emissiveTexture,
               emissiveFactor, alphaMode, alphaCutoff, doubleSided, extensions, extras)
};

// Counted from 0 in the file's order. `IsSurface` compares by that order, so the three kinds of
// triangles must stay together at the end.
enum class Topology { Points, Lines, LineLoop, LineStrip, Triangles, TriangleStrip, TriangleFan };

using Attributes = std::map<std::string, Index>;

struct Primitive {
    Attributes attributes;
    // Absent where the vertices are used in the order in which they are stored.
    std::optional<Index> indices;
    std::optional<Index> material;
    Topology mode = Topology::Triangles;
    Value extensions;
    VRK_RECORD(Primitive, (), attributes, indices, material, mode, extensions)
};

/// Whether a primitive is drawn: points and lines are left out, and so is one without positions.
inline bool IsSurface(const Primitive& primitive) {
    // Both ends are compared, so a mode above 6, which names no topology, is left out as well.
    return primitive.mode >= Topology::Triangles && primitive.mode <= Topology::TriangleFan &&
           primitive.attributes.contains("POSITION");
}

/// A primitive's vertices and triangles as they are kept, compressed, in a buffer view. The attributes are given the
/// ids that the compressed mesh knows them by.
struct CompressedMesh {
    Index bufferView = 0;
    // These are ids within the compressed data, matched with the keys of
    // `DecodedMesh::attributes`. They are not accessor indices, unlike those in
    // `Primitive::attributes`.
    std::map<std::string, std::uint32_t> attributes;
    VRK_RECORD(CompressedMesh, (), bufferView, attributes)
};

struct MeshRecord {
    std::vector<Primitive> primitives;
    VRK_RECORD(MeshRecord, (), primitives)
};

struct Skin {
    // The order matters: vertices name their bones by position in this list, and the inverse bind
    // matrices follow it too.
    std::vector<Index> joints;
    std::optional<Index> inverseBindMatrices;
    VRK_RECORD(Skin, (), joints, inverseBindMatrices)
};

struct Node {
    std::string name;
    std::vector<Index> children;
    std::optional<Index> mesh;
    std::optional<Index> skin;
    // Stands in place of the three fields below it. The vector does not fix its length, so whoever
    // reads it must check for 16 numbers.
    std::optional<std::vector<float>> matrix;
    Vector3 translation;
    // With w last, this is the rotation that turns nothing.
    Vector4 rotation{0, 0, 0, 1};
    Vector3 scale{1};
    Value extras;
    VRK_RECORD(Node, (), name, children, mesh, skin, matrix, translation, rotation, scale, extras)
};

struct SceneRecord {
    std::vector<Index> nodes;
    VRK_RECORD(SceneRecord, (), nodes)
};

struct ChannelTarget {
    std::optional<Index> node;
    std::string path;
    VRK_RECORD(ChannelTarget, (), node, path)
};

struct Channel {
    // An index into the `samplers` of the same animation, which are curves, and not into the
    // texture samplers of the document.
    Index sampler = 0;
    ChannelTarget target;
    VRK_RECORD(Channel, (), sampler, target)
};

// `input` is the accessor of the key times, and `output` that of the values at those times.
struct Curve {
    Index input = 0;
    Index output = 0;
    std::string interpolation;
    VRK_RECORD(Curve, (), input, output, interpolation)
};

struct AnimationRecord {
    std::string name;
    std::vector<Channel> channels;
    std::vector<Curve> samplers;
    VRK_RECORD(AnimationRecord, (), name, channels, samplers)
};

struct Asset {
    std::string version;
    VRK_RECORD(Asset, (), version)
};

struct Document {
    Asset asset;
    std::vector<std::string> extensionsRequired;
    std::vector<Buffer> buffers;
    std::vector<BufferView> bufferViews;
    std::vector<Accessor> accessors;
    std::vector<Image> images;
    std::vector<Sampler> samplers;
    std::vector<TextureRecord> textures;
    std::vector<MaterialRecord> materials;
    std::vector<MeshRecord> meshes;
    std::vector<Skin> skins;
    std::vector<Node> nodes;
    std::vector<SceneRecord> scenes;
    // Used only if there are scenes. Without any, each node that has no parent is a root.
    Index scene = 0;
    std::vector<AnimationRecord> animations;
    VRK_RECORD(Document, (), asset, extensionsRequired, buffers, bufferViews, accessors, images, samplers, textures,
               materials, meshes, skins, nodes, scenes, scene, animations)
};

inline constexpr std::string_view UnlitExtension = "KHR_materials_unlit";
inline constexpr std::string_view CompressedMeshExtension = "KHR_draco_mesh_compression";
/// Under its first name, and under the name that it was later given.
inline constexpr std::array CompressedViewExtensions = {"EXT_meshopt_compression", "KHR_meshopt_compression"};
/// Whole numbers in place of floats, which any accessor may hold already.
inline constexpr std::string_view QuantizationExtension = "KHR_mesh_quantization";

} // namespace VRK::Gltf
