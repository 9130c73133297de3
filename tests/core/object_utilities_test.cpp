/*
 * Checks the helpers that search scenes for components, duplicate objects, measure bounds and read
 * or split meshes. The fixture builds small trees of mesh objects, mostly with positions simple
 * enough to add up by hand. Some helpers answer at once, while others deliver through a callback
 * after frames have run, so those tests advance the runtime before they look at the result.
 */
#include "core/main_scene_test.h"
#include "core/util/find_component_extension.h"
#include "core/util/mesh_extension.h"
#include "core/util/scene_object_extension.h"

namespace VRK {
namespace {

using namespace FindComponentExtension;
using namespace MeshExtension;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ObjectUtilitiesTest : public Testing::MainSceneTest {
protected:
    // With a null parent the part lands in the main scene. Each call wraps its data in a new Mesh,
    // so no two parts start out sharing one.
    static Ref<SceneObject> AddPart(const std::string& name, const Ref<SceneObject>& parent, MeshData data,
                                    Vector3 position = {}) {
        const Ref<SceneObject> part = SceneObject::Create(name, parent);
        part->SetLocalPosition(position);
        part->Add<MeshRenderer>()->SetMesh(std::make_shared<Mesh>(std::move(data)));
        return part;
    }

    // The vertex lies off the origin, so an expected position shows that the object's place and
    // the vertex's offset were both added.
    static MeshData Point() { return {.positions = {{0, 0, 1}}}; }
};

TEST_F(ObjectUtilitiesTest, SceneSearchesStayInTheirSceneAndSeeInactiveObjects) {
    const Ref<Scene> scene = LoadModule("Module");
    const Ref<SceneObject> first = AddPart("Part", scene->Top(), {});
    const Ref<SceneObject> second = AddPart("Part", first, {});
    // This namesake in the main scene is the one that the searches of "Module" must not return.
    AddPart("Part", {}, {});
    second->SetLayer(9);
    // Switching off the parent makes second inactive in the hierarchy too, which is why the search
    // that skips inactive objects finds nothing.
    first->SetActive(false);

    EXPECT_THAT(GetAllInScene<Renderer>("Module"), SizeIs(2));
    EXPECT_THAT(GetAllInScene<Renderer>(*second, Inactive::Skip), IsEmpty());
    EXPECT_EQ(GetInScene<Renderer>(*second, "Part"), first->Find<Renderer>());
    // Without a number the layer is taken from the object passed in, here 9, and that leaves out
    // first.
    EXPECT_EQ(GetInSceneOnLayer<Renderer>(*second), second->Find<Renderer>());
    EXPECT_FALSE(GetInSceneOnLayer<Renderer>("Module", 10));
    EXPECT_EQ(Get<Renderer>("Part")->Object().GetScene().Name(), "Main");

    EXPECT_THROW(GetAllInScene<Renderer>("Missing"), Error);
    EXPECT_THROW(GetFirstInScene<SkinnedMeshRenderer>("Module"), Error);
    // The object itself counts as a match. From first there are two called "Part", itself and
    // second, and the search throws; from second there is just one.
    EXPECT_THROW(GetChildrenByName(*first, "Part"), Error);
    EXPECT_EQ(GetChildrenByName(*second, "Part"), second);
}

TEST_F(ObjectUtilitiesTest, ADuplicateStaysInItsSceneAndItsMeshChangesAlone) {
    const Ref<SceneObject> original = AddPart("Part", LoadModule("Module")->Top(), Point(), {1, 2, 3});
    const Ref<SceneObject> copy = SceneObjectExtension::Duplicate(*original);
    EXPECT_EQ(copy->GetScene().Name(), "Module");

    // Only the copy's vertex moves to its local origin: the copy then reports (1,2,3), while the
    // original still reports (1,2,3) + (0,0,1) = (1,2,4).
    GetMesh(*copy)->Edit().positions.front() = {};
    // Asking again returns the same mesh; a fresh copy for each call would lose the edit above.
    EXPECT_EQ(GetMesh(*copy), GetMesh(*copy));
    EXPECT_THAT(GetAllVertexPosition(*copy), ElementsAre(Vector3(1, 2, 3)));
    EXPECT_THAT(GetAllVertexPosition(*original), ElementsAre(Vector3(1, 2, 4)));
}

TEST_F(ObjectUtilitiesTest, BoundsReachTheOriginAndLeaveOutTheObjectUnlessAsked) {
    const Ref<SceneObject> model = AddPart("Model", {}, Shapes::Cube(), Vector3(-4));
    // The part's centre is at -4 + 15 = 11 and the cube reaches 0.5 further, hence 11.5. It is
    // inactive and still counts.
    AddPart("Part", model, Shapes::Cube(), Vector3(15))->SetActive(false);
    // Without the model's own cube the box would start at 10.5, but it is stretched to take in the
    // origin. With the cube it starts at -4 - 0.5 = -4.5.
    EXPECT_EQ(SceneObjectExtension::GetBounds(*model), (Bounds{Vector3(0), Vector3(11.5f)}));
    EXPECT_EQ(SceneObjectExtension::GetBounds(*model, true), (Bounds{Vector3(-4.5f), Vector3(11.5f)}));
}

TEST_F(ObjectUtilitiesTest, VerticesArriveOneMeshAFrameUnlessTheModelGoes) {
    const Ref<SceneObject> model = AddPart("Model", {}, Point(), {1, 0, 0});
    AddPart("A", model, Point(), {0, 1, 0});
    AddPart("B", model, Point(), {0, 2, 0});
    std::vector<Positions> results;
    const Callback<const Positions&> keep(this, [&](const Positions& positions) { results.push_back(positions); });

    GetAllVertexPosition(*model, true, keep);
    // Three meshes take three frames, and the callback gets the whole list once, after the last of
    // them.
    RunFrames(2);
    EXPECT_THAT(results, IsEmpty());
    RunFrames();
    EXPECT_THAT(results, ElementsAre(Positions{{1, 0, 1}, {1, 1, 1}, {1, 2, 1}}));

    GetAllVertexPosition(*model, true, keep);
    // The model goes while the work is under way, so the callback must not run and the count stays
    // at 1.
    model->Destroy();
    RunFrames(4);
    EXPECT_THAT(results, SizeIs(1));

    // With no mesh to read, the callback gets an empty list within the call itself; no frame is
    // run before the check.
    GetAllVertexPosition(*SceneObject::Create("Bare"), false, keep);
    EXPECT_THAT(results, ElementsAre(testing::_, IsEmpty()));
}

TEST_F(ObjectUtilitiesTest, TheEarliestOfTheClosestPointsWins) {
    std::optional<Vector3> closest;
    // The last two points are both at distance 2 from the origin, so the order of the list decides
    // between them.
    GetClosestPositionTo({{5, 0, 0}, {0, 2, 0}, {2, 0, 0}}, {}, {this, [&](Vector3 point) { closest = point; }});
    Settle();
    EXPECT_EQ(closest, Vector3(0, 2, 0));
}

TEST_F(ObjectUtilitiesTest, EachSubMeshBecomesAChildWithOnlyItsOwnVertices) {
    // A sub-mesh is a start and a count in the index list, so the second one covers 7, 3, 9, 9, 3,
    // 7.
    MeshData data{.indices = {0, 1, 2, 7, 3, 9, 9, 3, 7}, .subMeshes = {{0, 3}, {3, 6}}};
    for (int i = 0; i < 10; ++i) {
        data.positions.emplace_back(i);
        data.uvs.emplace_back(i);
    }
    const Ref<SceneObject> model = AddPart("Model", {}, data);
    // No material has been set yet. The call has to throw before it adds any child, so that the
    // model is not left half split.
    EXPECT_THROW(ExtractSubMeshes(*model), Error);
    EXPECT_THAT(model->Children(), IsEmpty());

    const auto material = std::make_shared<Material>("Unlit");
    model->Get<Renderer>()->SetSharedMaterials({material});
    ASSERT_THAT(ExtractSubMeshes(*model), SizeIs(2));

    const Ref<MeshRenderer> part = model->Get<MeshRenderer>("SubMesh_1");
    // Vertices are renumbered in order of first use: 7 becomes 0, 3 becomes 1 and 9 becomes 2,
    // which turns the indices into 0, 1, 2, 2, 1, 0.
    EXPECT_EQ(part->GetMesh()->Data(), (MeshData{.positions = {Vector3(7), Vector3(3), Vector3(9)},
                                                 .uvs = {Vector2(7), Vector2(3), Vector2(9)},
                                                 .indices = {0, 1, 2, 2, 1, 0}}));
    // The result is the negated middle of the extent, (3 + 9) / 2 = 6, and not the mean of the
    // vertices, which would be 19 / 3.
    EXPECT_EQ(GetCenterOfMass(*part->GetMesh()), Vector3(-6));
    EXPECT_NE(part->OwnMaterial(), material);
    EXPECT_EQ(part->OwnMaterial()->ShaderName(), "Unlit");
    EXPECT_FALSE(GetSubMesh(*part->GetMesh(), 1));
}

} // namespace
} // namespace VRK
