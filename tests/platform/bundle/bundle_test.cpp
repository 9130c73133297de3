/*
 * Puts small glTF models through the bundle loader in a test runtime and examines the poses,
 * winding, materials, pictures, skins and lifetimes that come out. The tests of texture
 * coordinates and of pictures hand bytes straight to `BundleContent::Parse`; the others write a
 * file to a temporary folder and load it through the runtime's `Bundles`. They then look at the
 * templates under the bundle's roots, or at copies made of them with `Instantiate`. What is
 * destroyed is gone once `RunFrames` has run, and loads in the background have ended after
 * `Settle`.
 */
#include "platform/bundle/bundle.h"

#include <thread>

#include "models.h"
#include "platform/physics/physics.h"
#include "platform/render/animation.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/instantiate.h"
#include "support/matchers.h"
#include "support/runtime_test.h"

namespace VRK::Testing {
namespace {

using testing::ElementsAre;

class BundleTest : public RuntimeTest {
protected:
    // Each call writes under a new name, as loads of one file share their meshes and two models of
    // a test must not be mixed up. The count goes up before it is used, so the first file is
    // `12_1`, a name that the test of background loads relies on.
    Path Store(const Bytes& content) {
        Path file = _folder / fmt::format("12_{}", ++_version);
        WriteFileAtomically(file, content);
        return file;
    }

    // Blocks until the bundle is there. The caller has to hold the pointer for as long as it uses
    // the templates, which go with the last one.
    std::shared_ptr<Bundle> Load(const Bytes& content) { return _bundles.LoadNow(Store(content)); }

    TemporaryFolder _folder;
    int _version = 0;
    // `_runtime` belongs to the base class, so it is complete by the time this reference is bound.
    Bundles& _bundles = _runtime.Get<Bundles>();
};

// The tip is (2, 0, 1) in the file. Scaled it is (-4, 0, 1), turned a quarter about Y it is (1, 0,
// 4), and moved it is (2, 2, 7). Our Z runs the other way, which gives (2, 2, -7).
TEST_F(BundleTest, BothKindsOfPoseComeOutInOurSpace) {
    // Both spell the same pose. The matrix is listed column by column: its first column, (0, 0,
    // 2), is the X axis after the scale of -2 and the quarter turn, and its last holds the
    // translation. The negative scale makes it a mirroring pose too.
    for (const char* pose : {R"("translation": [1, 2, 3], "rotation": [0, 0.70711, 0, 0.70711], "scale": [-2, 1, 1])",
                             R"("matrix": [0, 0, 2, 0,  0, 1, 0, 0,  1, 0, 0, 0,  1, 2, 3, 1])"}) {
        const auto bundle = Load(TriangleModel(fmt::format(R"({{"nodes": [{{"mesh": 0, {}}}]}})", pose)));
        const auto model = bundle->Roots().at(0);
        // The mesh keeps its corners in the node's own space, so the pose shows only after
        // `TransformPoint`.
        const Vector3 tip = model->Get<MeshRenderer>()->GetMesh()->Data().positions.at(1);
        EXPECT_THAT(model->TransformPoint(tip), IsNear(Vector3(2, 2, -7))) << pose;
    }
}

TEST_F(BundleTest, ACopyCanBePickedFromItsFrontButATemplateCannot) {
    const auto bundle = Load(TriangleModel());
    // The triangle lies at Z = -1 here, between this ray's start and the one at Z = 5 that looks
    // back at it.
    const Ray fromFront{{0.5f, 0.25f, -5}, Axis::Forward};
    EXPECT_FALSE(Physics::Raycast(fromFront));

    Instantiate(*bundle->FindRoot("Triangle"));
    // The point (0.5, 0.25) is a quarter of the way along the side to (2, 0) and a quarter along
    // the side to (0, 1). With texture coordinates (0, 0), (1, 0) and (0, 1) at the corners, that
    // makes (0.25, 0.25).
    EXPECT_THAT(Physics::Raycast(fromFront).value().uv, IsNear(Vector2(0.25f, 0.25f)));
    EXPECT_FALSE(Physics::Raycast({{0.5f, 0.25f, 5}, -Axis::Forward}));
}

TEST_F(BundleTest, ATriangleFacesTheWayOfTheNormalsItWasGivenWhicheverWayItsCornersWind) {
    // The triangle of `TriangleModel`, which winds towards glTF's front, with normals that follow its winding and with
    // normals turned away from it, as in a half of a model that a tool mirrored without turning its triangles round.
    for (const float z : {1.0f, -1.0f}) {
        // Nine floats of positions fill bytes 0 to 35 and nine of normals bytes 36 to 71, which
        // are the offsets and the length of 72 in the document below.
        const Bytes buffer = Packed<float>({0, 0, 1, 2, 0, 1, 0, 1, 1, 0, 0, z, 0, 0, z, 0, 0, z});
        const auto bundle = Load(MakeGlb(R"({
            "asset": {"version": "2.0"},
            "buffers": [{"byteLength": 72}],
            "bufferViews": [{"buffer": 0, "byteLength": 72}],
            "accessors": [
                {"bufferView": 0, "byteOffset": 0, "type": "VEC3", "componentType": 5126, "count": 3},
                {"bufferView": 0, "byteOffset": 36, "type": "VEC3", "componentType": 5126, "count": 3}],
            "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1}}]}],
            "nodes": [{"name": "Triangle", "mesh": 0}]})",
                                         buffer));
        const auto copy = Instantiate(*bundle->FindRoot("Triangle"));
        // glTF's front, +Z there, faces a camera that looks along +Z here.
        const bool facesFront = z > 0;
        EXPECT_EQ(Physics::Raycast({{0.5f, 0.25f, -5}, Axis::Forward}).has_value(), facesFront) << z;
        // Checked from behind as well, so that a triangle which answered from both sides, or from
        // neither, would fail.
        EXPECT_EQ(Physics::Raycast({{0.5f, 0.25f, 5}, -Axis::Forward}).has_value(), !facesFront) << z;
        // The copy must be gone before the next pass, whose rays run along the same lines and
        // would meet it.
        copy->Destroy();
        RunFrames();
    }
}

