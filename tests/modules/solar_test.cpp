/*
 * Checks the logic of the solar system without a scene or a runtime, as functions from values to
 * values. XML tables become records of planets, stars and satellites. Orbit functions turn a
 * radius, a point in the round and a world size into a position, and step functions turn world
 * time and frame time into motion. The readout is checked against the orbit step, so that the
 * number shown agrees with what moves. The rest covers texts for screen and speech and the
 * thresholds of input.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "modules/solar/solar_logic.h"
#include "platform/base/error.h"
#include "platform/base/files.h"

namespace VRK::SolarSystem {
namespace {

using testing::HasSubstr;
using testing::Not;

// Mars has no Description, which is allowed and reads as an empty text.
constexpr auto Planets = R"(<PlanetProperties>
  <Planet Name="Earth">
    <MainProperties OrbitalRadius="1" OrbitalEntireRadius="3" PlanetaryRadius="0.5" PlanetaryEntireRadius="0.65"
                    Years="0.1" Days="0.02" ColorLine="#4F8FE0"/>
    <Description>[[EarthDescription]]</Description>
  </Planet>
  <Planet Name="Mars">
    <MainProperties OrbitalRadius="1.524" OrbitalEntireRadius="4" PlanetaryRadius="0.265" PlanetaryEntireRadius="0.5"
                    Years="0.19" Days="0.0174" ColorLine="#D0603A"/>
  </Planet>
</PlanetProperties>)";

TEST(SolarTables, ReadInTableOrderWithInvariantNumbersAndRefuseWhatMotionCannotUse) {
    const std::vector<PlanetRecord> planets = ReadPlanets(Planets);
    ASSERT_EQ(planets.size(), 2u);
    EXPECT_EQ(planets[0].Name, "Earth");
    EXPECT_EQ(planets[0].Description, "[[EarthDescription]]");
    EXPECT_FLOAT_EQ(planets[1].OrbitalRadius, 1.524f);
    EXPECT_EQ(planets[1].ColorLine, *Color::Parse("#D0603A"));
    EXPECT_EQ(planets[1].Description, "");

    // The description is made of plain text and a CDATA section. Both are joined, and the markup
    // inside the section stays as text.
    const auto star = ReadStars(R"(<StarProperties><Star Name="Sun"><MainProperties Radius="5.45"/>
        <Description>Hot <![CDATA[<b>gas</b>]]></Description></Star></StarProperties>)");
    ASSERT_EQ(star.size(), 1u);
    EXPECT_EQ(star[0].Description, "Hot <b>gas</b>");

    const std::string moon = R"(<SatelliteProperties><Satellite Name="Moon"><MainProperties OrbitalRadius="0.15"
        PlanetaryRadius="0.136" Years="YEARS" Days="0.2" ColorLine="#C9C7C2" Parent="Earth"/></Satellite>
        </SatelliteProperties>)";
    // Each call fills in a fresh copy of the table. The search is case-sensitive, so it finds the
    // placeholder value and not the attribute name Years.
    const auto with = [&](std::string years) {
        std::string table = moon;
        return table.replace(table.find("YEARS"), 5, years);
    };
    EXPECT_EQ(ReadSatellites(with("0.0758")).front().Parent, "Earth");
    // Zero is refused like text that is no number. The decimal comma is refused too, whatever the
    // language, because tables are written with a point.
    for (const char* years : {"0", "0,0758", "", "soon"}) EXPECT_THROW(ReadSatellites(with(years)), Error) << years;
    // A planet without MainProperties and a table with another root element throw, instead of
    // giving a record of zeros or an empty list.
    EXPECT_THROW(ReadPlanets(R"(<PlanetProperties><Planet Name="X"/></PlanetProperties>)"), Error);
    EXPECT_THROW(ReadStars("<Stars/>"), Error);
}

TEST(SolarOrbits, FollowTheWorldSizeAndClose) {
    // At t = 0.25 a point is its orbit's radius across.
    EXPECT_FLOAT_EQ(PlanetOrbitPoint(30, 0.25f, 0).x, 15) << "every planet at 15 at world size 0";
    EXPECT_FLOAT_EQ(PlanetOrbitPoint(1, 0.25f, 1).x, 300);
    EXPECT_FLOAT_EQ(PlanetOrbitPoint(1, 0.25f, 2).x, 600) << "the planet goes on out beyond world size 1";
    const Vector2 start = PlanetOrbitPoint(1, 0, 1);
    EXPECT_FLOAT_EQ(start.x, 0);
    // The middle lies at 300 / 1.5 - 7 = 193 and the half axis is 1.2 * 300 = 360, so the orbit
    // starts at 553. Across, the half axis is 300, as checked above.
    EXPECT_FLOAT_EQ(start.y, 300 / 1.5f - 7 + 1.2f * 300) << "stretched along z about a shifted middle";

    // At world size 0 the moon is 0.15 from its planet, so 10 becomes 10.15. At world size 1, with
    // the values given here, it is 4 away, and 20 becomes 24.
    EXPECT_FLOAT_EQ(MoonOrbitPoint(0.15f, 0.5f, {10, 20}, 0.25f, 0).x, 10.15f);
    EXPECT_FLOAT_EQ(MoonOrbitPoint(0.15f, 0.6f, {10, 20}, 0, 1).y, 24) << "a circle about the planet";

    const std::vector<Vector3> line = ClosedOrbit([](float t) { return PlanetOrbitPoint(1, t, 0.08f); });
    // The line has 500 steps and then the first point once more. The ends are compared exactly, so
    // the last point must not differ even by a rounding error. Index 250 is half way round, and
    // the height there is 0.
    ASSERT_EQ(line.size(), 501u);
    EXPECT_EQ(line.back(), line.front());
    EXPECT_EQ(line[250].y, 0);
}

TEST(SolarOrbits, LinesWidenAndShowMoreFromAfar) {
    // These numbers are for an argument of 10. At 0 both width and alpha keep a small minimum, so
    // a line never vanishes. The width stops at 20: growing in proportion from 1/3 at 10, it would
    // be about 33 at 1000.
    const LineStyle at100 = PlanetLineStyle(10);
    EXPECT_FLOAT_EQ(at100.width, 1 / 3.0f);
    EXPECT_FLOAT_EQ(at100.alpha, 0.25f);
    EXPECT_FLOAT_EQ(PlanetLineStyle(0).width, 0.005f);
    EXPECT_FLOAT_EQ(PlanetLineStyle(0).alpha, 0.05f);
    EXPECT_FLOAT_EQ(PlanetLineStyle(1000).width, 20);
}

TEST(SolarMotion, TheReadoutSaysHowFarTheEarthGoes) {
    const auto earth = ReadPlanets(ReadFile(ResourceFolder() / "modules/solar/Planets.xml"))[2];
    ASSERT_EQ(earth.Name, "Earth");
    for (const float worldTime : {0.0f, 0.25f, 0.5f, 1.0f}) {
        const float days = 365 * PlanetOrbitStep(worldTime, earth.Years, 1);
        // The 0.01 keeps a value that floating point puts just under a whole number from losing a
        // day when it is rounded down.
        EXPECT_EQ(WorldTimeReadout(worldTime),
                  "1 sec ~ " + std::to_string(static_cast<int>(std::floor(days + 0.01f))) + " days")
            << worldTime;
    }
    // The slowest speeds say what they are, not 0.
    EXPECT_EQ(WorldTimeReadout(0.001f), "1 sec ~ 0.2 days");
    EXPECT_EQ(WorldTimeReadout(0.025f), "1 sec ~ 4.5 days");
    EXPECT_EQ(WorldTimeReadout(0.0001f), "1 sec ~ 0.02 days");
    EXPECT_EQ(WorldTimeReadout(0.05f), "1 sec ~ 9 days");
    EXPECT_EQ(WorldTimeReadout(0.5f), "1 sec ~ 90 days");
    EXPECT_EQ(WorldTimeReadout(1), "1 sec ~ 180 days");
    EXPECT_EQ(WorldTimeReadout(1.5f), "1 sec ~ 180 days");
    // The language decides the decimal sign, so the same 4.5 is shown with a comma in the
    // translated pattern.
    EXPECT_EQ(WorldTimeReadout(0.025f, "1 sek ~ {0} dagar", Module::Texts::Language::Norwegian_NN),
              "1 sek ~ 4,5 dagar");
    EXPECT_TRUE(IsCreeping(0.005f));
    EXPECT_FALSE(IsCreeping(0.006f));
}

TEST(SolarMotion, StepsFollowTheTimeOfTheFrameNotTheNumberOfFrames) {
    for (const auto step : {PlanetSpinStep, MoonSpinStep, PlanetOrbitStep, MoonOrbitStep}) {
        // Twice the time has to give twice the step, so the speed is the same at 60 and at 120
        // frames a second. A world time of 0 stands still exactly.
        EXPECT_FLOAT_EQ(step(0.5f, 2, 1 / 60.0f), 2 * step(0.5f, 2, 1 / 120.0f));
        EXPECT_EQ(step(0, 2, 1), 0);
    }
    EXPECT_FLOAT_EQ(PlanetSpinStep(1, 1, 1 / 60.0f), -365 / 20.0f) << "as much as one frame at 60 a second";
    EXPECT_FLOAT_EQ(PlanetOrbitStep(1, 2, 1), 1 / 40.0f);
    EXPECT_FLOAT_EQ(MoonOrbitStep(1, 2, 1), 1 / 4.0f);
}

TEST(SolarTexts, DescriptionsAndLinksAreShownAndSpokenInWords) {
    const std::map<std::string, std::string, std::less<>> words{
        {"ToThePowerOf", "to the power of"}, {"day", "days"}, {"to", "times"}, {"Name", "Earth"}};
    const auto placeholders = Placeholders(words);
    // The tags [[b]] and [[/b]] are not among the words, yet they become markup. Blanks at both
    // ends are removed.
    EXPECT_EQ(ReplacePlaceholders("  [[Name]] is [[b]]big[[/b]] ", placeholders), "Earth is <b>big</b>");

    const std::string mass = SpeakableText("<b>5,97</b> × 10<sup>24</sup> kg", placeholders);
    EXPECT_THAT(mass, HasSubstr("5,97")) << "a decimal comma is read as a number";
    EXPECT_THAT(mass, Not(HasSubstr("*")));
    // The multiplication sign is spoken with the word stored under "to", and the superscript with
    // the one under "ToThePowerOf". The pattern leaves room for extra blanks between the words.
    EXPECT_THAT(mass, testing::ContainsRegex("5,97.* times +10 +to the power of 24 kg"));
    EXPECT_THAT(SpeakableText("<b>365</b> d", placeholders), HasSubstr("days"));
    EXPECT_THAT(SpeakableText("a room 3x4 and 5X6 wide", placeholders), HasSubstr("3*4 and 5*6"));

    // The texts come in the order of the links, and markup inside a link is kept.
    EXPECT_EQ(LinkTexts(R"(A <link="a">first</link>, <link="b"><b>1</b> day</link>.)"),
              (std::vector<std::string>{"first", "<b>1</b> day"}));
}

TEST(SolarInput, ClicksAndCameraMovesHaveTheirThresholds) {
    // A pointer that moved 14 between press and release still clicks, and at 15 it no longer does.
    EXPECT_TRUE(IsClick({100, 100}, {114, 100}));
    EXPECT_FALSE(IsClick({100, 100}, {115, 100}));
    // The coordinates are rounded before they are compared, so 0.4 and -0.4 are both 0 and count
    // as no move. 2.5 and 1.6 both become 2, while 0.6 becomes 1 and differs from 0.
    EXPECT_FALSE(IsCameraMoves({0.4f, 0, 0}, {-0.4f, 0.3f, 0.49f}));
    EXPECT_FALSE(IsCameraMoves({2.5f, 0, 0}, {1.6f, 0, 0})) << "halves go to the even number";
    EXPECT_TRUE(IsCameraMoves({0, 0, 0}, {0, 0, 0.6f}));
}

} // namespace
} // namespace VRK::SolarSystem
