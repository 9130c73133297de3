/*
 * Turns a model into the bytes of a binary glTF file. The writer's constructor does the work: it
 * walks the parts, bones and viewpoint, growing a JSON document and one binary buffer side by
 * side. Vertex data, indices, key frames and pictures go to the buffer through AddView, and the
 * JSON refers to them by their index in its lists. GlbOf then wraps the two in the file's header
 * and chunks.
 */
#include "samples/kit/glb_writer.h"

#include <nlohmann/json.hpp>

#include "samples/kit/curves.h"
#include "samples/kit/grid.h"

namespace VRK::Samples {
namespace {

using Json = nlohmann::json;

enum ComponentType { UnsignedByte = 5121, UnsignedShort = 5123, UnsignedInt = 5125, Float = 5126 };

constexpr int KeysPerSecond = 30;
constexpr auto UnlitExtension = "KHR_materials_unlit";

Json ToJson(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

template <class Item>
std::string_view BytesOf(const std::vector<Item>& items) {
    // The view is good only as long as the vector lives unchanged. Items must be tightly packed,
    // because no stride is written: three Vector3 of 12 bytes give 36. The bytes are in the
    // machine's own order, and glTF wants little-endian.
    return {reinterpret_cast<const char*>(items.data()), items.size() * sizeof(Item)};
}

template <class Item, class Function>
auto Each(const std::vector<Item>& items, Function function) {
    std::vector<std::invoke_result_t<Function, Item>> results(items.size());
    std::ranges::transform(items, results.begin(), function);
    return results;
}

Bytes Word(size_t value) {
    return Bytes(BytesOf(std::vector{static_cast<uint32_t>(value)}));
}

void Align(Bytes& bytes, char filler) {
    // Rounds up to a multiple of four: 5 bytes become 8, and 8 stay 8.
    bytes.resize((bytes.size() + 3) / 4 * 4, filler);
}

Bytes Chunk(std::string_view type, Bytes content, char filler) {
    // Padding comes first, so that the length written before the content counts it.
    Align(content, filler);
    return Word(content.size()).append(type).append(content);
}

void Include(Extent& extent, const Part& part) {
    for (const Part::Piece& piece : part.pieces) {
        for (const Vertex& vertex : piece.mesh.vertices) extent.Include(vertex.position);
    }
    for (const Part& child : part.children) Include(extent, child);
}

Vector3 CentreOf(const Part& part) {
    Extent extent;
    Include(extent, part);
    // Without any vertex the two starting bounds cancel out, so the centre is the origin.
    return extent.Centre();
}

class GlbWriter {
public:
    explicit GlbWriter(const Model& model) : _model(model) {
        _document["asset"] = {{"version", "2.0"}, {"generator", "Varnek samples"}};
        // The root has to be the first node appended, because Root takes its index to be 0.
        _document["scene"] = Append("scenes", {{"nodes", {Append("nodes", {{"name", model.name}})}}});
        for (const Part& part : model.parts) AddPart(part);
        if (!model.bones.empty()) AddSkin();
        if (model.viewpoint) AddNode(Root, "CameraPosition", *model.viewpoint);
        // This comes last, when nothing more will be added to the buffer. The length leaves out
        // the padding of the chunk: 10 bytes are recorded as 10, though the chunk holds 12.
        Append("buffers", {{"byteLength", _buffer.size()}});
    }

    // Dumping throws if a name or caption is not valid UTF-8.
    Bytes File() const { return GlbOf(_document.dump(), _buffer); }

private:
    static constexpr size_t Root = 0;

    // The result is the index by which the rest of the document refers to the item. The list is
    // created by its first item.
    size_t Append(const char* list, Json item) {
        _document[list].push_back(std::move(item));
        return _document[list].size() - 1;
    }

    size_t AddView(std::string_view bytes) {
        // The offset is taken after the padding, so every view starts at a multiple of four, as
        // floats and 32-bit indices need.
        Align(_buffer, '\0');
        const size_t offset = _buffer.size();
        _buffer += bytes;
        return Append("bufferViews", {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes.size()}});
    }

    template <class Item>
    size_t AddAccessor(const std::vector<Item>& items, const char* type, ComponentType component = Float,
                       Json accessor = {}) {
        // Each accessor has a view to itself and so needs no offset of its own. `accessor` brings
        // only the extra fields, such as the bounds; when it is null, the first assignment makes
        // it an object.
        accessor["bufferView"] = AddView(BytesOf(items));
        accessor["count"] = items.size();
        accessor["type"] = type;
        accessor["componentType"] = component;
        return Append("accessors", std::move(accessor));
    }

    // `position` is relative to the parent, which must already be in the list.
    size_t AddNode(size_t parent, const std::string& name, Vector3 position) {
        const size_t node = Append("nodes", {{"name", name}, {"translation", ToJson(position)}});
        _document["nodes"][parent]["children"].push_back(node);
        return node;
    }

    void AddPart(const Part& part, size_t parent = Root, Vector3 parentOrigin = {}) {
        const bool isSkinned = !_model.bones.empty();
        // Skinned vertices stay in the model's space, where the bones place them. A moving part
        // has its node at the pivot, because a node turns and stretches about its own origin.
        // Others stand at their chosen place or in the middle of their pieces and children.
        const Vector3 origin = isSkinned ? Vector3(0) : part.motion ? part.pivot : part.at ? *part.at : CentreOf(part);
        Json primitives;
        for (const Part::Piece& piece : part.pieces)
            primitives.push_back(Primitive(piece, origin, 1 / part.keptScale, part.name));

        // Origins are in the model's space and translations in the parent's: a child at (1, 2, 0)
        // below a parent at (1, 0, 0) is moved by (0, 2, 0).
        const size_t node = AddNode(parent, part.name, origin - parentOrigin);
        if (const Vector3 scale = part.scale * part.keptScale; scale != Vector3(1))
            _document["nodes"][node]["scale"] = ToJson(scale);
        if (part.caption) {
            _document["nodes"][node]["extras"]["label"] = {{"text", part.caption->text},
                                                           {"size", part.caption->size},
                                                           {"color", part.caption->color.ToHex()},
                                                           {"align", part.caption->align}};
        }
        for (const Part& child : part.children) AddPart(child, node, origin);
        // The children are written before this return, so a part that only groups others still
        // gets its node and theirs, but no mesh, skin or motion.
        if (primitives.empty()) return;
        const size_t mesh = Append("meshes", {{"name", part.name}, {"primitives", primitives}});
        _document["nodes"][node]["mesh"] = mesh;
        // Refers to the one skin, which the constructor appends after the parts.
        if (isSkinned) _document["nodes"][node]["skin"] = 0;
        if (part.motion) AddMotion(node, part);
    }

    Json Primitive(const Part::Piece& piece, Vector3 origin, float shrink, const std::string& name) {
        const std::vector<Vertex>& vertices = piece.mesh.vertices;
        const auto positions =
            Each(vertices, [&](const Vertex& vertex) { return (vertex.position - origin) * shrink; });
        const auto colors = Each(vertices, [](const Vertex& vertex) {
            // Linear colours are stored as 16-bit shares of 65535, so 0.5 becomes 32767. The clamp
            // keeps brighter values from overflowing. Alpha is full here, since opacity belongs to
            // the material.
            return glm::u16vec4(glm::clamp(Vector3(vertex.color.ToLinear()), 0.0f, 1.0f) * 65535.0f, 65535);
        });
        // glTF requires the bounds of positions, and they must be those of the stored values, so
        // they are measured after the shift and the shrinking.
        Extent extent;
        for (const Vector3& position : positions) extent.Include(position);

        Json attributes{
            {"POSITION",
             AddAccessor(positions, "VEC3", Float, {{"min", ToJson(extent.low)}, {"max", ToJson(extent.high)}})},
            {"NORMAL", AddAccessor(piece.mesh.Normals(), "VEC3")},
            {"COLOR_0", AddAccessor(colors, "VEC4", UnsignedShort, {{"normalized", true}})},
        };
        if (!piece.finish.picture.empty() || !piece.finish.normalMap.empty()) {
            attributes["TEXCOORD_0"] =
                AddAccessor(Each(vertices, [](const Vertex& vertex) { return vertex.uv; }), "VEC2");
        }
        if (!_model.bones.empty()) AddWeights(attributes, vertices);
        return {{"attributes", attributes},
                {"indices", AddAccessor(piece.mesh.indices, "SCALAR", UnsignedInt)},
                {"material", AddMaterial(piece.finish, piece.finish.name.empty() ? name : piece.finish.name)}};
    }

    // Splits a place on the chain between two joints: 1.25 gives joints 1 and 2 with weights 0.75
    // and 0.25. A whole number, such as 2, gives joint 2 the full weight and leaves the second at
    // 0, so the last bone never points past the end. Joints are stored in bytes, which limits a
    // model to 256 bones.
    void AddWeights(Json& attributes, const std::vector<Vertex>& vertices) {
        // The next bone is counted from the lower one: just below a whole number, the place plus one would round up to
        // the bone after it.
        const auto joints = Each(vertices, [](const Vertex& vertex) {
            const float lower = std::floor(vertex.bone);
            return glm::u8vec4(lower, glm::fract(vertex.bone) > 0 ? lower + 1 : 0, 0, 0);
        });
        const auto weights = Each(vertices, [](const Vertex& vertex) {
            return Vector4(1 - glm::fract(vertex.bone), glm::fract(vertex.bone), 0, 0);
        });
        attributes["JOINTS_0"] = AddAccessor(joints, "VEC4", UnsignedByte);
        attributes["WEIGHTS_0"] = AddAccessor(weights, "VEC4");
    }

    size_t AddMaterial(const Finish& finish, const std::string& name) {
        if (!finish.name.empty()) {
            // The whole finish is compared, so two that share a name but differ in roughness stay
            // separate materials. A match returns before any picture is stored again.
            const auto shared = std::ranges::find(_named, finish, &std::pair<Finish, size_t>::first);
            if (shared != _named.end()) return shared->second;
        }
        Json surface{{"baseColorFactor", {1, 1, 1, finish.opacity}},
                     {"metallicFactor", finish.metallic},
                     {"roughnessFactor", finish.roughness}};
        if (!finish.picture.empty()) {
            const size_t image =
                Append("images", {{"bufferView", AddView(finish.picture)}, {"mimeType", "image/jpeg"}});
            surface["baseColorTexture"]["index"] = Append("textures", {{"source", image}});
        }
        Json material{{"name", name},
                      {"pbrMetallicRoughness", surface},
                      {"emissiveFactor", ToJson(finish.glow.ToLinear())},
                      {"alphaMode", finish.opacity < 1 ? "BLEND" : "OPAQUE"}};
        if (!finish.normalMap.empty()) {
            const size_t image =
                Append("images", {{"bufferView", AddView(finish.normalMap)}, {"mimeType", "image/jpeg"}});
            material["normalTexture"]["index"] = Append("textures", {{"source", image}});
        }
        if (finish.isUnlit) {
            material["extensions"][UnlitExtension] = Json::object();
            // Assigned rather than appended, so that several unlit materials still list the
            // extension once.
            _document["extensionsUsed"] = {UnlitExtension};
        }
        if (finish.isDoubleSided) material["doubleSided"] = true;
        const size_t index = Append("materials", material);
        if (!finish.name.empty()) _named.emplace_back(finish, index);
        return index;
    }

    // Needs at least one bone. The joints are listed in the order of the model's bones, because
    // the vertices' joint numbers count in that order.
    void AddSkin() {
        std::vector<size_t> joints;
        Vector3 parentPosition;
        for (const Bone& bone : _model.bones) {
            // Each bone hangs from the one before, so its translation is the step between the two
            // positions.
            joints.push_back(AddNode(joints.empty() ? Root : joints.back(), bone.name, bone.position - parentPosition));
            parentPosition = bone.position;
        }
        // The bones have no rotation at rest, so undoing one takes no more than moving by its
        // negated position.
        const auto inverses =
            Each(_model.bones, [](const Bone& bone) { return ComposeMatrix(-bone.position, {}, Vector3(1)); });
        Append("skins",
               {{"joints", joints}, {"skeleton", joints[0]}, {"inverseBindMatrices", AddAccessor(inverses, "MAT4")}});
    }

    void AddMotion(size_t node, const Part& part) {
        // A period of 2 seconds gives 60 steps. Poses and times are traced with the same number,
        // so that each time has its pose.
        const int steps = RoundToInt(_model.period * KeysPerSecond);
        const std::vector<Pose> poses = Trace(steps, part.motion);
        const size_t times = AddAccessor(Trace(steps, [&](float t) { return t * _model.period; }), "SCALAR", Float,
                                         {{"min", {0}}, {"max", {_model.period}}});

        // The node rests in the first pose, for whoever shows the model without playing it.
        const auto channel = [&](const char* path, const char* type, auto valueOf) {
            const auto values = Each(poses, valueOf);
            const size_t output = AddAccessor(values, type);
            // Copies the first value's three or four floats to the node, replacing the translation
            // that AddNode wrote.
            _document["nodes"][node][path] = std::vector(&values[0].x, &values[0].x + values[0].length());
            Json& animation = _document["animations"][0];
            animation["name"] = _model.name;
            // Channels and samplers grow in step, so the number of samplers so far is the index of
            // the one pushed next: 0 to 2 for the first moving part, 3 to 5 for the second.
            animation["channels"].push_back(
                {{"sampler", animation["samplers"].size()}, {"target", {{"node", node}, {"path", path}}}});
            animation["samplers"].push_back({{"input", times}, {"output", output}});
        };
        // The pivot is in the model's space, which is right for a node directly below the root.
        channel("translation", "VEC3", [&](const Pose& pose) { return part.pivot + pose.offset; });
        channel("scale", "VEC3", [](const Pose& pose) { return pose.scale; });
        channel("rotation", "VEC4", [](const Pose& pose) {
            // glTF stores the real part last; naming the fields keeps this independent of the
            // quaternion's own layout.
            return Vector4(pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w);
        });
    }

    const Model& _model;
    Json _document;
    /// The materials of finishes that have names of their own.
    std::vector<std::pair<Finish, size_t>> _named;
    Bytes _buffer;
};

} // namespace

Bytes GlbOf(Bytes json, Bytes buffer) {
    constexpr size_t HeaderSize = 12;
    // The length is given because the chunk's type ends in a zero byte, which a plain C string
    // would lose.
    const Bytes chunks = Chunk("JSON", std::move(json), ' ') + Chunk({"BIN\0", 4}, std::move(buffer), '\0');
    // The total counts the header too: 5 bytes of JSON and 4 of buffer make chunks of 16 and 12,
    // and a file of 40.
    return "glTF" + Word(2) + Word(HeaderSize + chunks.size()) + chunks;
}

Bytes ToGlb(const Model& model) {
    return GlbWriter(model).File();
}

} // namespace VRK::Samples
