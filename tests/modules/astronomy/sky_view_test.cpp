#include "modules/astronomy/screen.h"
#include "modules/astronomy/sky_data.h"
#include "modules/astronomy/web_map.h"
#include "platform/base/files.h"
#include "support/runtime_test.h"

namespace VRK::Astronomic {
namespace {

using SkyViewTest = Testing::RuntimeTest;

TEST_F(SkyViewTest, AsksForAMapOfTheImagesProportionsWithItsLongerSide640) {
    const Ref<WebMap> map = SceneObject::Create("Map")->Add<WebMap>();
    for (const auto& [image, picture] : {std::pair{Vector2(800, 400), Vector2Int(640, 320)},
                                         {Vector2(400, 800), Vector2Int(320, 640)},
                                         {Vector2(500, 500), Vector2Int(640, 640)},
                                         {Vector2(300, 200), Vector2Int(640, 426)},
                                         {Vector2(0, 0), Vector2Int(640, 640)}}) {
        map->SizeFor(image);
        EXPECT_EQ(Vector2Int(map->mapwidth, map->mapheight), picture) << image.x << "x" << image.y;
    }
}

TEST_F(SkyViewTest, WritesTheNumbersOfAnAddressWithAPointInEveryCulture) {
    // A culture whose decimal separator is a comma, where the machine has one.
    const char* before = std::setlocale(LC_ALL, nullptr);
    const std::string kept = before ? before : "C";
    std::setlocale(LC_ALL, "nb_NO.UTF-8");
    EXPECT_EQ(WebMap::Number(59.9139), "59.9139");
    EXPECT_EQ(WebMap::Number(-0.1281), "-0.1281");
    EXPECT_EQ(WebMap::Number(151.21534), "151.2153");
    std::setlocale(LC_ALL, kept.c_str());
}

TEST_F(SkyViewTest, ReadsTheTableOfTheApplicationsLanguageAndBuildsKeysFromTheSelection) {
    EXPECT_EQ(Languages::TableFor("en-US"), "en-US");
    EXPECT_EQ(Languages::TableFor("nb-NO"), "nb-NO");
    EXPECT_EQ(Languages::TableFor("nn-NO"), "nn-NO");
    EXPECT_EQ(Languages::TableFor("de-DE"), "en-US");

    const Ref<LocalizedText> text = SceneObject::Create("Text")->Add<LocalizedText>();
    text->columnKey = "Type";
    const CelestialBody jupiter{.name = "Jupiter", .bodyName = "Jupiter", .bodyType = CelestialBodies::Jupiter};
    const CelestialBody comet{.name = "Halley", .bodyType = CelestialBodies::Comet};
    EXPECT_EQ(text->KeyFor(jupiter), "key_PlanetType");
    EXPECT_EQ(text->KeyFor(comet), "key_Type");
    text->textType = LocalizedText::TypeLocalizedText::Value;
    EXPECT_EQ(text->KeyFor(jupiter), "JupiterType");

    const CelestialBody sirius{
        .bodyName = "Sirius", .bodyType = CelestialBodies::Star, .constellationName = "Canis Major"};
    EXPECT_EQ(UIController::TitleOf(sirius), "Sirius (Canis Major)");
    EXPECT_EQ(UIController::TitleOf(jupiter), "Jupiter");

    // Names in the table's language where it has them; a star keeps its own.
    const Ref<LocalizationManager> texts = SceneObject::Create("Texts")->Add<LocalizationManager>();
    texts->curLanguage = Languages::TableFor("nn-NO");
    texts->LoadLocalizedText();
    const CelestialBody sun{.name = "Sun", .bodyName = "Sun", .bodyType = CelestialBodies::Sun};
    const CelestialBody moon{.name = "Moon", .bodyName = "Moon", .bodyType = CelestialBodies::Moon};
    const CelestialBody mercury{.name = "Mercury", .bodyName = "Mercury", .bodyType = CelestialBodies::Mercury};
    EXPECT_EQ(UIController::TitleOf(sun), "Sol");
    EXPECT_EQ(UIController::TitleOf(moon), "Månen");
    EXPECT_EQ(UIController::TitleOf(mercury), "Merkur");
    EXPECT_EQ(UIController::TitleOf(jupiter), "Jupiter");
    // Under Nynorsk the descriptions are Nynorsk, not Bokmål.
    EXPECT_EQ(texts->GetLocalizedValue("SaturnAbout"), "Gasskjempa med dei breie ringane av is og stein.");
    EXPECT_THAT(texts->GetLocalizedValue("StarSiriusAbout"), testing::StartsWith("Tilsynelatande storleiksklasse"));
    EXPECT_EQ(UIController::TitleOf(CelestialBody{.name = "StarSirius",
                                                  .bodyName = "Sirius",
                                                  .bodyType = CelestialBodies::Star,
                                                  .constellationName = "Canis Major"}),
              "Sirius (Canis Major)");
    texts->curLanguage = Languages::ENGLISH;
    texts->LoadLocalizedText();
    EXPECT_EQ(UIController::TitleOf(sun), "Sun");
}

TEST_F(SkyViewTest, TakesTheSkysDataWholeOrNamesWhatIsWrongWithIt) {
    const SkyData sky = SkyData::Load(ResourceFolder() / "astronomy" / "sky.yaml");
    ASSERT_TRUE(sky.Find("Betelgeuse"));
    EXPECT_EQ(sky.group.front()->bodyType, CelestialBodies::Sun);
    EXPECT_FALSE(sky.constellations.empty());

    const TemporaryFolder folder;
    const auto refused = [&](const std::string& yaml) {
        WriteFileAtomically(folder / "sky.yaml", yaml);
        try {
            SkyData::Load(folder / "sky.yaml");
        } catch (const std::exception& fault) {
            return std::string(fault.what());
        }
        return std::string();
    };
    EXPECT_THAT(refused("bodies: [{bodyName: Vega}, {bodyName: Vega}]"), testing::HasSubstr("Vega is repeated"));
    EXPECT_THAT(refused("bodies: [{bodyName: Vega}]\nconstellations: [{constellationsName: Lyra, starJoints: "
                        "[{star: Vega, joints: [Sheliak]}]}]"),
                testing::HasSubstr("Lyra joins Sheliak"));
    // A star without joints makes no line, and its constellation is still there.
    WriteFileAtomically(folder / "sky.yaml",
                        "bodies: [{bodyName: Vega}]\nconstellations: [{constellationsName: Lyra, "
                        "starJoints: [{star: Vega, joints: []}]}]");
    EXPECT_EQ(SkyData::Load(folder / "sky.yaml").constellations.at(0).starJoints.at(0).joints.size(), 0u);
}

} // namespace
} // namespace VRK::Astronomic
