/*
 * Holds the calculations of the solar system, which touch neither scene nor view and keep no state
 * between calls. The table readers share ReadTable, which turns XML into records and throws an
 * Error that names the faulty entry. Orbit points, line styles and motion steps are plain
 * functions of the world's size or time. Texts take a path of their own: Placeholders builds the
 * list of replacements, SpeakableText rewrites units and powers for speech, and
 * ReplacePlaceholders then fills in the words.
 */
#include "modules/solar/solar_logic.h"

#include <cmath>
#include <functional>
#include <regex>

#include <fmt/format.h>

#include "platform/base/error.h"
#include "platform/base/strings.h"
#include "platform/math/scalar.h"
#include "platform/serial/xml.h"

namespace VRK::SolarSystem {
namespace {

/// The rate at which the per-frame steps were written.
constexpr float ReferenceFrameRate = 60;
/// The days that the Earth travels in a second at world time 1; the tables give the Earth's period to agree with it.
constexpr float DaysPerSecondAtFullTime = 180;

// For children that must be there. Only direct children are searched and the first of a name wins.
// The reference points into the given element and lives no longer than it.
const XmlElement& ChildOf(const XmlElement& element, std::string_view name) {
    for (const XmlElement& child : element.children) {
        if (child.name == name) return child;
    }
    throw Error("\"{}\" has no {}", element.attributes.contains("Name") ? element.attributes.at("Name") : element.name,
                name);
}

// For children that may be missing: an absent one gives an empty text, not an error.
std::string TextOf(const XmlElement& element, std::string_view name) {
    for (const XmlElement& child : element.children) {
        if (child.name == name) return std::string(Trim(child.text));
    }
    return {};
}

// The owner serves only the error message, so that a fault in a long table can be traced to its
// entry.
const std::string& AttributeOf(const XmlElement& element, std::string_view name, std::string_view owner) {
    const auto found = element.attributes.find(std::string(name));
    if (found == element.attributes.end()) throw Error("\"{}\" has no {}", owner, name);
    return found->second;
}

float NumberOf(const XmlElement& element, std::string_view name, std::string_view owner) {
    const auto number = ParseNumber(Trim(AttributeOf(element, name, owner)));
    if (!number) throw Error("The {} of \"{}\" is no number", name, owner);
    return static_cast<float>(*number);
}

// Zero is refused because the motion steps divide by these values. A negative period passes and
// turns the motion round.
float PeriodOf(const XmlElement& element, std::string_view name, std::string_view owner) {
    const float period = NumberOf(element, name, owner);
    if (period == 0) throw Error("The {} of \"{}\" is 0", name, owner);
    return period;
}

Color ColorOf(const XmlElement& element, std::string_view owner) {
    const auto color = Color::Parse(Trim(AttributeOf(element, "ColorLine", owner)));
    if (!color) throw Error("The ColorLine of \"{}\" is no colour", owner);
    return *color;
}

// Children with another tag are skipped, but one faulty item throws and no records are returned at
// all. The parsed tree ends with this function, so `read` must copy what it keeps, its name
// argument included.
template <class Record>
std::vector<Record> ReadTable(std::string_view xml, std::string_view rootName, std::string_view itemName,
                              const std::function<Record(const XmlElement&, const std::string&)>& read) {
    const XmlElement root = ParseXml(xml);
    if (root.name != rootName) throw Error("The table begins with \"{}\", not {}", root.name, rootName);
    std::vector<Record> records;
    for (const XmlElement& item : root.children) {
        if (item.name != itemName) continue;
        const std::string& name = AttributeOf(item, "Name", itemName);
        records.push_back(read(item, name));
    }
    return records;
}

/// Replaces the first group of every match of `pattern` in the text as it is now.
std::string ReplaceGroups(const std::string& text, const std::regex& pattern, std::string_view with) {
    std::string result;
    std::size_t copied = 0;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator();
         ++match) {
        // A group that took no part in the match has no position to cut at.
        if (!(*match)[1].matched) continue;
        // Counted from the start of the whole text, as `copied` is. For "<b>5</b> g" and the
        // pattern of grams, the bold number is copied unchanged and only the g gives way.
        const auto at = static_cast<std::size_t>(match->position(1));
        result.append(text, copied, at - copied).append(with);
        copied = at + static_cast<std::size_t>(match->length(1));
    }
    return result.append(text, copied);
}

} // namespace

