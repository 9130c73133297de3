/*
 * Runs materials of several shader families and modes through ManagerMaterials and checks which
 * template each one gets. The templates carry different queue numbers, so the queue alone tells
 * which was chosen.
 */
#include "viewer/materials/manager_materials.h"

#include "platform/templates/templates.h"
#include "support/runtime_test.h"

namespace VRK::Testing {
namespace {

using ManagerMaterialsTest = RuntimeTest;

TEST_F(ManagerMaterialsTest, ChoosesATemplateByFamilyAndModeAndCarriesTheValuesOver) {
    Service<Templates>().Build(R"(
ManagerMaterials:
  standard: {opaque: {queue: 1}, fade: {queue: 2}}
  standardSpecular: {opaque: {queue: 3}, cutout: {queue: 4}}
  autodesk: {opaque: {queue: 5}}
)");
    // Mode 2.4 lands on fade, while mode 7, which has no entry, falls back to opaque. Standard has
    // no cutout entry here, so mode 1 expects the plain Cutout queue. Legacy/Diffuse gives 1
    // although its mode is 2.
    const struct {
        const char* shader;
        float mode;
        int queue;
    } cases[] = {
        {"Standard", 2.4f, 2},
        {"Standard", 7, 1},
        {"Standard", 1, RenderQueue::Cutout},
        {"STANDARD (specular Setup)", 0, 3},
        {"Legacy/Transparent/Cutout/Specular", 0, 4},
        {"Legacy/Diffuse", 2, 1},
        {"Autodesk Interactive", 0, 5},
        {"Unlit", 0, 77},
    };
    for (const auto& [shader, mode, queue] : cases) {
        const auto original = std::make_shared<Material>(shader);
        original->Set("_Mode", mode);
        original->Set("_Color", Color{1, 0.5f, 0});
        original->SetQueue(77);
        const auto renderer = SceneObject::Create("Part")->Add<MeshRenderer>();
        renderer->SetSharedMaterials({original});

        ManagerMaterials::Instance()->ReplaceMaterials(renderer->Object());
        const auto& replaced = renderer->SharedMaterials().at(0);
        // Even Unlit, which matches no family and keeps queue 77, must come back as a new object.
        EXPECT_NE(replaced, original);
        EXPECT_EQ(replaced->Queue(), queue) << shader;
        EXPECT_EQ(replaced->GetColor(), original->GetColor()) << shader;
    }
}

} // namespace
} // namespace VRK::Testing
