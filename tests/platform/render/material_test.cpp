/*
 * Checks what a material keeps when its shader changes, how it is read from a scene's YAML, and
 * when renderers share one. Values are set by property name, and the shader decides which names
 * exist, their defaults and the queue.
 */
#include "platform/render/material.h"

#include "platform/render/drawing_test.h"
#include "platform/scene/instantiate.h"
#include "platform/serial/record.h"
#include "platform/serial/yaml.h"

namespace VRK::Testing {
namespace {

using MaterialTest = RuntimeTest;

std::shared_ptr<Material> Parse(const std::string& yaml) {
    return Decode<std::shared_ptr<Material>>(ParseYaml(yaml, "scene.yaml"));
}

TEST_F(MaterialTest, KeepsItsValuesAcrossShaders) {
    Material material("Somebody/Else's");
    material.Set("_Color", Red);
    EXPECT_EQ(material.ShaderName(), "Somebody/Else's");
    EXPECT_TRUE(material.Has("_Metallic"));

    material.SetShader("Silhouette");
    EXPECT_EQ(material.GetColor(), Red);
    // Never set here, so this is the new shader's default, while the colour set earlier is carried
    // over.
    EXPECT_EQ(material.GetFloat("_Rim"), 1);
    EXPECT_EQ(material.Queue(), RenderQueue::Transparent);
    EXPECT_FALSE(material.Has("_Metallic"));
}

TEST_F(MaterialTest, IsReadFromAScene) {
    // The shader comes after the properties, so the order of the keys must not matter.
    const auto material = Parse(R"({_Color: "#FF0000", _ZTest: 8, mode: Fade, shader: Unlit, name: Marker})");
    EXPECT_EQ(material->GetColor(), Red);
    EXPECT_EQ(material->GetInt("_ZTest"), 8);
    EXPECT_EQ(material->Queue(), RenderQueue::Transparent);
    EXPECT_EQ(material->Name(), "Marker");

    EXPECT_THAT([] { Parse("{shader: Unlt}"); }, FailsWith("no such shader"));
    EXPECT_THAT([] { Parse("{_Colour: 1}"); }, FailsWith("no property _Colour"));
    EXPECT_THAT([] { Parse("{_Color: 1}"); }, FailsWith("another kind"));
    // A failure names the file and the line of the value at fault.
    EXPECT_THAT([] { Parse("{_MainTex: missing.png}"); }, FailsWith("scene.yaml:1"));
}

TEST_F(MaterialTest, OwnAndClonedMaterialsLeaveTheOriginalAlone) {
    const auto shared = std::make_shared<Material>();
    const auto renderer = SceneObject::Create("Part")->Add<MeshRenderer>();
    renderer->SetSharedMaterials({shared});
    const auto own = renderer->OwnMaterial();
    own->Set("_Color", Red);

    // The clone begins with the red of the renderer's own material but holds a copy, so painting
    // it blue leaves that red.
    const auto cloned = Instantiate(renderer->Object())->Get<Renderer>()->SharedMaterials().at(0);
    EXPECT_EQ(cloned->GetColor(), Red);
    cloned->Set("_Color", Blue);

    EXPECT_EQ(shared->GetColor(), Color::White);
    // Only the first call makes a copy; later ones return the same material.
    EXPECT_EQ(renderer->OwnMaterial(), own);
    EXPECT_EQ(own->GetColor(), Red);
}

} // namespace
} // namespace VRK::Testing
