/*
 * Computes where the Sun, the Moon, planets and stars stand in an observer's sky, and places them
 * on a sphere of a given radius. The paths share one shape: the date becomes days since J2000,
 * these give a right ascension and declination, the sidereal time turns them into an hour angle,
 * and ToHorizontal makes altitude and azimuth of that. Stars enter with their right ascension and
 * declination known. Longitudes count east and latitudes north as positive, in degrees; there is
 * no shared state, and only J2000 reads the clock.
 */
#include "modules/astronomy/celestial_coordinates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace VRK::Astronomic::CelestialCoordinates {

namespace {

using namespace std::chrono;

/// Every figure of the tables is stored in single precision, and enters the sums as that number.
constexpr double F(double value) {
    return static_cast<float>(value);
}

constexpr double Deg2Rad = F(0.017453292519943295);
constexpr double Rad2Deg = F(57.29577951308232);
constexpr double TwoPi = 6.283185307179586;

/// The moment of J2000.0.
constexpr sys_time<milliseconds> Epoch = sys_days(year(2000) / 1 / 1) + hours(12);

/// asin and acos of a sum that rounding has taken a hair beyond ±1 would be NaN.
double SafeAsin(double value) {
    return std::asin(std::clamp(value, -1.0, 1.0));
}

double SafeAcos(double value) {
    return std::acos(std::clamp(value, -1.0, 1.0));
}

/// Altitude and azimuth in degrees, from right ascension, declination, hour angle and latitude in radians.
Horizontal ToHorizontal(double declination, double hourAngle, double latitude) {
    const double altitude = SafeAsin(std::sin(declination) * std::sin(latitude) +
                                     std::cos(declination) * std::cos(latitude) * std::cos(hourAngle));
    const double across = std::cos(altitude) * std::cos(latitude);
    // At a pole, or at the zenith, every azimuth is the same place.
    const double fromNorth =
        std::abs(across) < 1e-12
            ? 0.0
            : SafeAcos((std::sin(declination) - std::sin(altitude) * std::sin(latitude)) / across) * Rad2Deg;
    // The arc cosine covers only 0 to 180, so the hour angle picks the side: a positive sine means
    // past the meridian, in the west. At latitude 50, declination 20 and hour angle 0, the
    // altitude is 60 and the azimuth 180, due south. The distance is left to the caller.
    return {.altitude = altitude * Rad2Deg, .azimuth = std::sin(hourAngle) > 0 ? 360 - fromNorth : fromNorth};
}

/// One row of the Keplerian elements: a (AU), e, i, Ω, ϖ, L (degrees) at J2000, and their rates per Julian century,
/// the angles' in arc seconds.
struct Elements {
    std::array<double, 6> value;
    std::array<double, 6> rate;
};

constexpr Elements EarthMoon{{1.00000011, 0.01671022, 0.00005, -11.26064, 102.94719, 100.46435},
                             {-0.00000005, -0.00003804, -46.94, -18228.25, 1198.28, 129597740.63}};

/// `Mercury` to `Pluto`, in the order of their kinds.
constexpr std::array<Elements, 8> Planets{{
    {{0.38709893, 0.20563069, 7.00487, 48.33167, 77.45645, 252.25084},
     {0.00000066, 0.00002527, -23.51, -446.30, 573.57, 538101628.29}},
    {{0.72333199, 0.00677323, 3.39471, 76.68069, 131.53298, 181.97973},
     {0.00000092, -0.00004938, -2.86, -996.89, -108.80, 210664136.06}},
    {{1.52366231, 0.09341233, 1.85061, 49.57854, 336.04084, 355.45332},
     {-0.00007221, 0.00011902, -25.47, -1020.19, 1560.78, 68905103.78}},
    {{5.20336301, 0.04839266, 1.30530, 100.55615, 14.75385, 34.40438},
     {0.00060737, -0.00012880, -4.15, 1217.17, 839.93, 10925078.35}},
    {{9.53707032, 0.05415060, 2.48446, 113.71504, 92.43194, 49.94432},
     {-0.00301530, -0.00036762, 6.11, -1591.05, -1948.89, 4401052.95}},
    {{19.19126393, 0.04716771, 0.76986, 74.22988, 170.96424, 313.23218},
     {0.00152025, -0.00019150, -2.09, -1681.40, 1312.56, 1542547.79}},
    {{30.06896348, 0.00858587, 1.76917, 131.72169, 44.97135, 304.88003},
     {-0.00125196, 0.0000251, -3.64, -151.25, -844.43, 786449.21}},
    {{39.48168677, 0.24880766, 17.14175, 110.30347, 224.06676, 238.92881},
     {-0.00076912, 0.00006465, 11.07, -37.33, -132.25, 522747.90}},
}};

/// The elements at T, the angles in radians.
struct Orbit {
    double a = 0, e = 0, i = 0, node = 0, perihelion = 0, meanLongitude = 0;
};

Orbit At(const Elements& row, double t) {
    const auto element = [&](int index) {
        // The first two rates, of a and e, are per century as they stand; the others are divided
        // into degrees. For the Earth's L, 129597740.63 / 3600 is about 35999.37 degrees, just
        // under 100 turns a century.
        const double rate = index < 2 ? F(row.rate[index]) : F(row.rate[index]) / 3600;
        return F(row.value[index]) + rate * t;
    };
    return {.a = element(0),
            .e = element(1),
            .i = element(2) * Deg2Rad,
            .node = element(3) * Deg2Rad,
            .perihelion = element(4) * Deg2Rad,
            .meanLongitude = Mod2Pi(element(5) * Deg2Rad)};
}

/// The true anomaly and the distance from the Sun.
std::pair<double, double> OnOrbit(const Orbit& orbit) {
    // Both L and ϖ are longitudes that include the node, so their difference is the mean anomaly,
    // the angle since perihelion.
    const double trueAnomaly = TrueAnomaly(Mod2Pi(orbit.meanLongitude - orbit.perihelion), orbit.e);
    return {trueAnomaly, orbit.a * (1 - orbit.e * orbit.e) / (1 + orbit.e * std::cos(trueAnomaly))};
}

/// Heliocentric ecliptic position in astronomical units.
glm::dvec3 Heliocentric(const Orbit& orbit) {
    const auto [trueAnomaly, r] = OnOrbit(orbit);
    // The angle from the ascending node to the body: ϖ already contains the node, which is taken
    // off here because the rotation below adds it again.
    const double u = trueAnomaly + orbit.perihelion - orbit.node;
    return {r * (std::cos(orbit.node) * std::cos(u) - std::sin(orbit.node) * std::sin(u) * std::cos(orbit.i)),
            r * (std::sin(orbit.node) * std::cos(u) + std::cos(orbit.node) * std::sin(u) * std::cos(orbit.i)),
            r * std::sin(u) * std::sin(orbit.i)};
}

double HoursOfDay(DateTime date) {
    // floor, not a cast, which would round toward zero: a time before 1970 also gives hours from 0
    // up to 24. 18:30 gives 18.5.
    const auto day = floor<days>(date.time);
    return duration<double, std::ratio<3600>>(date.time - day).count();
}

} // namespace

