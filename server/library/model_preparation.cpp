#include "server/library/model_preparation.h"

#include <array>
#include <cstring>
#include <map>
#include <optional>
#include <span>

#include "platform/base/byte_reader.h"
#include "platform/base/error.h"
#include "platform/bundle/bundle_content.h"
#include "platform/math/rotation.h"
#include "platform/serial/json.h"
#include "platform/serial/record.h"
#include "server/library/model_outline.h"

namespace VRK::Serving {

namespace {

/// The samples reach from 2.6 to 3.1. A model within these is left at its own size.
constexpr float LeastReach = 2;
constexpr float MostReach = 4;
/// How far from the origin a model's middle may be, as a share of its reach. A sample whose parts move is a little off.
constexpr float MostOffset = 0.25f;

Bytes Number(std::uint32_t value) {
    return {reinterpret_cast<const char*>(&value), sizeof(value)};
}

Bytes ToGlb(Bytes json, std::string_view rest) {
    json.append(-json.size() % 4, ' ');
    const Bytes chunk = Number(json.size()) + "JSON" + json;
    return "glTF" + Number(2) + Number(12 + chunk.size() + rest.size()) + chunk + std::string(rest);
}

/// A file may leave out its scene, and then every node without a parent is a root.
Value& SceneOf(Value& document) {
    if (!document["nodes"].IsList() || document["nodes"].Items().empty()) throw Error("it has no nodes");
    if (!document["scenes"].IsList()) {
        std::vector<bool> isChild(document["nodes"].Items().size());
        for (const Value& node : document["nodes"].Items()) {
            if (!node["children"].IsList()) continue;
            for (const auto child : Decode<std::vector<std::size_t>>(node["children"])) isChild.at(child) = true;
        }
        std::vector<std::size_t> roots;
        for (std::size_t node = 0; node < isChild.size(); ++node) {
            if (!isChild[node]) roots.push_back(node);
        }
        Value scene = Value::Map();
        scene.Set("nodes", Encode(roots));
        Value scenes = Value::List();
        scenes.Items().push_back(std::move(scene));
        document.Set("scenes", std::move(scenes));
        document.Erase("scene");
    }
    const auto index = Decode<std::optional<std::size_t>>(document["scene"]).value_or(0);
    return document.Find("scenes")->Items().at(index);
}

Bounds WholeOf(const ModelOutline& outline) {
    if (outline.meshes.empty()) throw Error("it has nothing to show");
    Bounds whole = outline.meshes.front();
    for (const Bounds& mesh : outline.meshes) whole.Encapsulate(mesh);
    if (!std::isnormal(glm::length(whole.Size()))) throw Error("it has nothing to show");
    return whole;
}

/// A node's pose in its parent's space, from its matrix or from its translation, rotation and scale.
Matrix4 PoseOf(const Value& node) {
    if (node["matrix"].IsList()) {
        const auto matrix = Decode<std::vector<float>>(node["matrix"]);
        Matrix4 pose(1);
        if (matrix.size() == 16) std::ranges::copy(matrix, &pose[0][0]);
        return pose;
    }
    const auto rotation = Decode<std::optional<Vector4>>(node["rotation"]).value_or(Vector4(0, 0, 0, 1));
    return ComposeMatrix(Decode<std::optional<Vector3>>(node["translation"]).value_or(Vector3(0)),
                         {rotation.w, rotation.x, rotation.y, rotation.z},
                         Decode<std::optional<Vector3>>(node["scale"]).value_or(Vector3(1)));
}

/// The animated nodes of a file, and its binary chunk, which the keys of a moved part are added to. A node's keys are
/// in its parent's space: a part moved out from under groups that turned, scaled or moved it takes them into its new
/// parent's space, where its own pose went too, or the animation would put it back as if the groups were not there.
class Keys {
public:
    Keys(Value& document, std::string_view rest) : _document(document) {
        ByteReader reader(rest);
        if (rest.size() >= 8 && rest.substr(4, 4) == std::string_view("BIN\0", 4)) {
            const auto length = reader.Read<std::uint32_t>();
            reader.Take(4);
            _data = Bytes(reader.Take(length));
            _after = Bytes(reader.TakeAtMost(rest.size()));
        } else {
            _after = Bytes(rest);
        }
    }

    /// What follows the document in the file, the binary chunk with what was added to it.
    Bytes Rest() const {
        if (_data.empty()) return _after;
        return Number(_data.size()) + Bytes("BIN\0", 4) + _data + _after;
    }

