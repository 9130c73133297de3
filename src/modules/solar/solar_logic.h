#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modules/framework/texts/module_texts.h"
#include "platform/math/color.h"
#include "platform/math/vector.h"

/// What the solar system computes without a scene: its tables, the shapes of its orbits, the styles of its lines, and
/// the texts that it shows and speaks.
namespace VRK::SolarSystem {

// The tables of the bodies

struct StarRecord {
    std::string Name;
    float Radius = 0;
    std::string Description;
    std::string CleanDescription;
};

struct PlanetRecord {
    std::string Name;
    float OrbitalRadius = 0;
    float OrbitalEntireRadius = 0;
    float PlanetaryRadius = 0;
    float PlanetaryEntireRadius = 0;
    float Years = 0;
    float Days = 0;
    Color ColorLine = Color::White;
    std::string Description;
    std::string CleanDescription;
};

struct SatelliteRecord {
    std::string Name;
    std::string Parent;
    float OrbitalRadius = 0;
    float PlanetaryRadius = 0;
    float Years = 0;
    float Days = 0;
    Color ColorLine = Color::White;
    std::string Description;
    std::string CleanDescription;
};

/// Each reads its table in document order, with numbers in the invariant form ("5.97"). They throw, naming what is
/// wrong, on a table that is not well formed, lacks an attribute, or holds a number or colour that does not parse, or
/// a period of zero, which motion would divide by.
std::vector<StarRecord> ReadStars(std::string_view xml);
std::vector<PlanetRecord> ReadPlanets(std::string_view xml);
std::vector<SatelliteRecord> ReadSatellites(std::string_view xml);

// Orbits

/// World units per orbital radius at world size 1, the orbit of every planet at world size 0, and the points of a line.
inline constexpr float SizeRegion = 300;
inline constexpr float MinSizeOrbit = 15;
inline constexpr int CountSegmentsInOrbit = 500;

struct EllipseModel {
    float xAxies = 0;
    float yAxies = 0;

    /// (a, b) stands for the point (a, 0, b). An ellipse is stretched by 1.2 along b; an offset axis moves its middle.
    Vector2 Evaluate(float t, bool isEllipse, bool isOffsetAxis) const;
};

/// Where a planet of this orbital radius stands at parameter t (0..1), about the sun at the origin.
Vector2 PlanetOrbitPoint(float orbitalRadius, float t, float sizeWorld);
/// Where a moon stands at t, about its planet at (planet.x, planet.y) of the orbit plane.
Vector2 MoonOrbitPoint(float moonOrbitalRadius, float parentPlanetaryRadius, Vector2 planet, float t, float sizeWorld);
/// The closed line of an orbit: its 500 points and the first again.
std::vector<Vector3> ClosedOrbit(const std::function<Vector2(float)>& pointAt);

/// The width and alpha of the planets' lines for the square root of the camera's distance to the nearest planet.
struct LineStyle {
    float width;
    float alpha;
};
LineStyle PlanetLineStyle(float distanceSqrt);

// Motion

/// How far the orbit parameter grows in `seconds` of a planet's or a moon's motion at this world time.
float PlanetOrbitStep(float worldTime, float years, float seconds);
float MoonOrbitStep(float worldTime, float years, float seconds);
/// Degrees of a turn about the body's own axis in `seconds`; written for frames at 60 a second, and scaled to the time.
float PlanetSpinStep(float worldTime, float days, float seconds);
float MoonSpinStep(float worldTime, float days, float seconds);
/// The world time readout: how many days the Earth travels in a second at this world time, put in the place of "{0}"
/// in the pattern: whole from ten on, and below that with the decimals that its first digit needs ("0.2", "4.5"), with
/// the language's decimal mark.
std::string WorldTimeReadout(float worldTime, std::string_view pattern = "1 sec ~ {0} days",
                             Module::Texts::Language language = Module::Texts::Language::English);
/// Whether the Earth goes less than a day in a second: the system creeps.
bool IsCreeping(float worldTime);

// Texts

/// The words of the table, and then "[[" as "<" and "]]" as ">": what a description becomes to be shown and spoken.
std::vector<std::pair<std::string, std::string>> Placeholders(
    const std::map<std::string, std::string, std::less<>>& words);
std::string ReplacePlaceholders(std::string text, const std::vector<std::pair<std::string, std::string>>& placeholders);
/// A text as the speech service is to read it: powers, grams, days and products said in words.
std::string SpeakableText(std::string text, const std::vector<std::pair<std::string, std::string>>& placeholders);
/// The inner text of each link of a label's markup, in order.
std::vector<std::string> LinkTexts(std::string_view markup);

// Input

/// A press and a release count as a click when the pointer moved less than this, squared, in pixels.
inline constexpr float ApproximatelyValueToClick = 200;
bool IsClick(Vector2 pressedAt, Vector2 releasedAt);
/// Whether the camera moved by a whole unit on some axis since it was last counted, rounding halves to even.
bool IsCameraMoves(Vector3 last, Vector3 now);

} // namespace VRK::SolarSystem
