#pragma once

#include <cstring>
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

/// A model of the samples, which are made as the viewer shows them, as a real exporter would leave it: in metres, a
/// metre and a half off the origin, and its parts three groups down, under one root of the exporter's own ("Scene").
/// Nodes named in `renamed` take the names given there, as exporters that name parts at length do.
inline Bytes AsExported(const Bytes& model, const std::map<std::string, std::string>& renamed = {}) {
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        std::memcpy(&value, model.data() + at, sizeof(value));
        return std::size_t{value};
    };
    // The header, then the document's chunk, then the buffer's, which is kept as it is.
    const std::size_t length = number(12);
    Value document = ParseJson(model.substr(20, length));
    std::vector<Value>& nodes = document.Find("nodes")->Items();
    for (Value& node : nodes) {
        const Value* name = node.Find("name");
        if (!name) continue;
        if (const auto to = renamed.find(name->AsText()); to != renamed.end())
            node.Set("name", Value::Text(to->second));
    }
    Value& scene = document.Find("scenes")->Items().at(0);
    Value children = scene["nodes"];
    for (const char* group : {"Inner group", "Group", "Scene"}) {
        Value node = Value::Map();
        node.Set("name", Value::Text(group));
        node.Set("children", std::move(children));
        if (std::string_view(group) == "Scene") {
            node.Set("scale", ParseJson("[0.01, 0.01, 0.01]"));
            node.Set("translation", ParseJson("[1.2, 0.9, -0.4]"));
        }
        children = ParseJson(fmt::format("[{}]", nodes.size()));
        nodes.push_back(std::move(node));
    }
    scene.Set("nodes", std::move(children));
    Bytes json = ToJson(document);
    json.append(-json.size() % 4, ' ');
    const std::string_view rest = std::string_view(model).substr(20 + length);
    const auto packed = [](std::size_t value) { return Packed({static_cast<std::uint32_t>(value)}); };
    return "glTF" + packed(2) + packed(12 + 8 + json.size() + rest.size()) + packed(json.size()) + "JSON" + json +
           std::string(rest);
}

/// The exported model's capsule alone, its one primitive listed `times` times over, as a broken exporter left one: a
/// small file that asks for that many draws of the same triangle.
inline Bytes RepeatedPrimitiveModel(int times = 20'000) {
    std::string primitives;
    for (int i = 0; i < times; ++i) primitives += R"({"attributes": {"POSITION": 0}, "material": 0},)";
    primitives.pop_back();
    return ExportedModel(R"({"materials": [{"name": "Bone"}], "meshes": [{"primitives": [)" + primitives + R"(]}],
                             "nodes": [{"name": "Capsule", "mesh": 0}], "scenes": [{"nodes": [0]}]})");
}

} // namespace VRK::Testing