    /// Gives the part `between`, the pose that the nodes above it gave it, in TRS and in each of its keys. False, with
    /// nothing changed, for a part that no animation moves, or where that cannot be done: a pose that stretches or
    /// mirrors, or keys that are not plain numbers in the file's one buffer.
    bool Carry(std::size_t part, const Matrix4& between) {
        std::vector<Value*> channels;
        for (Value& animation : Items("animations")) {
            if (!animation["channels"].IsList()) continue;
            for (Value& channel : animation.Find("channels")->Items()) {
                if (Decode<std::optional<std::size_t>>(channel["target"]["node"]) == part) channels.push_back(&channel);
            }
        }
        if (channels.empty() || _data.empty()) return false;
        const Vector3 axes[] = {Vector3(between[0]), Vector3(between[1]), Vector3(between[2])};
        const float scale = glm::length(axes[0]);
        if (!std::isnormal(scale) || glm::determinant(glm::mat3(between)) <= 0) return false;
        for (const Vector3& axis : axes) {
            if (std::abs(glm::length(axis) - scale) > 1e-4f * scale) return false;
        }
        if (std::abs(glm::dot(axes[0], axes[1])) + std::abs(glm::dot(axes[1], axes[2])) +
                std::abs(glm::dot(axes[0], axes[2])) >
            1e-4f * scale * scale)
            return false;
        const Quaternion turn = glm::normalize(glm::quat_cast(glm::mat3(between) / scale));
        const Vector3 shift(between[3]);
        for (const Value* channel : channels) {
            if (!Floats(SamplerOf(*channel)["output"])) return false;
        }

        for (Value* channel : channels) {
            const std::string path = (*channel)["target"]["path"].AsText();
            Value& animation = *AnimationOf(*channel);
            Value sampler = SamplerOf(*channel);
            const bool isCubic = sampler["interpolation"].GetKind() == Value::Kind::Text &&
                                 sampler["interpolation"].AsText() == "CUBICSPLINE";
            std::vector<float> values = *Floats(sampler["output"]);
            const std::size_t width = path == "rotation" ? 4 : 3;
            if (path != "translation" && path != "rotation" && path != "scale") continue;
            for (std::size_t at = 0; at + width <= values.size(); at += width) {
                // A cubic spline's keys come as tangent, value, tangent: tangents turn and scale, but do not move.
                const bool isValue = !isCubic || (at / width) % 3 == 1;
                float* value = &values[at];
                if (path == "rotation") {
                    const Quaternion turned = turn * Quaternion(value[3], value[0], value[1], value[2]);
                    std::ranges::copy(std::array{turned.x, turned.y, turned.z, turned.w}, value);
                } else {
                    const Vector3 key(value[0], value[1], value[2]);
                    const Vector3 moved =
                        path == "scale" ? scale * key : turn * (scale * key) + (isValue ? shift : Vector3());
                    std::ranges::copy(std::array{moved.x, moved.y, moved.z}, value);
                }
            }
            sampler.Set("output", Encode(AddFloats(values, width == 4 ? "VEC4" : "VEC3")));
            Value& samplers = *animation.Find("samplers");
            samplers.Items().push_back(std::move(sampler));
            channel->Set("sampler", Encode(samplers.Items().size() - 1));
        }

        Value& node = _document.Find("nodes")->Items().at(part);
        const Matrix4 pose = between * PoseOf(node);
        const auto rotation = Decode<std::optional<Vector4>>(node["rotation"]).value_or(Vector4(0, 0, 0, 1));
        const Quaternion turned = turn * Quaternion(rotation.w, rotation.x, rotation.y, rotation.z);
        const Vector3 own = Decode<std::optional<Vector3>>(node["scale"]).value_or(Vector3(1));
        node.Erase("matrix");
        node.Set("translation", Encode(std::vector{pose[3].x, pose[3].y, pose[3].z}));
        node.Set("rotation", Encode(std::vector{turned.x, turned.y, turned.z, turned.w}));
        node.Set("scale", Encode(std::vector{own.x * scale, own.y * scale, own.z * scale}));
        _document.Find("buffers")->Items().at(0).Set("byteLength", Encode(_data.size()));
        return true;
    }

private:
    std::span<Value> Items(std::string_view list) {
        Value* found = _document.Find(list);
        return found && found->IsList() ? std::span<Value>(found->Items()) : std::span<Value>();
    }

    const Value& At(std::string_view list, std::size_t index) {
        const std::span<Value> items = Items(list);
        if (index >= items.size()) throw Error("its {} have no {}", list, index);
        return items[index];
    }

