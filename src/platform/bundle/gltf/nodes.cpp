/*
 * Turns the places of a hierarchy into bundle nodes in the same order, so that a place's number is
 * also its node's index and can stand for parents and bones. ImportNodes walks the places, and one
 * NodeImporter gives each its pose, text, and mesh or sprite. That importer serves the whole
 * model, so its caches are shared and its allowances for draws, triangles and letters add up over
 * the nodes. The source's meshes must be decoded before the first Import, which reads their
 * vertices through the accessors that decoding adds.
 */
#include "platform/bundle/gltf/nodes.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "platform/bundle/gltf/accessors.h"
#include "platform/bundle/gltf/materials.h"
#include "platform/bundle/gltf/meshes.h"
#include "platform/bundle/gltf/space.h"

namespace VRK::Gltf {

namespace {

void CheckPose(const Matrix4& matrix) {
    for (int column = 0; column < 4; ++column) {
        if (!std::ranges::all_of(std::span(&matrix[column].x, 4), IsReasonable)) {
            throw Error("A node is absurdly large or far away");
        }
    }
}

// Splits a matrix into position, scale and rotation: the axes' lengths are the scale and their
// directions the rotation. A shear has no place in these three and is lost.
void SetPose(BundleNode& node, const Matrix4& matrix) {
    CheckPose(matrix);
    const glm::mat3 axes(matrix);
    node.position = matrix[3];
    node.scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    // Lengths cannot show a mirroring, but a negative determinant does, and x carries the sign for
    // whichever axis was flipped. A matrix that flips y alone becomes a scale of (-1, 1, 1) with
    // half a turn about z, which comes to the same.
    if (glm::determinant(axes) < 0) node.scale.x = -node.scale.x;

    // An axis that is scaled to nothing takes its direction from the other two.
    const Vector3 right = Normalized(axes[0]), up = Normalized(axes[1]), forward = Normalized(axes[2]);
    node.rotation = LookRotation(node.scale.z == 0 ? glm::cross(right, up) : forward,
                                 node.scale.y == 0 ? glm::cross(forward, right) : up);
}

// A matrix wins over separate translation, rotation and scale. The separate values are not checked
// here; ImportNodes checks the world pose that they lead to.
void SetPose(BundleNode& node, const Node& record) {
    if (record.matrix) {
        // make_mat4 reads 16 numbers from a bare pointer, so the length has to be checked first.
        if (record.matrix->size() != 16) throw Error("A node's matrix does not have 16 numbers");
        return SetPose(node, ToOurSpace(glm::make_mat4(record.matrix->data())));
    }
    const Vector4 rotation = RotationToOurSpace(record.rotation);
    node.position = ToOurSpace(record.translation);
    // The vector keeps w last, while the quaternion's constructor takes it first. Normalizing
    // allows for a rotation that is not quite of unit length.
    node.rotation = glm::normalize(Quaternion(rotation.w, rotation.x, rotation.y, rotation.z));
    node.scale = record.scale;
}

BundleText ReadText(const Value& label) {
    BundleText text{.text = ExtraText(label, "text"),
                    .color = Color::Parse(ExtraText(label, "color")).value_or(Color::White)};
    // A size that is not a number leaves the default, and others are held within range: 5000
    // becomes 1000.
    if (label["size"].GetKind() == Value::Kind::Number) text.size = Clamp(Decode<float>(label["size"]), 0.001f, 1000);

    const std::string align = ExtraText(label, "align");
    // Any other word, or none, leaves the text's default alignment.
    if (align == "left") text.align = HorizontalAlign::Left;
    if (align == "right") text.align = HorizontalAlign::Right;
    return text;
}

class NodeImporter {
public:
    NodeImporter(Source& source, const Hierarchy& hierarchy, BundlePictures pictures)
        : _source(source), _hierarchy(hierarchy), _materials(source, pictures) {}

    /// Makes the materials of the places' meshes, in the order of their meshes.
    void MakeMaterials() {
        for (const Hierarchy::Place& place : _hierarchy.Places()) {
            const std::optional<Index> mesh = place.node ? _source->nodes[*place.node].mesh : std::nullopt;
            if (!mesh) continue;
            for (const Primitive& primitive : At(_source->meshes, *mesh, "mesh").primitives) {
                // Uses the same test as MeshBuilder, so pictures are not decoded for primitives
                // that cannot be shown. Import later gets these same materials from the cache.
                if (IsSurface(primitive)) _materials.Get(primitive.material);
            }
        }
    }

