/*
 * Checks what the sky view makes of its data: map sizes, numbers in addresses, localized keys and
 * titles, and the stars and constellations loaded from YAML. The first tests build components on
 * scene objects under the runtime fixture, or feed the loader small files to see what it refuses.
 * The later ones hold the application's own sky.yaml against two references, a table of IAU names
 * and xplanet's star catalogue. For the catalogue, helpers parse its lines, rebuild designations
 * from fixed columns and measure angles, so that a star is matched by place first and by name
 * afterwards.
 */
#include <regex>

#include "modules/astronomy/celestial_coordinates.h"
#include "modules/astronomy/screen.h"
#include "modules/astronomy/sky_data.h"
#include "modules/astronomy/web_map.h"
#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "support/runtime_test.h"

namespace VRK::Astronomic {
namespace {

using SkyViewTest = Testing::RuntimeTest;

TEST_F(SkyViewTest, AsksForAMapOfTheImagesProportionsWithItsLongerSide640) {
    const Ref<WebMap> map = SceneObject::Create("Map")->Add<WebMap>();
    // The shorter side is cut, not rounded: 300x200 gives 640·200/300 = 426.67 and so 426. An
    // image without a size gets a square map rather than a division by zero. One map serves all
    // the cases, so SizeFor has to set both sides anew.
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
    // Copied because the next setlocale call may overwrite the text that the returned pointer
    // refers to.
    const std::string kept = before ? before : "C";
    // Where this locale is not installed the call changes nothing, and the checks below run under
    // the locale that was already set.
    std::setlocale(LC_ALL, "nb_NO.UTF-8");
    EXPECT_EQ(WebMap::Number(59.9139), "59.9139");
    EXPECT_EQ(WebMap::Number(-0.1281), "-0.1281");
    // Four decimals are kept, so the fifth digit of 151.21534 is dropped.
    EXPECT_EQ(WebMap::Number(151.21534), "151.2153");
    // The locale belongs to the whole process, and tests that run later would inherit the comma.
    std::setlocale(LC_ALL, kept.c_str());
}

TEST_F(SkyViewTest, ReadsTheTableOfTheApplicationsLanguageAndBuildsKeysFromTheSelection) {
    EXPECT_EQ(Languages::TableFor("en-US"), "en-US");
    EXPECT_EQ(Languages::TableFor("nb-NO"), "nb-NO");
    EXPECT_EQ(Languages::TableFor("nn-NO"), "nn-NO");
    // A language without a table of its own falls back to English.
    EXPECT_EQ(Languages::TableFor("de-DE"), "en-US");

    const Ref<LocalizedText> text = SceneObject::Create("Text")->Add<LocalizedText>();
    text->columnKey = "Type";
    const CelestialBody jupiter{.name = "Jupiter", .bodyName = "Jupiter", .bodyType = CelestialBodies::Jupiter};
    const CelestialBody comet{.name = "Halley", .bodyType = CelestialBodies::Comet};
    // By default the key is that of the column's label, "key_" and the column, and a planet has a
    // label apart from other bodies.
    EXPECT_EQ(text->KeyFor(jupiter), "key_PlanetType");
    EXPECT_EQ(text->KeyFor(comet), "key_Type");
    // In this mode the key leads to the body's own text: "Jupiter" and the column "Type" give
    // "JupiterType".
    text->textType = LocalizedText::TypeLocalizedText::Value;
    EXPECT_EQ(text->KeyFor(jupiter), "JupiterType");

    const CelestialBody sirius{
        .bodyName = "Sirius", .bodyType = CelestialBodies::Star, .constellationName = "Canis Major"};
    // No LocalizationManager has been created in this test yet, so the title has to come from the
    // body alone. Without a constellation, as for Jupiter, the brackets are left out too.
    EXPECT_EQ(UIController::TitleOf(sirius), "Sirius (Canis Major)");
    EXPECT_EQ(UIController::TitleOf(jupiter), "Jupiter");

    // Names in the table's language where it has them; a star keeps its own.
    const Ref<LocalizationManager> texts = SceneObject::Create("Texts")->Add<LocalizationManager>();
    // The language is set before the load, which reads the table for curLanguage. Setting it
    // afterwards would leave the earlier texts in place.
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
    // A second load has to replace the Nynorsk entries, or the Sun would still be "Sol".
    texts->LoadLocalizedText();
    EXPECT_EQ(UIController::TitleOf(sun), "Sun");
}

TEST_F(SkyViewTest, TakesTheSkysDataWholeOrNamesWhatIsWrongWithIt) {
    const SkyData sky = SkyData::Load(ResourceFolder() / "astronomy" / "sky.yaml");
    ASSERT_TRUE(sky.Find("Betelgeuse"));
    // The order of the file counts: the Sun has to stay the first body of the group.
    EXPECT_EQ(sky.group.front()->bodyType, CelestialBodies::Sun);
    EXPECT_FALSE(sky.constellations.empty());

    const TemporaryFolder folder;
    // Returns the message with which loading fails, or an empty string where the data is accepted.
    // Neither expected phrase occurs in an empty string, so wrongly accepted data fails the check.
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
    // Joints refer to stars by bodyName, and Sheliak is not among the bodies here.
    EXPECT_THAT(refused("bodies: [{bodyName: Vega}]\nconstellations: [{constellationsName: Lyra, starJoints: "
                        "[{star: Vega, joints: [Sheliak]}]}]"),
                testing::HasSubstr("Lyra joins Sheliak"));
    // A star without joints makes no line, and its constellation is still there.
    WriteFileAtomically(folder / "sky.yaml",
                        "bodies: [{bodyName: Vega}]\nconstellations: [{constellationsName: Lyra, "
                        "starJoints: [{star: Vega, joints: []}]}]");
    // at() throws if the constellation or its star was dropped, which fails the test instead of
    // reading past the end.
    EXPECT_EQ(SkyData::Load(folder / "sky.yaml").constellations.at(0).starJoints.at(0).joints.size(), 0u);
}

/// A star of xplanet's catalogue or of its list of bright stars' names: degrees of declination, hours of right
/// ascension, and its magnitude or name.
struct SourceStar {
    double dec = 0;
    double ra = 0;
    float magnitude = 0;
    std::string name;
    // Stays 0 where the line gives no number, as the magnitude does where that is missing.
    int number = 0; ///< In the catalogue
};

std::vector<SourceStar> ReadSource(const Path& file) {
    std::vector<SourceStar> stars;
    // One pattern serves both files, since the magnitude and the trailing number are optional. A
    // line such as -16.7 6.75 -1.46 "  9Alp CMa" 2491 fills all five groups, while -16.7 6.75
    // "Sirius" leaves the third and fifth unmatched. The raw string needs its own delimiter
    // because the pattern itself contains a bracket followed by a quote.
    static const std::regex Star(R"re(^\s*(-?[\d.]+)\s+(-?[\d.]+)\s+(?:(-?[\d.]+)\s+)?"([^"]*)"(?:\s+(\d+))?)re");
    for (const std::string& line : Split(ReadFile(file), '\n')) {
        std::smatch match;
        // Lines of another form are passed over silently, so a caller has to check that enough
        // stars came back.
        if (!std::regex_search(line, match, Star)) continue;
        // The optional groups are tested first because std::stof and std::stoi throw on an empty
        // match.
        stars.push_back({std::stod(match[1]), std::stod(match[2]), match[3].matched ? std::stof(match[3]) : 0.0f,
                         match[4].str(), match[5].matched ? std::stoi(match[5]) : 0});
    }
    return stars;
}

/// What the catalogue calls its star: "  9Alp CMa" is "α CMa", "   Mu 1Sco" "μ¹ Sco", " 43    Sgr" "43 Sgr"; empty
/// where it gives neither a letter nor a number.
std::string CatalogueName(std::string field) {
    static const std::map<std::string, std::string> Greek{
        {"Alp", "α"}, {"Bet", "β"}, {"Gam", "γ"}, {"Del", "δ"}, {"Eps", "ε"}, {"Zet", "ζ"}, {"Eta", "η"}, {"The", "θ"},
        {"Iot", "ι"}, {"Kap", "κ"}, {"Lam", "λ"}, {"Mu", "μ"},  {"Nu", "ν"},  {"Xi", "ξ"},  {"Omi", "ο"}, {"Pi", "π"},
        {"Rho", "ρ"}, {"Sig", "σ"}, {"Tau", "τ"}, {"Ups", "υ"}, {"Phi", "φ"}, {"Chi", "χ"}, {"Psi", "ψ"}, {"Ome", "ω"}};
    // Strings rather than characters, as each superscript takes several bytes in UTF-8.
    static const char* const Superscript[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    // The field has fixed columns: number in 0 to 2, letter in 3 to 5, index in 6, constellation
    // in 7 to 9. Padding to ten keeps the reads below in range for a short name.
    field.resize(10, ' ');
    const std::string flamsteed(Trim(field.substr(0, 3))), letter(Trim(field.substr(3, 3))),
        abbreviation = field.substr(7, 3);
    if (Trim(abbreviation).empty()) return {};
    // The letter wins over the number, so "  9Alp CMa" becomes "α CMa" and not "9 CMa". In "   Mu
    // 1Sco" column 6 holds the 1 that turns into the superscript.
    if (const auto greek = Greek.find(letter); greek != Greek.end()) {
        const char index = field[6];
        return greek->second + (std::isdigit(index) ? Superscript[index - '0'] : "") + " " + abbreviation;
    }
    return flamsteed.empty() ? std::string() : flamsteed + " " + abbreviation;
}

/// Degrees between two places of the sky.
double Apart(double dec1, double ra1, double dec2, double ra2) {
    // Right ascension comes in hours, 15 degrees each. Its wrap at 24 needs no care: 23.9 and 0.1
    // differ by 357 degrees, whose cosine is that of 3.
    const double a = glm::radians(dec1), b = glm::radians(dec2), d = glm::radians((ra1 - ra2) * 15);
    // Rounding can push the sum just past 1 for two equal places, and std::acos would then return
    // NaN, which fails every comparison with a limit.
    return glm::degrees(
        std::acos(std::clamp(std::sin(a) * std::sin(b) + std::cos(a) * std::cos(b) * std::cos(d), -1.0, 1.0)));
}

/// The names of the IAU's list of star names, by designation, for every star that the sky calls by a name.
const std::map<std::string, std::string> IauNames = {
    {"α CMa", "Sirius"},    {"α Car", "Canopus"},        {"α Boo", "Arcturus"},   {"α¹ Cen", "Rigil Kentaurus"},
    {"α Lyr", "Vega"},      {"α Aur", "Capella"},        {"β Ori", "Rigel"},      {"α CMi", "Procyon"},
    {"α Eri", "Achernar"},  {"α Ori", "Betelgeuse"},     {"β Cen", "Hadar"},      {"α Aql", "Altair"},
    {"α Tau", "Aldebaran"}, {"α Sco", "Antares"},        {"α Vir", "Spica"},      {"β Gem", "Pollux"},
    {"α Cyg", "Deneb"},     {"α¹ Cru", "Acrux"},         {"α Leo", "Regulus"},    {"ε CMa", "Adhara"},
    {"λ Sco", "Shaula"},    {"γ Ori", "Bellatrix"},      {"β Tau", "Elnath"},     {"α Per", "Mirfak"},
    {"α UMa", "Dubhe"},     {"ε Sgr", "Kaus Australis"}, {"β Aur", "Menkalinan"}, {"α Gem", "Castor"},
    {"α UMi", "Polaris"},   {"β And", "Mirach"},         {"α And", "Alpheratz"},  {"β UMi", "Kochab"},
    {"β Per", "Algol"},     {"β Leo", "Denebola"},       {"α Cas", "Schedar"},    {"β UMa", "Merak"},
    {"ε Peg", "Enif"},      {"γ UMa", "Phecda"},         {"α Peg", "Markab"},     {"δ Leo", "Zosma"},
    {"η Boo", "Muphrid"},   {"ε Boo", "Izar"},           {"γ Aql", "Tarazed"},    {"ε Vir", "Vindemiatrix"},
    {"ε Gem", "Mebsuta"},   {"β¹ Cyg", "Albireo"},       {"ι UMa", "Talitha"},    {"γ Lyr", "Sulafat"},
    {"ζ Peg", "Homam"},     {"β Lyr", "Sheliak"},        {"σ CMa", "Unurgunite"}, {"β Boo", "Nekkar"},
    {"δ Gem", "Wasat"},     {"β Vir", "Zavijava"},
};

bool IsProperName(const std::string& name) {
    // In UTF-8 the Greek letters begin with the byte CE or CF, so "α CMa", "43 Sgr" and "HR 2491"
    // are all designations. An empty name matches nothing here and counts as proper.
    return !std::regex_search(name, std::regex(R"(^(\xCE|\xCF|\d|HR ))"));
}

TEST(SkyData, CallsEachStarThatHasANameByTheNameOfTheIausList) {
    const SkyData sky = SkyData::Load(ResourceFolder() / "astronomy" / "sky.yaml");
    int named = 0;
    for (const CelestialBodyRef& body : sky.group) {
        if (body->bodyType != CelestialBodies::Star || !IsProperName(body->bodyName) || body->bayerDesignation.empty())
            continue;
        ++named;
        const auto iau = IauNames.find(body->bayerDesignation);
        // Has to be an ASSERT, since the iterator is dereferenced next.
        ASSERT_NE(iau, IauNames.end()) << body->bodyName << " is " << body->bayerDesignation;
        EXPECT_EQ(body->bodyName, iau->second) << body->bayerDesignation;
    }
    // The loop shows that the named stars are in the table. The count shows the reverse, that the
    // table holds no name the sky lacks, as long as no designation occurs twice.
    EXPECT_EQ(named, std::ssize(IauNames));
}

// The sky's stars against what they were made from, where the package that holds it is installed.
TEST(SkyData, HoldsTheNamedStarsOfItsSourceWithTheirMagnitudesAndConstellations) {
    using namespace CelestialCoordinates;
    const Path source = "/usr/share/xplanet";
    // GTEST_SKIP returns from the test, so the files are not read where they do not exist.
    if (!std::filesystem::exists(source / "stars" / "BSC")) GTEST_SKIP() << "xplanet is not installed";
    const std::vector<SourceStar> catalogue = ReadSource(source / "stars" / "BSC");
    const std::vector<SourceStar> named = ReadSource(source / "markers" / "brightStars");
    // Guards against a changed file format that ReadSource would skip over. An empty catalogue
    // would also make the search for the nearest star dereference its end.
    ASSERT_GT(catalogue.size(), 9000u);
    ASSERT_GT(named.size(), 80u);
    const SkyData sky = SkyData::Load(ResourceFolder() / "astronomy" / "sky.yaml");

    std::map<std::string, std::string> constellationOf;
    for (const CelestialBodyRef& body : sky.group) {
        if (body->bodyType != CelestialBodies::Star) continue;
        SCOPED_TRACE(body->bodyName);
        EXPECT_NE(Trim(body->bodyName), "") << "a star with no name";
        EXPECT_NE(body->constellationName, "") << "a star in no constellation";
        // Ra2Deg returns degrees, and dividing by 15 brings them back to the hours that SourceStar
        // and Apart use: 6:45:8.9 is 101.287 degrees, or 6.7525 hours.
        const double dec = Dec2Deg(Sexagesimal(body->declinaison)), ra = Ra2Deg(Sexagesimal(body->rightAscension)) / 15;
        // Compares by the projected distance and walks the whole catalogue for each star.
        // Something is always nearest, so the limit below decides whether it is the same star.
        const SourceStar& nearest = *std::ranges::min_element(
            catalogue, {}, [&](const SourceStar& star) { return Apart(dec, ra, star.dec, star.ra); });
        EXPECT_LT(Apart(dec, ra, nearest.dec, nearest.ra), 0.05);
        EXPECT_FLOAT_EQ(body->magnitude, nearest.magnitude);
        // A star called by its letter or its number is the one that the catalogue calls so, not a neighbour.
        if (!IsProperName(body->bodyName)) {
            const std::string called = CatalogueName(nearest.name);
            // Where the catalogue gives neither letter nor number, the star goes by its catalogue
            // number after "HR".
            EXPECT_EQ(body->bodyName, called.empty() ? "HR " + std::to_string(nearest.number) : called);
        }
        // Every star named after one constellation is in that one.
        static const std::regex Designation(R"(^\S+ ([A-Z][A-Za-z]{2})(?: \(.*\))?$)");
        std::smatch designation;
        // Matches "α CMa" and "43 Sgr", with or without a bracketed addition, but neither "Sirius"
        // nor "HR 2491".
        if (std::regex_match(body->bodyName, designation, Designation)) {
            // emplace keeps an entry that is already there, so the first star of an abbreviation
            // settles the constellation and the later ones are compared with it.
            const auto [known, isNew] = constellationOf.emplace(designation[1], body->constellationName);
            EXPECT_EQ(known->second, body->constellationName) << designation[1];
        }
    }
    // Every star that the source names is there, under its name or a proper one at its place.
    for (const SourceStar& star : named) {
        if (Trim(star.name).empty()) continue;
        SCOPED_TRACE(star.name);
        // Now the other way round, from the source to the sky. The match is by place alone, as the
        // two may use different names for one star.
        const auto found = std::ranges::find_if(sky.group, [&](const CelestialBodyRef& body) {
            return body->bodyType == CelestialBodies::Star &&
                   Apart(star.dec, star.ra, Dec2Deg(Sexagesimal(body->declinaison)),
                         Ra2Deg(Sexagesimal(body->rightAscension)) / 15) < 0.01;
        });
        ASSERT_NE(found, sky.group.end());
        // A designation ("γ Cru", "α Centauri", whose letter is Greek) may give way to the star's proper name, and
        // a proper name to the IAU's spelling of it.
        const bool isDesignation = star.name.starts_with("\xCE") || star.name.starts_with("\xCF");
        const auto iau = IauNames.find((*found)->bayerDesignation);
        // The IAU's spelling is expected where the star's designation is in the table, and the
        // source's own name otherwise.
        if (!isDesignation) EXPECT_EQ((*found)->bodyName, iau == IauNames.end() ? star.name : iau->second);
    }
    // Each name is one star's, and each line joins two.
    std::set<std::string> names;
    // insert reports false for a name already in the set. Names have to be unique because joints
    // and Find go by them.
    for (const CelestialBodyRef& body : sky.group) EXPECT_TRUE(names.insert(body->bodyName).second) << body->bodyName;
    for (const Constellation& constellation : sky.constellations) {
        for (const StarJoint& joint : constellation.starJoints) {
            for (const CelestialBodyRef& other : joint.joints)
                EXPECT_NE(other->bodyName, joint.star->bodyName) << constellation.constellationsName;
        }
    }
    // The brightest, whose names say nothing of their constellations.
    for (const auto& [name, constellation] : std::map<std::string, std::string>{{"Canopus", "Carina"},
                                                                                {"Sirius", "Canis Major"},
                                                                                {"Vega", "Lyra"},
                                                                                {"Achernar", "Eridanus"},
                                                                                {"Procyon", "Canis Minor"}}) {
        // An ASSERT, because the result of Find is dereferenced in the next line.
        ASSERT_TRUE(sky.Find(name)) << name;
        EXPECT_EQ(sky.Find(name)->constellationName, constellation) << name;
    }
}

} // namespace
} // namespace VRK::Astronomic