    Value* AnimationOf(const Value& channel) {
        for (Value& animation : Items("animations")) {
            if (!animation["channels"].IsList()) continue;
            for (const Value& each : animation["channels"].Items()) {
                if (&each == &channel) return &animation;
            }
        }
        throw Error("a channel of no animation");
    }

    Value SamplerOf(const Value& channel) {
        return AnimationOf(channel)->Find("samplers")->Items().at(Decode<std::size_t>(channel["sampler"]));
    }

    /// The numbers of an accessor of plain floats in the binary chunk, packed or with a stride; none for another.
    std::optional<std::vector<float>> Floats(const Value& index) {
        const Value& accessor = At("accessors", Decode<std::size_t>(index));
        if (Decode<std::optional<int>>(accessor["componentType"]) != 5126 || accessor["sparse"].IsMap() ||
            accessor["bufferView"].GetKind() != Value::Kind::Number)
            return std::nullopt;
        const Value& view = At("bufferViews", Decode<std::size_t>(accessor["bufferView"]));
        if (Decode<std::optional<std::size_t>>(view["buffer"]).value_or(0) != 0) return std::nullopt;
        const std::string type = accessor["type"].AsText();
        const std::size_t width = type == "VEC4" ? 4 : type == "VEC3" ? 3 : 0;
        if (width == 0) return std::nullopt;
        const auto count = Decode<std::size_t>(accessor["count"]);
        const std::size_t stride = Decode<std::optional<std::size_t>>(view["byteStride"]).value_or(width * 4);
        const std::size_t start = Decode<std::optional<std::size_t>>(view["byteOffset"]).value_or(0) +
                                  Decode<std::optional<std::size_t>>(accessor["byteOffset"]).value_or(0);
        if (count > 0 && start + (count - 1) * stride + width * 4 > _data.size()) return std::nullopt;
        std::vector<float> values(count * width);
        for (std::size_t element = 0; element < count; ++element)
            std::memcpy(&values[element * width], _data.data() + start + element * stride, width * 4);
        return values;
    }

    /// A new accessor of these numbers, at the end of the binary chunk.
    std::size_t AddFloats(const std::vector<float>& values, const char* type) {
        _data.append(-_data.size() % 4, '\0');
        Value view = Value::Map();
        view.Set("buffer", Encode(0));
        view.Set("byteOffset", Encode(_data.size()));
        view.Set("byteLength", Encode(values.size() * 4));
        _data.append(reinterpret_cast<const char*>(values.data()), values.size() * 4);
        std::vector<Value>& views = _document.Find("bufferViews")->Items();
        views.push_back(std::move(view));
        Value accessor = Value::Map();
        accessor.Set("bufferView", Encode(views.size() - 1));
        accessor.Set("componentType", Encode(5126));
        accessor.Set("count", Encode(values.size() / (std::string_view(type) == "VEC4" ? 4 : 3)));
        accessor.Set("type", Value::Text(type));
        std::vector<Value>& accessors = _document.Find("accessors")->Items();
        accessors.push_back(std::move(accessor));
        return accessors.size() - 1;
    }

    Value& _document;
    Bytes _data;
    Bytes _after;
};

/// The nodes of a file with what each one's parent is, for moving parts about the tree.
class Tree {
public:
    Tree(Value& document, Value& scene, Keys& keys)
        : _nodes(document.Find("nodes")->Items()), _scene(scene), _keys(keys) {
        for (std::size_t node = 0; node < _nodes.size(); ++node) {
            if (_nodes[node]["name"].GetKind() == Value::Kind::Text)
                _byName.try_emplace(_nodes[node]["name"].AsText(), node);
            if (!_nodes[node]["children"].IsList()) continue;
            for (const auto child : Decode<std::vector<std::size_t>>(_nodes[node]["children"])) _parentOf[child] = node;
        }
    }

    std::vector<Value>& Nodes() { return _nodes; }

    std::optional<std::size_t> Named(const std::string& name) const {
        const auto found = _byName.find(name);
        return found == _byName.end() ? std::nullopt : std::optional(found->second);
    }

    /// None for a root, whose list is the scene's.
    std::optional<std::size_t> ParentOf(std::size_t node) const {
        const auto found = _parentOf.find(node);
        return found == _parentOf.end() ? std::nullopt : std::optional(found->second);
    }

    Value& ChildrenOf(std::optional<std::size_t> parent) {
        if (!parent) return *_scene.Find("nodes");
        if (!_nodes[*parent]["children"].IsList()) return _nodes[*parent].Set("children", Value::List());
        return *_nodes[*parent].Find("children");
    }