// Of the four primitives, a fan, lines, a strip and an indexed list, the lines are left out, so
// three sub-meshes remain and the strip's material is number 1.
TEST_F(BundleTest, PrimitivesBecomeSubMeshesOfOneObject) {
    const auto bundle = Load(TriangleModel(R"({
        "materials": [{"alphaMode": "BLEND", "pbrMetallicRoughness": {"baseColorFactor": [0.214, 0, 0, 0.5]}}],
        "meshes": [{"primitives": [
            {"attributes": {"POSITION": 0}, "mode": 6},
            {"attributes": {"POSITION": 0}, "mode": 1},
            {"attributes": {"POSITION": 0, "COLOR_0": 4, "NORMAL": 0}, "mode": 5, "material": 0},
            {"attributes": {"POSITION": 0}, "indices": 1}]}]})"));
    const auto renderer = bundle->Roots().at(0)->Get<MeshRenderer>();
    const MeshData& mesh = renderer->GetMesh()->Data();

    // Each triangle is turned round to make up for the flipped Z: 0, 1, 2 becomes 0, 2, 1. The
    // strip has attributes of its own and gets new vertices from 3 on, while the last primitive
    // names the same attributes as the fan and uses its vertices again.
    EXPECT_THAT(mesh.indices, ElementsAre(0, 2, 1, 3, 5, 4, 0, 2, 1));
    EXPECT_EQ(renderer->GetMesh()->SubMeshCount(), 3);
    // Vertex 0 comes from the fan, which gives neither colours nor normals. Since one mesh holds
    // all the primitives, the gaps are filled: white for the colour, and a normal worked out from
    // the triangle, which faces back along Z.
    EXPECT_EQ(mesh.colors.at(0), Color::White);
    EXPECT_THAT(mesh.normals.at(0), IsNear(-Axis::Forward));

    const Material& glass = *renderer->SharedMaterials().at(1);
    // glTF gives the base colour in linear light, and 0.214 there is 0.5 in sRGB. Alpha is no
    // light and stays as it is.
    EXPECT_THAT(glass.GetColor().ToVector(), IsNear(Vector4(0.5f, 0, 0, 0.5f)));
    EXPECT_EQ(glass.Queue(), RenderQueue::Transparent);
}

