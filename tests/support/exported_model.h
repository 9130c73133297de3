#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <map>

#include "platform/serial/json.h"
#include "support/glb.h"

namespace VRK::Testing {

/// A model as real exporters leave one: in metres, a quarter of a metre off the origin, and under two roots of the
/// scene, "Capsule" and "Hilum", each a triangle facing glTF's front. Other JSON is merged over its own.
inline Bytes ExportedModel(std::string_view changes = "{}") {
    const Bytes buffer = Packed<float>({0.04f, 0.18f, -0.14f, 0.11f, 0.18f, -0.14f, 0.07f, 0.30f, -0.06f}) +
                         Packed<float>({0.08f, 0.22f, -0.10f, 0.10f, 0.22f, -0.10f, 0.09f, 0.25f, -0.09f});
    Value document = ParseJson(R"({
        "asset": {"version": "2.0"},
        "buffers": [{"byteLength": 72}],
        "bufferViews": [{"buffer": 0, "byteLength": 72}],
        "accessors": [
            {"bufferView": 0, "type": "VEC3", "componentType": 5126, "count": 3,
             "min": [0.04, 0.18, -0.14], "max": [0.11, 0.30, -0.06]},
            {"bufferView": 0, "byteOffset": 36, "type": "VEC3", "componentType": 5126, "count": 3,
             "min": [0.08, 0.22, -0.10], "max": [0.10, 0.25, -0.09]}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]},
                   {"primitives": [{"attributes": {"POSITION": 1}}]}],
        "nodes": [{"name": "Capsule", "mesh": 0}, {"name": "Hilum", "mesh": 1}],
        "scenes": [{"nodes": [0, 1]}]})");
    document.Merge(ParseJson(changes));
    return MakeGlb(ToJson(document), buffer);
}

/// A binary glTF file whose document `change` rewrites; its buffer is kept as it is.
inline Bytes WithDocument(const Bytes& model, const std::function<void(Value&)>& change) {
    std::uint32_t length = 0;
    std::memcpy(&length, model.data() + 12, sizeof(length));
    // The header, then the document's chunk, then the buffer's.
    Value document = ParseJson(model.substr(20, length));
    change(document);
    Bytes json = ToJson(document);
    json.append(-json.size() % 4, ' ');
    const std::string_view rest = std::string_view(model).substr(20 + length);
    const auto packed = [](std::size_t value) { return Packed({static_cast<std::uint32_t>(value)}); };
    return "glTF" + packed(2) + packed(12 + 8 + json.size() + rest.size()) + packed(json.size()) + "JSON" + json +
           std::string(rest);
}

/// A model of the samples, which are made as the viewer shows them, as a real exporter would leave it: in metres, a
/// metre and a half off the origin, and its parts three groups down, under one root of the exporter's own ("Scene").
/// Nodes named in `renamed` take the names given there, as exporters that name parts at length do. With several
/// `roots`, the parts are dealt out in turn among that many such roots ("Scene", "Scene.001", ...), each with the same
/// groups and place, as exporters that keep each object's own root leave them.
inline Bytes AsExported(const Bytes& model, const std::map<std::string, std::string>& renamed = {}, int roots = 1) {
    return WithDocument(model, [&](Value& document) {
        std::vector<Value>& nodes = document.Find("nodes")->Items();
        for (Value& node : nodes) {
            const Value* name = node.Find("name");
            if (!name) continue;
            if (const auto to = renamed.find(name->AsText()); to != renamed.end())
                node.Set("name", Value::Text(to->second));
        }
        Value& scene = document.Find("scenes")->Items().at(0);
        // The samples' one root, copied for each further root, which takes a share of its children.
        const std::size_t root = scene["nodes"].Items().at(0).AsInteger();
        std::vector<std::size_t> tops = {root};
        const std::vector<Value> parts = nodes.at(root)["children"].Items();
        for (int k = 1; k < roots; ++k) {
            Value copy = nodes.at(root);
            copy.Set("name", Value::Text(fmt::format("{}.{:03}", copy["name"].AsText(), k)));
            nodes.push_back(std::move(copy));
            tops.push_back(nodes.size() - 1);
        }
        for (const std::size_t top : tops) nodes.at(top).Set("children", Value::List());
        for (std::size_t i = 0; i < parts.size(); ++i)
            nodes.at(tops[i % tops.size()]).Find("children")->Items().push_back(parts[i]);
        Value chosen = Value::List();
        for (std::size_t k = 0; k < tops.size(); ++k) {
            std::size_t child = tops[k];
            for (const char* group : {"Inner group", "Group", "Scene"}) {
                Value node = Value::Map();
                node.Set("name", Value::Text(k == 0 ? std::string(group) : fmt::format("{}.{:03}", group, k)));
                node.Set("children", ParseJson(fmt::format("[{}]", child)));
                if (std::string_view(group) == "Scene") {
                    node.Set("scale", ParseJson("[0.01, 0.01, 0.01]"));
                    node.Set("translation", ParseJson("[1.2, 0.9, -0.4]"));
                }
                nodes.push_back(std::move(node));
                child = nodes.size() - 1;
            }
            chosen.Items().push_back(ParseJson(std::to_string(child)));
        }
        scene.Set("nodes", std::move(chosen));
    });
}