    /// The named nodes that lie below `top`, in the order named and each once, but for those below another of them,
    /// which go with that one: moved on its own, it would take the other under itself, and the nodes would form a
    /// cycle.
    std::vector<std::size_t> Outermost(const std::vector<std::string>& names, std::optional<std::size_t> top) const {
        std::vector<std::size_t> named;
        for (const std::string& name : names) {
            if (const auto node = Named(name); node && node != top) named.push_back(*node);
        }
        const auto isBelowAnother = [&](std::size_t part) {
            for (auto above = ParentOf(part); above; above = ParentOf(*above)) {
                if (std::ranges::count(named, *above) > 0) return true;
            }
            return false;
        };
        std::vector<std::size_t> parts;
        for (const std::size_t part : named) {
            if (!isBelowAnother(part) && std::ranges::count(parts, part) == 0) parts.push_back(part);
        }
        return parts;
    }

    /// Moves a part from its parent to `parent`, which stands right under `top` or is `top`, keeping its place in the
    /// world: what the nodes between `top` and the part did to it, the part now does itself.
    void Move(std::size_t part, std::optional<std::size_t> top, std::optional<std::size_t> parent) {
        Matrix4 between(1);
        for (auto above = ParentOf(part); above && above != top; above = ParentOf(*above)) {
            between = PoseOf(_nodes[*above]) * between;
        }
        if (between != Matrix4(1) && !_keys.Carry(part, between)) {
            const Matrix4 pose = between * PoseOf(_nodes[part]);
            for (const char* key : {"translation", "rotation", "scale"}) _nodes[part].Erase(key);
            _nodes[part].Set("matrix", Encode(std::vector<float>(&pose[0][0], &pose[0][0] + 16)));
        }
        auto siblings = Decode<std::vector<std::size_t>>(ChildrenOf(ParentOf(part)));
        std::erase(siblings, part);
        ChildrenOf(ParentOf(part)) = Encode(siblings);
        if (parent) {
            _parentOf[part] = *parent;
        } else {
            _parentOf.erase(part);
        }
    }