// The mesh keeps one set of coordinates here, the set that the base colour's texture asks for. The
// primitive has no `TEXCOORD_0`, so a reader that ignored `texCoord` would find nothing to use.
TEST_F(BundleTest, TheBaseColourChoosesTheTextureCoordinates) {
    const auto content = BundleContent::Parse(TriangleModel(R"({
        "materials": [{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0, "texCoord": 1}}}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_1": 2}, "material": 0}]}]})"));
    EXPECT_THAT(content.nodes.at(0).mesh->Data().uvs, ElementsAre(Vector2(0, 0), Vector2(1, 0), Vector2(0, 1)));
}

/// The triangle with `count` materials, each over a picture of its own, red above and blue below, in as many
/// sub-meshes; the first material's picture is its normal map too.
Bytes TriangleOfManyPictures(int count) {
    Picture picture({8, 8}, Color{1, 0, 0});
    // Rows count from the bottom, so pasting at (0, 0) colours the lower half: row 0 is blue and
    // row 7 red.
    picture.Paste(Picture({8, 4}, Color{0, 0, 1}), {0, 0});
    const std::string uri = "data:image/png;base64," + ToBase64(picture.EncodePng());
    std::vector<std::string> images, textures, materials, primitives;
    // Image, texture and material `i` go together, and each image is an entry of its own although
    // all hold the same PNG, so `count` pictures are there to decode.
    for (int i = 0; i < count; ++i) {
        images.push_back(fmt::format(R"({{"uri": "{}"}})", uri));
        textures.push_back(fmt::format(R"({{"source": {}}})", i));
        materials.push_back(fmt::format(R"({{"pbrMetallicRoughness": {{"baseColorTexture": {{"index": {}}}}}{}}})", i,
                                        i == 0 ? R"(, "normalTexture": {"index": 0})" : ""));
        primitives.push_back(fmt::format(R"({{"attributes": {{"POSITION": 0, "TEXCOORD_0": 2}}, "material": {}}})", i));
    }
    return TriangleModel(fmt::format(R"({{"images": [{}], "textures": [{}], "materials": [{}],
                                          "meshes": [{{"primitives": [{}]}}]}})",
                                     fmt::join(images, ","), fmt::join(textures, ","), fmt::join(materials, ","),
                                     fmt::join(primitives, ",")));
}

TEST_F(BundleTest, TheMaterialsPicturesArriveOnceWantedAndANormalMapKeepsTwoChannels) {
    constexpr int Count = 12;
    const auto content = BundleContent::Parse(TriangleOfManyPictures(Count));
    const auto& materials = content.nodes.at(0).materials;
    ASSERT_EQ(materials.size(), std::size_t{Count});
    // All are asked for before the first is waited for, so the decoding of one need not hold back
    // the request for the next.
    for (const auto& material : materials) {
        EXPECT_TRUE(material->GetTexture()->IsToCome());
        material->GetTexture()->Want();
    }
    for (const auto& material : materials) {
        material->GetTexture()->WaitForPicture();
        EXPECT_FALSE(material->GetTexture()->IsToCome());
        const Picture& picture = material->GetTexture()->GetPicture();
        EXPECT_EQ(picture.Format(), PixelFormat::Rgba);
        EXPECT_EQ(picture.At(0, 7), Color(1, 0, 0));
        EXPECT_EQ(picture.At(0, 0), Color(0, 0, 1));
    }
    // The normal map is a texture apart from the base colour's, though both come from image 0:
    // they differ in format. It was not asked for above, so the wait alone has to bring its
    // picture.
    const auto normals = materials[0]->GetTexture("_BumpMap");
    ASSERT_TRUE(normals);
    normals->WaitForPicture();
    EXPECT_EQ(normals->Format(), PixelFormat::Pair);
    EXPECT_EQ(normals->GetPicture().At(0, 7), Color(1, 0, 0));

    // Beyond the allowance, which counts them all as the file is read, the model is refused whole.
    EXPECT_THAT([] { BundleContent::Parse(TriangleOfManyPictures(Count), {.memory = 8 << 10}); },
                FailsWith("too much memory"));
}

