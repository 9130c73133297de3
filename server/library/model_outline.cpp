/*
 * Works out boxes around a model's meshes and named nodes from the JSON of a .glb file, without
 * decoding vertices. GlbChunks cuts the file into views, the JSON is parsed, and a single-use
 * Surveyor walks down from the scene's roots, multiplying poses as it goes. On the way back up,
 * each node merges the boxes its subtree added to the shared outline into the entry of its name.
 */
#include "server/library/model_outline.h"

#include <set>

#include "platform/base/byte_reader.h"
#include "platform/serial/json.h"
#include "platform/serial/record.h"

namespace VRK::Serving {

namespace {

struct Node {
    std::string name;
    std::optional<std::size_t> mesh;
    std::vector<std::size_t> children;
    std::vector<float> matrix;
    Vector3 translation;
    Vector4 rotation{0, 0, 0, 1};
    Vector3 scale{1};

    Matrix4 Pose() const {
        Matrix4 pose = ComposeMatrix(translation, {rotation.w, rotation.x, rotation.y, rotation.z}, scale);
        // A matrix of 16 numbers replaces the composed pose entirely; both sides run column by
        // column, so it is copied as it stands.
        if (matrix.size() == 16) std::ranges::copy(matrix, &pose[0][0]);
        return pose;
    }

    VRK_RECORD(Node, (), name, mesh, children, matrix, translation, rotation, scale)
};

class Surveyor {
public:
    explicit Surveyor(const Value& document) : _document(document) {}

    ModelOutline Survey() && {
        const Matrix4 toLeftHanded = ComposeMatrix({}, {}, {1, 1, -1});
        const auto scene = Decode<std::optional<std::size_t>>(_document["scene"]).value_or(0);
        for (const Value& root : At("scenes", scene)["nodes"].Items())
            Visit(Decode<std::size_t>(root), toLeftHanded, 0);
        return std::move(_outline);
    }

private:
    static constexpr int MaxDepth = 100;

    const Value& At(std::string_view list, std::size_t index) const { return _document[list].Items().at(index); }

    void Visit(std::size_t index, const Matrix4& parentPose, int depth) {
        // A node met twice, through a cycle or a second parent, throws here; the depth limit
        // bounds the recursion.
        if (depth > MaxDepth || !_visited.insert(index).second) throw Error("its nodes are no tree");
        const auto node = Decode<Node>(At("nodes", index));
        const Matrix4 pose = parentPose * node.Pose();

        // Boxes are only appended, so with 3 present and 2 added below, entries 3 and 4 are this
        // subtree's.
        const std::size_t first = _outline.meshes.size();
        if (node.mesh) AddMesh(At("meshes", *node.mesh), pose);
        for (const std::size_t child : node.children) Visit(child, pose, depth + 1);
        for (const Bounds& mesh : std::span(_outline.meshes).subspan(first)) {
            // An existing entry survives emplace, so nodes that share a name share one box around
            // them all.
            _outline.parts.emplace(node.name, mesh).first->second.Encapsulate(mesh);
        }
    }

    void AddMesh(const Value& mesh, const Matrix4& pose) {
        for (const Value& primitive : mesh["primitives"].Items()) {
            const Value& positions = At("accessors", Decode<std::size_t>(primitive["attributes"]["POSITION"]));
            const Bounds box{Decode<Vector3>(positions["min"]), Decode<Vector3>(positions["max"])};
            _outline.meshes.push_back(box.Transformed(pose));
        }
    }

    const Value& _document;
    std::set<std::size_t> _visited;
    ModelOutline _outline;
};

} // namespace

GlbChunks GlbChunks::Of(std::string_view file) {
    ByteReader reader(file);
    if (!reader.Take(12).starts_with("glTF")) throw Error("it is not a .glb file");

    const auto length = reader.Read<std::uint32_t>();
    if (reader.Take(4) != "JSON") throw Error("it has no document");
    const std::string_view json = reader.Take(length);
    return {json, reader.TakeAtMost(file.size())};
}

ModelOutline ModelOutline::Of(const Path& model) {
    // The chunks are views into the bytes read, a temporary that lives until this statement ends,
    // past the parsing.
    return Of(ParseJson(GlbChunks::Of(ReadFile(model)).json));
}

ModelOutline ModelOutline::Of(const Value& document) {
    return Surveyor(document).Survey();
}

} // namespace VRK::Serving