std::vector<StarRecord> ReadStars(std::string_view xml) {
    return ReadTable<StarRecord>(xml, "StarProperties", "Star", [](const XmlElement& star, const std::string& name) {
        return StarRecord{.Name = name,
                          .Radius = NumberOf(ChildOf(star, "MainProperties"), "Radius", name),
                          .Description = TextOf(star, "Description"),
                          .CleanDescription = TextOf(star, "CleanDescription")};
    });
}

std::vector<PlanetRecord> ReadPlanets(std::string_view xml) {
    return ReadTable<PlanetRecord>(
        xml, "PlanetProperties", "Planet", [](const XmlElement& planet, const std::string& name) {
            const XmlElement& main = ChildOf(planet, "MainProperties");
            return PlanetRecord{.Name = name,
                                .OrbitalRadius = NumberOf(main, "OrbitalRadius", name),
                                .OrbitalEntireRadius = NumberOf(main, "OrbitalEntireRadius", name),
                                .PlanetaryRadius = NumberOf(main, "PlanetaryRadius", name),
                                .PlanetaryEntireRadius = NumberOf(main, "PlanetaryEntireRadius", name),
                                .Years = PeriodOf(main, "Years", name),
                                .Days = PeriodOf(main, "Days", name),
                                .ColorLine = ColorOf(main, name),
                                .Description = TextOf(planet, "Description"),
                                .CleanDescription = TextOf(planet, "CleanDescription")};
        });
}

std::vector<SatelliteRecord> ReadSatellites(std::string_view xml) {
    return ReadTable<SatelliteRecord>(
        xml, "SatelliteProperties", "Satellite", [](const XmlElement& moon, const std::string& name) {
            const XmlElement& main = ChildOf(moon, "MainProperties");
            const float orbit = NumberOf(main, "OrbitalRadius", name);
            // MoonOrbitPoint divides by this radius.
            if (orbit == 0) throw Error("The OrbitalRadius of \"{}\" is 0", name);
            // Days may be 0 here, unlike a planet's: MoonSpinStep multiplies by it, so such a moon
            // simply does not spin.
            return SatelliteRecord{.Name = name,
                                   .Parent = AttributeOf(main, "Parent", name),
                                   .OrbitalRadius = orbit,
                                   .PlanetaryRadius = NumberOf(main, "PlanetaryRadius", name),
                                   .Years = PeriodOf(main, "Years", name),
                                   .Days = NumberOf(main, "Days", name),
                                   .ColorLine = ColorOf(main, name),
                                   .Description = TextOf(moon, "Description"),
                                   .CleanDescription = TextOf(moon, "CleanDescription")};
        });
}

// One turn is t from 0 to 1, starting on the positive second axis. With both axes 30, the ellipse
// and the offset on, the offset is 30 / 1.5 - 7 = 13. So t = 0 gives (0, 49), and t = 0.5 gives
// about (0, -23).
Vector2 EllipseModel::Evaluate(float t, bool isEllipse, bool isOffsetAxis) const {
    const float angle = t * 6.2831855f;
    const float offset = isOffsetAxis ? xAxies / 1.5f - 7 : 0;
    return {std::sin(angle) * xAxies, offset + (isEllipse ? 1.2f : 1.0f) * std::cos(angle) * yAxies};
}

Vector2 PlanetOrbitPoint(float orbitalRadius, float t, float sizeWorld) {
    // The world size acts twice, as a factor of the far end and as the share between the ends. At
    // 0 every planet has the orbit MinSizeOrbit, and at 1 the radius is SizeRegion times its own.
    const float radius = Lerp(MinSizeOrbit, sizeWorld * SizeRegion * orbitalRadius, sizeWorld);
    return EllipseModel{radius, radius}.Evaluate(t, true, true);
}

Vector2 MoonOrbitPoint(float moonOrbitalRadius, float parentPlanetaryRadius, Vector2 planet, float t, float sizeWorld) {
    // The table's radius applies at size 0, and the parent's radius divided by it at size 1. A
    // moon at 2 round a parent of 6 goes from 2 to 3. The result is a plain circle about the
    // planet's current point.
    const float radius = Lerp(moonOrbitalRadius, parentPlanetaryRadius / moonOrbitalRadius, sizeWorld);
    return EllipseModel{radius, radius}.Evaluate(t, false, false) + planet;
}

