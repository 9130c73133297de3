/*
 * Holds the celestial coordinate functions against a JSON table of reference altitudes and
 * azimuths, and against values that can be worked out by hand. For the table, a body's name
 * decides which function is called, and a star's sexagesimal text is first turned into degrees.
 * The result is then judged by the angle between the found and the expected direction, within a
 * tolerance for that kind of body. The remaining tests take sphere points, unit conversions,
 * sidereal drift, distance ranges and degenerate input one at a time.
 */
#include "modules/astronomy/celestial_coordinates.h"

#include "platform/base/files.h"
#include "platform/serial/json.h"

namespace VRK::Astronomic {
namespace {

using namespace CelestialCoordinates;

/// Degrees between two directions of the sky, so that an azimuth near the zenith does not count for more than it is.
double Separation(const Horizontal& a, double altitude, double azimuth) {
    // Both points get radius 1, as only their directions matter. At altitude 89, azimuths 0 and
    // 180 come out 2 degrees apart, not 180.
    return Angle(SpherePoint(a.altitude, a.azimuth, 1), SpherePoint(altitude, azimuth, 1));
}

Sexagesimal ParseSexagesimal(const std::string& text) {
    // The sign is read from the text, not from the first number, because "-0:30:00" would
    // otherwise lose it. "-16:42:58" is scanned as 16, 42, 58 and then negated as a whole to -16,
    // -42, -58, the form that Dec2Deg adds up.
    const bool isNegative = text.starts_with('-');
    Sexagesimal parts;
    std::sscanf(text.c_str() + (isNegative ? 1 : 0), "%lf:%lf:%lf", &parts.x, &parts.y, &parts.z);
    return isNegative ? -parts : parts;
}

CelestialBodies KindOf(const std::string& name) {
    static const std::map<std::string, CelestialBodies> kinds{
        {"Sun", CelestialBodies::Sun},       {"Moon", CelestialBodies::Moon},     {"Mercury", CelestialBodies::Mercury},
        {"Venus", CelestialBodies::Venus},   {"Mars", CelestialBodies::Mars},     {"Jupiter", CelestialBodies::Jupiter},
        {"Saturn", CelestialBodies::Saturn}, {"Uranus", CelestialBodies::Uranus}, {"Neptune", CelestialBodies::Neptune},
        {"Pluto", CelestialBodies::Pluto}};
    const auto kind = kinds.find(name);
    // A name outside the table counts as a star, so a misspelt planet would be looked up by "ra"
    // and "dec" instead of by its orbit.
    return kind == kinds.end() ? CelestialBodies::Star : kind->second;
}

// The low-precision model against a full ephemeris: positions stay in the frame of J2000 while the sidereal time is of
// the date (about 0.4 degrees of precession by now), the Moon has no parallax (up to a degree near the horizon), and
// the planets' orbits take a single step of Kepler's equation. The Moon's series leaves out the evection and the
// variation, up to two degrees together.
TEST(CelestialCoordinates, StandWhereAFullEphemerisPutsThemForFourPlacesAtFourMoments) {
    // Needs an entry for each kind that KindOf can return, since at() throws for a missing one.
    const std::map<CelestialBodies, double> tolerance{
        {CelestialBodies::Sun, 0.6},    {CelestialBodies::Moon, 3.2},   {CelestialBodies::Mercury, 0.6},
        {CelestialBodies::Venus, 0.8},  {CelestialBodies::Mars, 0.6},   {CelestialBodies::Jupiter, 0.6},
        {CelestialBodies::Saturn, 0.6}, {CelestialBodies::Uranus, 0.6}, {CelestialBodies::Neptune, 0.6},
        {CelestialBodies::Pluto, 0.6},  {CelestialBodies::Star, 0.6}};
    // Found beside this source file through __FILE__, so the source tree has to be there when the
    // test runs.
    const Value cases = ParseJson(ReadFile(Path(__FILE__).parent_path() / "reference_positions.json"));
    // Four places times four moments. Without the fixed count an empty table would pass, as the
    // loop would check nothing.
    ASSERT_EQ(cases.Items().size(), 16u);
    for (const Value& each : cases.Items()) {
        const double latitude = each["latitude"].AsNumber();
        const double longitude = each["longitude"].AsNumber();
        const DateTime moment = DateTime::Parse(each["moment"].AsText()).value();
        ASSERT_EQ(each["bodies"].Entries().size(), 13u);
        for (const auto& [name, expected] : each["bodies"].Entries()) {
            const CelestialBodies kind = KindOf(name);
            const Horizontal found =
                kind == CelestialBodies::Star
                    ? CalculateCoordinatesStar(longitude, latitude, Ra2Deg(ParseSexagesimal(expected["ra"].AsText())),
                                               Dec2Deg(ParseSexagesimal(expected["dec"].AsText())), moment)
                : kind == CelestialBodies::Moon
                    ? CalculateHorizontalCoordinatesMoon(longitude, latitude, moment)
                    : CalculateHorizontalCoordinatesPlanets(longitude, latitude, kind, moment);
            EXPECT_LT(Separation(found, expected["altitude"].AsNumber(), expected["azimuth"].AsNumber()),
                      tolerance.at(kind))
                << name << " from " << each["place"].AsText() << " at " << each["moment"].AsText() << ": found "
                << found.altitude << ", " << found.azimuth;
        }
    }
}

TEST(CelestialCoordinates, PutsAltitudeAndAzimuthOnTheSphereWithNorthForwardAndEastRight) {
    const auto expectNear = [](Vector3 found, Vector3 expected) {
        EXPECT_NEAR(found.x, expected.x, 1e-4f);
        EXPECT_NEAR(found.y, expected.y, 1e-4f);
        EXPECT_NEAR(found.z, expected.z, 1e-4f);
    };
    expectNear(SpherePoint(0, 0, 10), {0, 0, 10});
    expectNear(SpherePoint(0, 90, 10), {10, 0, 0});
    // At the zenith the horizontal part is 2·cos 90 = 0, so the azimuth of 123 must leave no
    // trace.
    expectNear(SpherePoint(90, 123, 2), {0, 2, 0});
    // Height is 2·sin(-30) = -1, and the horizontal part 2·cos(-30) = √3 points south, along
    // negative z.
    expectNear(SpherePoint(-30, 180, 2), {0, -1, -std::sqrt(3.0f)});
}

TEST(CelestialCoordinates, AddsTheSignedPartsOfRightAscensionAndDeclination) {
    // Six hours are 6·15 degrees, 45 minutes 45/4, and a second of time is 1/240 degree.
    EXPECT_DOUBLE_EQ(Ra2Deg({6, 45, 8.9}), 90 + 11.25 + 8.9 / 240);
    // South of the equator every part is negative.
    EXPECT_NEAR(Dec2Deg({-16, -42, -58}), -16.716111, 1e-6);
}

TEST(CelestialCoordinates, MovesAStarByADayOfSiderealDriftAtTheSameClockTimeADayLater) {
    const DateTime first = DateTime::Parse("2025-06-01T22:00:00Z").value();
    const DateTime next = DateTime::Parse("2025-06-02T22:00:00Z").value();
    const DateTime laterThatDay = DateTime::Parse("2025-06-01T23:00:00Z").value();
    // On the equator, looking at a star on the celestial equator, the hour angle is the azimuth's drift.
    const Horizontal a = CalculateCoordinatesStar(0, 0, 0, 0, first);
    const Horizontal b = CalculateCoordinatesStar(0, 0, 0, 0, next);
    const Horizontal c = CalculateCoordinatesStar(0, 0, 0, 0, laterThatDay);
    // Sidereal time gains about 0.9856 degrees on the clock each day, and an hour turns the sky by
    // 360.9856/24 = 15.041. The altitude shows this in full only while the star crosses neither
    // zenith nor nadir between the moments, which matters when choosing other dates.
    EXPECT_NEAR(std::abs(b.altitude - a.altitude), 0.9856, 0.001);
    EXPECT_NEAR(std::abs(c.altitude - a.altitude), 15.041, 0.001);
}

TEST(CelestialCoordinates, KeepsTheSunAndMoonDistancesInTheirRangesThroughTheYears) {
    DateTime moment = DateTime::Parse("2020-01-01T00:00:00Z").value();
    for (int day = 0; day < 3000; day += 7, moment.time += std::chrono::days(7)) {
        const double sun = CalculateHorizontalCoordinatesPlanets(10, 60, CelestialBodies::Sun, moment).distance;
        const double moon = CalculateHorizontalCoordinatesMoon(10, 60, moment).distance;
        // ASSERT ends the test at the first day out of range, instead of repeating the failure for
        // the weeks after it.
        ASSERT_GT(sun, 0.9832) << day;
        ASSERT_LT(sun, 1.0168) << day;
        ASSERT_GT(moon, 0.0728) << day;
        ASSERT_LT(moon, 0.0812) << day;
    }
}

TEST(CelestialCoordinates, PutsKindsWithoutAnOrbitWhereTheSunIsAndStaysFiniteAtThePoles) {
    const DateTime moment = DateTime::Parse("2025-03-01T12:00:00Z").value();
    const Vector4 sun = GetCelestialBodiesCoordinate(10, 60, 100, CelestialBodies::Sun, moment);
    for (const auto kind : {CelestialBodies::Planet, CelestialBodies::Satellite, CelestialBodies::Comet,
                            CelestialBodies::Meteorite, CelestialBodies::Galaxy}) {
        // Exact equality, so the fallback has to give the Sun's very result and not merely one
        // near it.
        EXPECT_EQ(GetCelestialBodiesCoordinate(10, 60, 100, kind, moment), sun);
    }
    for (const double latitude : {90.0, -90.0}) {
        const Horizontal at = CalculateHorizontalCoordinatesPlanets(0, latitude, CelestialBodies::Mars, moment);
        EXPECT_TRUE(std::isfinite(at.altitude) && std::isfinite(at.azimuth)) << latitude;
    }
    // A plain std::fmod keeps the sign and would return -1e-9. The wrapped value lies just below
    // 2π, hence an upper bound slightly above 6.283185.
    EXPECT_GE(Mod2Pi(-1e-9), 0);
    EXPECT_LT(Mod2Pi(-1e-9), 6.2832);
}

} // namespace
} // namespace VRK::Astronomic