    BundleNode Import(Index index) {
        const Node& record = _source->nodes[index];
        BundleNode node{.name = record.name.empty() ? fmt::format("Node {}", index) : CheckedName(record.name),
                        .tag = ExtraText(record.extras, "tag")};
        SetPose(node, record);

        const Value& active = record.extras["active"];
        // Just a true or false counts; a number or a text leaves the node's default.
        if (active.GetKind() == Value::Kind::Bool) node.isActive = active.AsBool();

        // A label costs one draw and its length in bytes, so a letter outside ASCII counts more
        // than once.
        if (const Value& label = record.extras["label"]; label.IsMap()) {
            node.text = ReadText(label);
            _draws.Spend(1);
            _letters.Spend(node.text->text.size());
        }

        const Value& sprite = record.extras["sprite"];
        // A node that has a mesh ignores its sprite. Sprites share one square and differ in their
        // materials.
        if (record.mesh) {
            AddMesh(node, record);
        } else if (sprite.GetKind() == Value::Kind::Number) {
            node.mesh = _square;
            node.materials = {_materials.MakeSprite(Decode<Index>(sprite))};
        }
        return node;
    }

private:
    void AddMesh(BundleNode& node, const Node& record) {
        const auto& [mesh, materials] = _meshes.Get(*record.mesh, record.skin);
        if (!mesh) return;
        // Charged for each node, even when several share one mesh, as it is drawn once for each of
        // them.
        _draws.Spend(materials.size());
        _triangles.Spend(mesh->Data().indices.size() / 3);

        node.mesh = mesh;
        for (const auto& material : materials) node.materials.push_back(_materials.Get(material));
        // Bind poses exist only when Get was given a skin, so the skin's index is certain to be
        // there.
        if (!mesh->Data().bindPoses.empty()) AddBones(node, _source->skins[*record.skin]);
    }

    void AddBones(BundleNode& node, const Skin& skin) {
        // Each skinned object keeps its own pose, and its own posed copy of the mesh.
        constexpr std::size_t BytesOfPosedVertex = 80;
        // With 64-byte matrices, a skin of 20 joints on 1,000 vertices costs 1,280 + 80,000 =
        // 81,280 bytes for each node that shows it.
        _source.Memory().Spend(skin.joints.size() * sizeof(Matrix4) +
                               node.mesh->Data().positions.size() * BytesOfPosedVertex);

        // The bones keep the skin's order, which the vertices' bone numbers and the bind poses
        // follow too.
        for (const Index joint : skin.joints) {
            const auto place = _hierarchy.PlaceOf(joint);
            if (!place) throw Error("Joint {} is not in the scene", joint);
            node.bones.push_back(*place);
        }
    }

    Source& _source;
    const Hierarchy& _hierarchy;
    MeshImporter _meshes{_source};
    MaterialImporter _materials;
    Allowance _draws{_source.Limits().draws, "many parts"};
    Allowance _triangles{_source.Limits().triangles, "many triangles"};
    Allowance _letters{_source.Limits().letters, "much text"};
    std::shared_ptr<Mesh> _square = std::make_shared<Mesh>(Shapes::Quad());
};

} // namespace

std::vector<BundleNode> ImportNodes(Source& source, const Hierarchy& hierarchy, BundlePictures pictures) {
    NodeImporter importer(source, hierarchy, pictures);
    // Their pictures are then decoded and sent while the meshes are.
    if (pictures == BundlePictures::WhileRead) importer.MakeMaterials();
    source.DecodeMeshes();
    std::vector<BundleNode> nodes;
    std::vector<Matrix4> worldPoses;
    for (const Hierarchy::Place& place : hierarchy.Places()) {
        // The reference holds for this round only, as the next emplace_back may move the nodes. A
        // place without a node of the file gets a bare one named "Model".
        BundleNode& node = nodes.emplace_back(place.node ? importer.Import(*place.node) : BundleNode{.name = "Model"});
        node.parent = place.parent;

        const Matrix4 pose = ComposeMatrix(node.position, node.rotation, node.scale);
        // Parents must come before their children in the places, since a parent's world pose is
        // looked up here. The product is checked because poses multiply: scales of 1,000 nested
        // four deep reach 1e12, which no single node shows.
        CheckPose(worldPoses.emplace_back(place.parent ? worldPoses[*place.parent] * pose : pose));
    }
    return nodes;
}

} // namespace VRK::Gltf