TEST_F(BundleTest, AModelShownOnceReadHandsItsPicturesOverToBeSentInTheOrderOfItsMeshesAndDecodesThemUnasked) {
    constexpr int Count = 12;
    // The list is shared by the whole process, and taking it empties it. What earlier tests left
    // there must not be counted here.
    Texture::TakeSentAhead();
    const auto drawn = BundleContent::Parse(TriangleOfManyPictures(Count));
    EXPECT_TRUE(Texture::TakeSentAhead().empty()) << "A bundle's pictures wait to be drawn";

    const auto content = BundleContent::Parse(TriangleOfManyPictures(Count), {}, BundlePictures::WhileRead);
    // The pointers are weak, so `content` has to stay alive for the locks below to find the
    // textures.
    const std::vector<std::weak_ptr<Texture>> ahead = Texture::TakeSentAhead();
    const auto& materials = content.nodes.at(0).materials;
    ASSERT_EQ(materials.size(), std::size_t{Count});
    // Twelve base colours and one normal map make 13. The normal map comes right after its own
    // material's base colour, which moves the picture of each later material `i` to place `i + 1`.
    ASSERT_EQ(ahead.size(), std::size_t{Count + 1});
    EXPECT_EQ(ahead[0].lock(), materials[0]->GetTexture());
    EXPECT_EQ(ahead[1].lock(), materials[0]->GetTexture("_BumpMap"));
    for (int i = 1; i < Count; ++i) EXPECT_EQ(ahead[i + 1].lock(), materials[i]->GetTexture()) << i;
    for (const auto& held : ahead) {
        const auto texture = held.lock();
        // Polls instead of calling `WaitForPicture`, which would itself ask for the picture and so
        // hide that nobody else had. The ten seconds only bound the wait when decoding never ends.
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             texture->IsToCome() && std::chrono::steady_clock::now() < end;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_FALSE(texture->IsToCome()) << "decoded though nothing wanted it";
    }
}

// Values of the wrong kind, such as "perhaps" for `active` and a list for `tag`, leave the default
// standing and do not refuse the model. Keys such as `camera` add no component.
TEST_F(BundleTest, ExtrasSetWhatIsListedAndNothingElse) {
    const auto bundle = Load(TriangleModel(R"({
        "materials": [{"extras": {"shader": "Sky"}}],
        "nodes": [{"mesh": 0, "extras": {"active": false, "tag": "Sun", "camera": {}, "MeshRenderer": {}}},
                  {"name": "Icon", "extras": {"sprite": 0, "active": "perhaps", "tag": [1]}}]})"));
    const auto sun = bundle->Roots().at(0);
    EXPECT_FALSE(sun->IsActiveSelf());
    EXPECT_EQ(sun->Tag(), "Sun");
    EXPECT_EQ(sun->FindAll<Component>().size(), 2);
    EXPECT_EQ(sun->Get<Renderer>()->SharedMaterials().at(0)->ShaderName(), "Sky");

    const auto icon = bundle->FindRoot("Icon");
    EXPECT_TRUE(icon->IsActiveSelf());
    // The node has no mesh, so its renderer and the picture on it come from `sprite` alone.
    EXPECT_EQ(icon->Get<Renderer>()->SharedMaterials().at(0)->GetTexture()->Size(), Vector2Int(8, 8));
}