double DayNumber(DateTime date) {
    // Fractional, and negative before the epoch: midnight at the start of 2 January 2000 is 0.5.
    return duration<double, days::period>(date.time - Epoch).count();
}

double J2000() {
    return DayNumber(DateTime::Now());
}

double Mod2Pi(double angle) {
    const double turns = angle / TwoPi;
    // The single-precision cast can round up to the next whole number. 2.99999999 turns become 3,
    // which leaves a tiny negative remainder, and the next line lifts it to just below 2π.
    double result = (turns - std::floor(static_cast<float>(turns))) * TwoPi;
    if (result < 0) result += TwoPi;
    return result;
}

double TrueAnomaly(double meanAnomaly, double eccentricity) {
    const double e = eccentricity;
    // One step toward the solution of Kepler's equation, without iteration, so the error grows
    // with the eccentricity, which must stay below 1. For a mean anomaly of 90 degrees and e = 0.2
    // this gives 1.771, and the true anomaly comes to about 1.964, or 112.5 degrees.
    const double eccentric = meanAnomaly + e * std::sin(meanAnomaly) * (1 + e * std::cos(meanAnomaly));
    double result = 2 * std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(eccentric / 2));
    // In the second half of the orbit the tangent is negative, and so is the arc tangent.
    if (result < 0) result += TwoPi;
    return result;
}