// Returns one point more than there are segments. The second coordinate of each point becomes z,
// so the orbit lies flat at height 0.
std::vector<Vector3> ClosedOrbit(const std::function<Vector2(float)>& pointAt) {
    std::vector<Vector3> points;
    points.reserve(CountSegmentsInOrbit + 1);
    for (int i = 0; i < CountSegmentsInOrbit; ++i) {
        const Vector2 point = pointAt(static_cast<float>(i) / CountSegmentsInOrbit);
        points.emplace_back(point.x, 0, point.y);
    }
    // The loop stops short of t = 1, and the first point is repeated exactly. Computing it again
    // at 1 could leave a small gap through rounding.
    points.push_back(points.front());
    return points;
}

LineStyle PlanetLineStyle(float distanceSqrt) {
    constexpr float SizeLine = 1, MinDistanceToPlanet = 0.005f, MaxDistanceToPlanet = 20;
    constexpr float MinTransparencyLine = 0.05f, MaxTransparencyLine = 0.25f;
    // Amounts to the square of the distance over SizeRegion, within the limits. A distance of 0
    // divides to infinity and then to 0, which the clamp raises to 0.005. The transparency reuses
    // the width: 0.1 stays 0.1, and 3 becomes 0.25.
    const float width =
        Clamp(SizeLine * distanceSqrt / (SizeRegion / distanceSqrt), MinDistanceToPlanet, MaxDistanceToPlanet);
    return {width, Clamp(width, MinTransparencyLine, MaxTransparencyLine)};
}

// The two 365 cancel out, leaving worldTime * seconds / (20 * years). A period of 0.1 at world
// time 1 gives 0.5 in a second, which is half a turn as Evaluate counts t.
float PlanetOrbitStep(float worldTime, float years, float seconds) {
    return 1.0f / 20 / (years / 365) * worldTime / 365 * seconds;
}

// Comes to worldTime * seconds / (2 * years), a scale of its own: the Years of moons and planets
// cannot be compared directly. A moon with 5 moves by 0.1 in a second at world time 1.
float MoonOrbitStep(float worldTime, float years, float seconds) {
    return 1.0f / 20 / (years / 10) * worldTime * seconds;
}

float PlanetSpinStep(float worldTime, float days, float seconds) {
    // The frame rate times the seconds is 1 for a frame of a sixtieth, so the speed does not
    // depend on the real frame rate. With 365 days at world time 1 the step is -3 in a second.
    return -(1.0f / 20) * 365 * worldTime / days * ReferenceFrameRate * seconds;
}

float MoonSpinStep(float worldTime, float days, float seconds) {
    // Here the days multiply where a planet's divide, so a larger number in the moons' table means
    // a faster spin.
    return -(1.0f / 20) * days * 3650 * worldTime * ReferenceFrameRate * seconds;
}

std::string WorldTimeReadout(float worldTime, std::string_view pattern, Module::Texts::Language language) {
    // Linear, as the motion is: the Earth's period in its table makes a second of world time 1 half a year.
    const float days = Lerp(0.0f, DaysPerSecondAtFullTime, worldTime);
    // Whole days from ten on; below, as many decimals as show its first digit, and one at least.
    int decimals = 0;
    // World time 0.0001 is 0.018 days: one decimal would round to 0, so two are used and 0.02 is
    // shown. The search ends at four decimals, so anything that still rounds to 0 there reads as
    // 0.
    if (days > 0 && days < 10) {
        decimals = 1;
        while (decimals < 4 && std::round(days * std::pow(10.0f, decimals)) == 0) ++decimals;
    }
    // Whole days are rounded down, so 12.9 shows as 12, while the decimals below ten are rounded
    // to the nearest.
    std::string shown =
        decimals == 0 ? fmt::format("{}", static_cast<long>(std::floor(days))) : fmt::format("{:.{}f}", days, decimals);
    // Turns 5.0 into 5. The test for a point protects whole numbers, as 180 would otherwise lose
    // its last digit.
    if (shown.find('.') != std::string::npos) {
        while (shown.back() == '0') shown.pop_back();
        if (shown.back() == '.') shown.pop_back();
    }
    // The decimal mark of the language goes in last, because the trimming above looks for a point.
    // The pattern is checked only when it runs, and a malformed one throws.
    return fmt::format(fmt::runtime(pattern), Module::Texts::WithDecimalMark(language, shown));
}