/// The same model with the picture of each material that has one laid on again as its normal, occlusion and
/// metallic-roughness maps, each a picture of its own in the file, as exporters of surfaces painted in full leave them.
inline Bytes WithMaterialMaps(const Bytes& model) {
    return WithDocument(model, [](Value& document) {
        std::vector<Value>& images = document.Find("images")->Items();
        std::vector<Value>& textures = document.Find("textures")->Items();
        for (Value& material : document.Find("materials")->Items()) {
            const Value& base = material["pbrMetallicRoughness"]["baseColorTexture"];
            if (base.IsNull()) continue;
            const Value picture = images.at(textures.at(base["index"].AsInteger())["source"].AsInteger());
            const auto another = [&] {
                images.push_back(picture);
                textures.push_back(ParseJson(fmt::format(R"({{"source": {}}})", images.size() - 1)));
                return ParseJson(fmt::format(R"({{"index": {}}})", textures.size() - 1));
            };
            material.Set("normalTexture", another());
            material.Set("occlusionTexture", another());
            material.Find("pbrMetallicRoughness")->Set("metallicRoughnessTexture", another());
        }
    });
}

/// The exported model's capsule alone under a root "Larynx", its one primitive listed `times` times over, as a broken
/// exporter left one: a small file that asks for that many draws of the same triangle.
inline Bytes RepeatedPrimitiveModel(int times = 20'000) {
    std::string primitives;
    for (int i = 0; i < times; ++i) primitives += R"({"attributes": {"POSITION": 0}, "material": 0},)";
    primitives.pop_back();
    return ExportedModel(R"({"materials": [{"name": "Bone"}], "meshes": [{"primitives": [)" + primitives + R"(]}],
                             "nodes": [{"name": "Larynx", "children": [1]}, {"name": "Capsule", "mesh": 0}],
                             "scenes": [{"nodes": [0]}]})");
}

/// A closed box about a centre, as the 36 corners of its 12 triangles, each facing out.
inline std::vector<float> BoxCorners(std::array<float, 3> centre, float half) {
    std::vector<float> corners;
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (const float side : {-1.0f, 1.0f}) {
            const auto corner = [&](float along, float across) {
                std::array<float, 3> point = centre;
                point[axis] += side * half;
                point[u] += along * half;
                point[v] += across * half;
                corners.insert(corners.end(), point.begin(), point.end());
            };
            // Counter-clockwise seen from outside: from the positive side in the order u, v; the other way round
            // from the negative side.
            const std::array<std::pair<float, float>, 6> quad =
                side > 0
                    ? std::array<std::pair<float, float>, 6>{{{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}}}
                    : std::array<std::pair<float, float>, 6>{{{-1, -1}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}, {1, 1}}};
            for (const auto& [along, across] : quad) corner(along, across);
        }
    }
    return corners;
}

/// An organ as exporters of anatomy leave one, in metres, off the origin and under two roots: in "Scene", a
/// "Capsule" box that wholly covers a smaller "Cortex"; in "Scene.001", a "Sheath" that no label names over a
/// "Medulla". Each part is a mesh of its own.
inline Bytes NestedPartsModel() {
    const std::pair<const char*, std::vector<float>> parts[] = {
        {"Capsule", BoxCorners({0.30f, 0.20f, -0.10f}, 0.06f)},
        {"Cortex", BoxCorners({0.30f, 0.20f, -0.10f}, 0.03f)},
        {"Sheath", BoxCorners({0.46f, 0.20f, -0.10f}, 0.05f)},
        {"Medulla", BoxCorners({0.46f, 0.20f, -0.10f}, 0.025f)},
    };
    Bytes buffer;
    std::string accessors, meshes, nodes;
    for (std::size_t index = 0; index < std::size(parts); ++index) {
        const auto& [name, corners] = parts[index];
        std::array<float, 3> low{corners[0], corners[1], corners[2]}, high = low;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            low[i % 3] = std::min(low[i % 3], corners[i]);
            high[i % 3] = std::max(high[i % 3], corners[i]);
        }
        accessors += fmt::format(R"({{"bufferView": 0, "byteOffset": {}, "type": "VEC3", "componentType": 5126,
                                     "count": {}, "min": [{}, {}, {}], "max": [{}, {}, {}]}},)",
                                 buffer.size(), corners.size() / 3, low[0], low[1], low[2], high[0], high[1], high[2]);
        meshes += fmt::format(R"({{"primitives": [{{"attributes": {{"POSITION": {}}}}}]}},)", index);
        nodes += fmt::format(R"({{"name": "{}", "mesh": {}}},)", name, index);
        buffer += Bytes(reinterpret_cast<const char*>(corners.data()), corners.size() * sizeof(float));
    }
    const Value document = ParseJson(fmt::format(
        R"({{"asset": {{"version": "2.0"}}, "buffers": [{{"byteLength": {0}}}],
             "bufferViews": [{{"buffer": 0, "byteLength": {0}}}], "accessors": [{1}], "meshes": [{2}],
             "nodes": [{3}{{"name": "Scene", "children": [0, 1]}}, {{"name": "Scene.001", "children": [2, 3]}}],
             "scenes": [{{"nodes": [4, 5]}}]}})",
        buffer.size(), accessors.substr(0, accessors.size() - 1), meshes.substr(0, meshes.size() - 1), nodes));
    return MakeGlb(ToJson(document), buffer);
}

} // namespace VRK::Testing