TEST_F(BundleTest, ASkinAndItsBonesAreOneTemplateWhoseCopiesMoveApart) {
    const auto bundle = Load(RiggedModel());
    ASSERT_EQ(bundle->Roots().size(), 1);
    const auto resting = Instantiate(*bundle->Roots()[0]);
    const auto turned = Instantiate(*bundle->Roots()[0]);
    // Only one copy is moved. If the copies shared their bones, the resting one would turn as
    // well.
    turned->Get<Animation>()->Seek(1);

    // `Bake` gives the mesh as the bones bend it at that moment. The parameter is generic, so
    // `template` is needed for `Get<` to be read as a call with a type argument.
    const auto tipOf = [](const auto& model) {
        return model->template Get<SkinnedMeshRenderer>("Skin")->Bake()->Data().positions.at(1);
    };
    EXPECT_THAT(tipOf(resting), IsNear(Vector3(2, 0, -1)));
    // The tip lies 2 from the pivot at (0, 0, -1). Turned by 45 degrees about Y it is √2 away
    // along both X and Z.
    EXPECT_THAT(tipOf(turned), IsNear(Vector3(std::sqrt(2.0f), 0, std::sqrt(2.0f) - 1)));
}

TEST_F(BundleTest, LoadsOfOneFileShareItsMeshesUntilTheLastUserHasGone) {
    const Path file = Store(TriangleModel());
    auto first = _bundles.LoadNow(file);
    auto second = _bundles.LoadNow(file);
    const auto original = second->Roots().at(0);
    const auto copy = Instantiate(*first->Roots().at(0));
    // Weak, so that the test itself does not keep the mesh alive.
    const std::weak_ptr<Mesh> mesh = copy->Get<MeshRenderer>()->GetMesh();
    EXPECT_EQ(original->Get<MeshRenderer>()->GetMesh(), mesh.lock());

    // Although `first` goes along with its objects, `second` still holds the meshes and the copy
    // stays in the scene.
    first->Unload(Bundle::Objects::Destroy);
    EXPECT_THAT(_bundles.Loaded(), ElementsAre(second));
    second->Unload(Bundle::Objects::Keep);
    EXPECT_THAT(_bundles.Loaded(), testing::IsEmpty());
    EXPECT_TRUE(original);

    // `Keep` left the templates in place only for as long as somebody holds the bundle. With the
    // last pointer they go, and the copy is then the only user of the mesh.
    second.reset();
    RunFrames();
    EXPECT_FALSE(original);
    EXPECT_FALSE(mesh.expired());
    copy->Destroy();
    RunFrames();
    EXPECT_TRUE(mesh.expired());
}

TEST_F(BundleTest, ALoadInTheBackgroundGivesABundleOrNoneAndDiesWithItsHost) {
    // The routines fill these in after the calls below have returned, so they have to outlive
    // `Settle`.
    std::shared_ptr<Bundle> good, bad, empty, missing, abandoned;
    auto host = std::make_unique<Owner>();
    StartRoutine(this, _bundles.Load(Store(TriangleModel()), good));
    StartRoutine(this, _bundles.Load(Store("<html>"), bad));
    StartRoutine(this, _bundles.Load(Store(""), empty));
    StartRoutine(this, _bundles.Load(_folder / "missing.glb", missing));
    StartRoutine(host.get(), _bundles.Load(Store(TriangleModel()), abandoned));
    // The host goes before its load can finish, and that bundle must not turn up among the loaded
    // ones.
    host.reset();
    EXPECT_FALSE(good);

    Settle();
    ASSERT_TRUE(good);
    EXPECT_EQ(good->Name(), "12_1");
    EXPECT_THAT(_bundles.Loaded(), ElementsAre(good));
    EXPECT_THAT(_log.Text(), testing::HasSubstr("12_2 was refused: The file is not a glTF binary"));
    EXPECT_THAT(_log.Text(), testing::HasSubstr("12_3 was refused: The file is empty"));
    EXPECT_THAT(_log.Text(), testing::HasSubstr("missing.glb was refused: The file cannot be read"));
}

} // namespace
} // namespace VRK::Testing