double Ra2Deg(Sexagesimal ra) {
    // Hours, minutes and seconds, at 15 degrees an hour: 6, 45, 9 gives 90 + 11.25 + 0.0375 =
    // 101.2875.
    return ra.x * 15 + ra.y * 0.25 + ra.z / 240;
}

double Dec2Deg(Sexagesimal dec) {
    // The parts are simply added, so a southern declination needs its minus on all three: -16,
    // -42, -58 gives about -16.716.
    return dec.x + dec.y / 60 + dec.z / 3600;
}

Vector3 SpherePoint(double altitude, double azimuth, float radius) {
    const double h = altitude * Deg2Rad;
    const double a = azimuth * Deg2Rad;
    // Up is +y, north +z and east +x: altitude 0 and azimuth 90 at radius 10 lie at about (10, 0,
    // 0).
    return Vector3(glm::dvec3(std::cos(h) * std::sin(a), std::sin(h), std::cos(h) * std::cos(a)) *
                   static_cast<double>(radius));
}

Horizontal CalculateCoordinatesStar(double longitude, double latitude, double ra, double dec, DateTime date) {
    const double d = DayNumber(date);
    // The sidereal time in degrees. The day number carries the slow drift of the stars, with its
    // fraction of a day, and the hours of the day add the daily turn at 15 degrees each.
    const double siderealTime = F(100.46) + F(0.985647) * d + longitude + 15 * HoursOfDay(date);
    double hourAngle = (siderealTime < 0 ? siderealTime + 360 : siderealTime) - ra;
    if (hourAngle < 0) hourAngle += 360;
    return ToHorizontal(dec * Deg2Rad, hourAngle * Deg2Rad, latitude * Deg2Rad);
}

Horizontal CalculateHorizontalCoordinatesMoon(double longitude, double latitude, DateTime date) {
    const double d = DayNumber(date);
    // Angles that grow linearly, in degrees a day. They are not brought back into one turn,
    // because only their sines and cosines matter in what follows.
    const double meanAnomaly = (F(134.963) + F(13.064993) * d) * Deg2Rad;
    const double argumentOfLatitude = (F(93.272) + F(13.229350) * d) * Deg2Rad;
    const double meanLongitude = (F(218.316) + F(13.176396) * d) * Deg2Rad;

    // The amplitudes here and in beta are already radians, unlike the figures above: 0.10976376 is
    // about 6.289 degrees.
    const double lambda = meanLongitude + F(0.10976376) * std::sin(meanAnomaly);
    const double beta = F(0.08950048) * std::sin(argumentOfLatitude);
    const double kilometres = F(385001) - F(20905) * std::cos(meanAnomaly);

    const double obliquity = F(23.4397) * Deg2Rad;
    const double ra =
        std::atan2(std::sin(lambda) * std::cos(obliquity) - std::tan(beta) * std::sin(obliquity), std::cos(lambda));
    const double dec =
        SafeAsin(std::sin(beta) * std::cos(obliquity) + std::cos(beta) * std::sin(obliquity) * std::sin(lambda));

    const double sidereal = (F(280.16) + F(360.9856235) * d + longitude) * Deg2Rad;
    // The hour angle may be negative or many turns long: ToHorizontal takes only its sine and
    // cosine.
    Horizontal result = ToHorizontal(dec, sidereal - ra, latitude * Deg2Rad);
    // 364096 to 405906 km become about 0.073 to 0.081. The planets' distances are in astronomical
    // units, so the two cannot be compared.
    result.distance = kilometres / F(5000000);
    return result;
}

