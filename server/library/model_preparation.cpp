#include "server/library/model_preparation.h"

#include "platform/base/error.h"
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

} // namespace

std::vector<std::string> PrepareModel(const Path& model, const Path& prepared, const std::string& rootName) {
    const Bytes file = ReadFile(model);
    const GlbChunks chunks = GlbChunks::Of(file);
    Value document = ParseJson(chunks.json);
    Value& scene = SceneOf(document);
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
    if (changes.empty() || std::filesystem::exists(prepared)) return changes;

    const Vector3 move = isOffCentre ? -centre * scale : Vector3();
    Value root = Value::Map();
    root.Set("name", Value::Text(rootName));
    root.Set("children", Encode(roots));
    root.Set("translation", Encode(std::vector{move.x, move.y, move.z}));
    root.Set("scale", Encode(std::vector{scale, scale, scale}));

    std::vector<Value>& nodes = document.Find("nodes")->Items();
    scene.Set("nodes", Encode(std::vector{nodes.size()}));
    nodes.push_back(std::move(root));
    WriteFileAtomically(prepared, ToGlb(ToJson(document), chunks.rest));
    return changes;
}

} // namespace VRK::Serving