bool IsCreeping(float worldTime) {
    // True below one day a second, which is a world time under 1/180, or about 0.0056.
    return Lerp(0.0f, DaysPerSecondAtFullTime, worldTime) < 1;
}

std::vector<std::pair<std::string, std::string>> Placeholders(
    const std::map<std::string, std::string, std::less<>>& words) {
    std::vector<std::pair<std::string, std::string>> placeholders;
    for (const auto& [key, word] : words) placeholders.emplace_back("[[" + key + "]]", word);
    // The bare brackets must come after all the words. Placed first, they would turn "[[day]]"
    // into a tag before its word could be found. Brackets round anything that is not a key become
    // angle brackets, which is how tags are written in the texts.
    placeholders.emplace_back("[[", "<");
    placeholders.emplace_back("]]", ">");
    return placeholders;
}

std::string ReplacePlaceholders(std::string text,
                                const std::vector<std::pair<std::string, std::string>>& placeholders) {
    // The pairs apply in their order, each to the result of the one before, so a word may itself
    // contain a later placeholder. Outer spaces are trimmed at every step, though an empty list
    // leaves the text untouched.
    for (const auto& [key, value] : placeholders) text = std::string(Trim(ReplaceAll(text, key, value)));
    return text;
}

// The patterns look for real bold and superscript tags, so they run on the text before its
// brackets are replaced. The placeholders they insert are filled in by the last call, which is why
// it must stay last.
std::string SpeakableText(std::string text, const std::vector<std::pair<std::string, std::string>>& placeholders) {
    static const std::regex Power(R"(<sup>([\s\S]*?)</sup>)");
    static const std::regex Grams(R"(<b>[0-9,\.]+</b>+ +(g))");
    static const std::regex Days(R"(<b>[0-9,\.]+</b> +(d))");
    static const std::regex Times(R"(<b>[0-9,\.]+</b>+ (×) +)");
    // Only a letter x between digits is a product: "5,97" is a decimal comma, and is read as a number.
    static const std::regex Product(R"([\d]+([xX])[\d]+)");

    // Collected first and replaced afterwards, because changing the text would invalidate the
    // iterators that walk it. "10<sup>3</sup>" becomes "10 [[ToThePowerOf]] 3".
    std::vector<std::pair<std::string, std::string>> powers;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), Power); match != std::sregex_iterator(); ++match)
        powers.emplace_back(match->str(), " [[ToThePowerOf]] " + (*match)[1].str());
    for (const auto& [from, to] : powers) text = ReplaceAll(text, from, to);

    // The captured letter counts only straight after a bold number and its spaces, so a g
    // elsewhere in the text is left alone.
    text = ReplaceGroups(text, Grams, R"(<speak><say-as interpret-as="characters">G</say-as></speak>)");
    text = ReplaceGroups(text, Days, " [[day]] ");
    text = ReplaceGroups(text, Times, " [[to]] ");
    // "2x3" becomes "2*3": only the letter is captured, and the digits on both sides stay.
    text = ReplaceGroups(text, Product, "*");
    return ReplacePlaceholders(std::move(text), placeholders);
}

std::vector<std::string> LinkTexts(std::string_view markup) {
    // The same expression as in TextSelectionController::Paint, so that a link's number means the
    // same link when it is coloured and when it is spoken. Change both together.
    static const std::regex Link(R"(<link[^>]*>([\s\S]*?)</link>)");
    std::vector<std::string> texts;
    const std::string text(markup);
    for (auto match = std::sregex_iterator(text.begin(), text.end(), Link); match != std::sregex_iterator(); ++match)
        texts.push_back((*match)[1].str());
    return texts;
}

bool IsClick(Vector2 pressedAt, Vector2 releasedAt) {
    const Vector2 travel = releasedAt - pressedAt;
    // Compares the squared travel, so the limit is a squared distance too: a limit of 25 would
    // accept a travel of less than 5.
    return glm::dot(travel, travel) < ApproximatelyValueToClick;
}

bool IsCameraMoves(Vector3 last, Vector3 now) {
    // Small drifts are ignored by comparing whole units. A move from 1.2 to 1.4 does not count,
    // while one from 1.4 to 1.6 does, because it crosses a rounding border.
    const auto round = [](Vector3 point) {
        return Vector3(std::nearbyint(point.x), std::nearbyint(point.y), std::nearbyint(point.z));
    };
    return round(last) != round(now);
}

} // namespace VRK::SolarSystem