    void Append(std::optional<std::size_t> parent, std::size_t child) {
        auto children = Decode<std::vector<std::size_t>>(ChildrenOf(parent));
        children.push_back(child);
        ChildrenOf(parent) = Encode(children);
        if (parent) _parentOf[child] = *parent;
    }

private:
    std::vector<Value>& _nodes;
    Value& _scene;
    Keys& _keys;
    std::map<std::string, std::size_t> _byName;
    std::map<std::size_t, std::size_t> _parentOf;
};

/// Puts the parts of each layer under a new node of the layer's name, which stands right under `home`, the model's one
/// root, or, without one, beside its roots, which are then gathered under a new root: a layered model holds its layers
/// right under its root and their parts right below them, wherever its maker had put them. A part keeps its place in
/// the world. Returns how many layers found a part.
std::size_t GatherLayers(Value& document, Value& scene, Keys& keys, const std::vector<ModelLayer>& layers,
                         std::optional<std::size_t> home) {
    Tree tree(document, scene, keys);
    std::size_t gathered = 0;
    for (const ModelLayer& layer : layers) {
        const std::vector<std::size_t> parts = tree.Outermost(layer.parts, home);
        if (parts.empty()) continue;
        const std::size_t index = tree.Nodes().size();
        for (const std::size_t part : parts) tree.Move(part, home, index);
        tree.Append(home, index);
        Value node = Value::Map();
        node.Set("name", Value::Text(layer.name));
        node.Set("children", Encode(parts));
        tree.Nodes().push_back(std::move(node));
        ++gathered;
    }
    return gathered;
}

/// The labelled parts that lie deeper than right under `root`, where the modules look for them.
std::vector<std::size_t> DeepParts(Value& document, Value& scene, Keys& keys, const std::vector<std::string>& parts,
                                   std::optional<std::size_t> root) {
    const bool isNew = root && *root >= document["nodes"].Items().size();
    const Tree tree(document, scene, keys);
    std::vector<std::size_t> deep;
    for (const std::size_t part : tree.Outermost(parts, root)) {
        // A new root holds the file's own roots.
        const bool isRightUnder = tree.ParentOf(part) == root || (isNew && !tree.ParentOf(part));
        if (!isRightUnder) deep.push_back(part);
    }
    return deep;
}

/// Puts each of them right under the root, keeping its place in the world.
void LiftParts(Value& document, Value& scene, Keys& keys, const std::vector<std::size_t>& parts, std::size_t root) {
    Tree tree(document, scene, keys);
    for (const std::size_t part : parts) {
        tree.Move(part, root, root);
        tree.Append(root, part);
    }
}

} // namespace

std::vector<std::string> PrepareModel(const Path& model, const Path& prepared, const std::string& rootName,
                                      const std::vector<ModelLayer>& layers, const std::vector<std::string>& parts) {
    const Bytes file = ReadFile(model);
    // A small file may ask for more nodes or draws than the viewer shows, which preparing it and drawing its picture
    // would spend minutes on.
    BundleContent::CheckDemand(file);
    const GlbChunks chunks = GlbChunks::Of(file);
    Value document = ParseJson(chunks.json);
    Value& scene = SceneOf(document);
    Keys keys(document, chunks.rest);
    const auto roots = Decode<std::vector<std::size_t>>(scene["nodes"]);

    const Bounds whole = WholeOf(ModelOutline::Of(document));
    const float reach = std::max({whole.Extents().x, whole.Extents().y, whole.Extents().z});
    const float scale = reach < LeastReach || reach > MostReach ? ModelReach / reach : 1;
    const bool isOffCentre = glm::length(whole.Center()) > MostOffset * reach;
    // The outline is in the viewer's space, whose Z runs the other way.
    const Vector3 centre = whole.Center() * Vector3(1, 1, -1);

    std::vector<std::string> changes;
    if (roots.size() > 1) changes.push_back(fmt::format("gathered its {} roots under one", roots.size()));
    if (isOffCentre) {
        changes.push_back(
            fmt::format("moved its middle from ({:.3g}, {:.3g}, {:.3g}) to the origin", centre.x, centre.y, centre.z));
    }
    if (scale != 1)
        changes.push_back(fmt::format("scaled it by {:.3g}, to reach {} from its middle", scale, ModelReach));
    if (!layers.empty()) changes.push_back(fmt::format("gathered its parts into {} layers", layers.size()));
    const bool isWrapped = roots.size() > 1 || isOffCentre || scale != 1;
    // Under a new root the file's own roots are a level down, and no part is right under it yet.
    const std::optional<std::size_t> finalRoot =
        isWrapped ? std::optional(document["nodes"].Items().size()) : std::optional(roots.front());
    const std::vector<std::size_t> deep =
        layers.empty() ? DeepParts(document, scene, keys, parts, finalRoot) : std::vector<std::size_t>();
    if (!deep.empty()) changes.push_back(fmt::format("put {} of its labelled parts right under its root", deep.size()));
    if (changes.empty() || std::filesystem::exists(prepared)) return changes;

    // Layers alone need no new root. Under a new one, they stand beside the file's own roots, so that the new root
    // holds them right below itself.
    GatherLayers(document, scene, keys, layers, isWrapped ? std::nullopt : std::optional(roots.front()));
    if (!isWrapped) {
        LiftParts(document, scene, keys, deep, roots.front());
        WriteFileAtomically(prepared, ToGlb(ToJson(document), keys.Rest()));
        return changes;
    }

    const Vector3 move = isOffCentre ? -centre * scale : Vector3();
    Value root = Value::Map();
    root.Set("name", Value::Text(rootName));
    root.Set("children", scene["nodes"]);
    root.Set("translation", Encode(std::vector{move.x, move.y, move.z}));
    root.Set("scale", Encode(std::vector{scale, scale, scale}));

    std::vector<Value>& nodes = document.Find("nodes")->Items();
    scene.Set("nodes", Encode(std::vector{nodes.size()}));
    nodes.push_back(std::move(root));
    LiftParts(document, scene, keys, deep, *finalRoot);
    WriteFileAtomically(prepared, ToGlb(ToJson(document), keys.Rest()));
    return changes;
}

std::set<std::string> PartsUnderRoot(const Path& model) {
    const Bytes file = ReadFile(model);
    Value document = ParseJson(GlbChunks::Of(file).json);
    Value& scene = SceneOf(document);
    const std::vector<Value>& nodes = document["nodes"].Items();
    std::set<std::string> parts;
    for (const auto root : Decode<std::vector<std::size_t>>(scene["nodes"])) {
        if (!nodes.at(root)["children"].IsList()) continue;
        for (const auto child : Decode<std::vector<std::size_t>>(nodes.at(root)["children"])) {
            if (nodes.at(child)["name"].GetKind() == Value::Kind::Text) parts.insert(nodes.at(child)["name"].AsText());
        }
    }
    return parts;
}

} // namespace VRK::Serving