Horizontal CalculateHorizontalCoordinatesPlanets(double longitude, double latitude, CelestialBodies body,
                                                 DateTime date) {
    const double d = DayNumber(date);
    // Julian centuries of 36525 days, the unit of the tables' rates.
    const double t = d / 36525;

    const Orbit earth = At(EarthMoon, t);
    // Works only while the kinds from Mercury to Pluto follow one another in the enum as the rows
    // do in the table, which goes from Venus straight to Mars. A kind before Mercury gives a
    // negative index and is no planet.
    const int index = static_cast<int>(body) - static_cast<int>(CelestialBodies::Mercury);
    const bool isPlanet = index >= 0 && index < static_cast<int>(Planets.size());
    // The Sun takes the Earth's row for its own too; any other kind has all its elements 0.
    const Orbit own = isPlanet ? At(Planets[index], t) : body == CelestialBodies::Sun ? earth : Orbit{};

    // The Earth's own orbit is taken as lying in the ecliptic.
    const auto [earthAnomaly, rEarth] = OnOrbit(earth);
    const glm::dvec2 observer(rEarth * std::cos(earthAnomaly + earth.perihelion),
                              rEarth * std::sin(earthAnomaly + earth.perihelion));
    // The Sun is the origin of these positions. A kind that is neither the Sun nor a planet has an
    // orbit of size 0, and so ends up in the same place.
    const glm::dvec3 bodyAt = body == CelestialBodies::Sun ? glm::dvec3(0) : Heliocentric(own);

    const glm::dvec3 ecliptic(bodyAt.x - observer.x, bodyAt.y - observer.y, bodyAt.z);
    const double obliquity = F(23.439281) * Deg2Rad;
    // Turns ecliptic into equatorial axes by the tilt of the Earth. The turn is about the x axis,
    // so x is used unchanged below.
    const double y = ecliptic.y * std::cos(obliquity) - ecliptic.z * std::sin(obliquity);
    const double z = ecliptic.y * std::sin(obliquity) + ecliptic.z * std::cos(obliquity);
    const double ra = Mod2Pi(std::atan2(y, ecliptic.x));
    const double dec = std::atan(z / std::sqrt(ecliptic.x * ecliptic.x + y * y));
    const double distance = std::sqrt(ecliptic.x * ecliptic.x + y * y + z * z);

    double theta =
        F(280.46061837) + F(360.98564736629) * d + F(0.000387933) * t * t - t * t * t / F(38710000) + longitude;
    // fmod keeps the sign, so a date before the epoch may leave -30, which the next line makes
    // 330.
    theta = std::fmod(theta, 360.0);
    if (theta < 0) theta += 360;

    double hourAngle = theta - ra * Rad2Deg;
    // Both angles lie within one turn, so their difference is above -360 and one added turn is
    // enough.
    if (hourAngle < 0) hourAngle += 360;
    Horizontal result = ToHorizontal(dec, hourAngle * Deg2Rad, latitude * Deg2Rad);
    result.distance = distance;
    return result;
}

Vector4 GetCelestialBodiesCoordinate(double longitude, double latitude, float radius, CelestialBodies body,
                                     DateTime date) {
    const Horizontal at = body == CelestialBodies::Moon
                              ? CalculateHorizontalCoordinatesMoon(longitude, latitude, date)
                              : CalculateHorizontalCoordinatesPlanets(longitude, latitude, body, date);
    // The point lies at the given radius whatever the real distance, which goes along in the
    // fourth component only.
    return Vector4(SpherePoint(at.altitude, at.azimuth, radius), static_cast<float>(at.distance));
}

Vector3 GetStarCelestialCoordinate(double longitude, double latitude, Sexagesimal ra, Sexagesimal dec, float radius,
                                   DateTime date) {
    // A star brings no distance, so unlike the bodies above it yields only a point on the sphere.
    const Horizontal at = CalculateCoordinatesStar(longitude, latitude, Ra2Deg(ra), Dec2Deg(dec), date);
    return SpherePoint(at.altitude, at.azimuth, radius);
}

} // namespace VRK::Astronomic::CelestialCoordinates
