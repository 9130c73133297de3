// The periodic table's module bundle: one root "Resources_PeriodicTable" that holds a tile for each element under the
// node of its group ("Elements"/group/symbol), a button for each group ("Types"/group/Shape/Plate), and the legend
// ("Texts"). The table faces the viewer in the XY plane, half a unit from one tile to the next, with hydrogen at the
// top left; the module writes the element data on the tiles itself.

#include <array>

#include "samples/kit/curves.h"
#include "samples/kit/surfaces.h"
#include "samples/models/models.h"

namespace VRK::Samples {
namespace {

constexpr float Pitch = 0.5f;
constexpr float TileSide = 0.46f;
constexpr float TileDepth = 0.06f;

constexpr std::array<const char*, 118> Symbols = {
    "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",  "S",  "Cl",
    "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Ga", "Ge", "As", "Se",
    "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh", "Pd", "Ag", "Cd", "In", "Sn", "Sb",
    "Te", "I",  "Xe", "Cs", "Ba", "La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er",
    "Tm", "Yb", "Lu", "Hf", "Ta", "W",  "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At",
    "Rn", "Fr", "Ra", "Ac", "Th", "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No",
    "Lr", "Rf", "Db", "Sg", "Bh", "Hs", "Mt", "Ds", "Rg", "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og"};

struct Group {
    const char* name;
    int colour;
};

/// In the order of the buttons.
constexpr std::array<Group, 10> Groups = {{
    {"Alkali_Metal", 0xF3A6A6},
    {"Alkaline_Metal", 0xF7C99B},
    {"Transition_Metal", 0xF2E28C},
    {"Basic_Metal", 0xA8DDC4},
    {"Semimetal", 0x9FD8DF},
    {"Nonmetal", 0x9CC6E8},
    {"Halogen", 0xB4BDF0},
    {"Noble_Gas", 0xC9B8EE},
    {"Lanthanide", 0xC4E3A0},
    {"Actinide", 0xB5D3AE},
}};

int GroupOf(int number) {
    const auto in = [&](std::initializer_list<int> numbers) { return std::ranges::count(numbers, number) > 0; };
    if (in({3, 11, 19, 37, 55, 87})) return 0;
    if (in({4, 12, 20, 38, 56, 88})) return 1;
    if (number >= 57 && number <= 71) return 8;
    if (number >= 89 && number <= 103) return 9;
    if (in({13, 31, 49, 50, 81, 82, 83, 84, 113, 114, 115, 116})) return 3;
    if (in({5, 14, 32, 33, 51, 52})) return 4;
    if (in({1, 6, 7, 8, 15, 16, 34})) return 5;
    if (in({9, 17, 35, 53, 85, 117})) return 6;
    if (in({2, 10, 18, 36, 54, 86, 118})) return 7;
    return 2;
}

/// Column 1..18 and row 1..7 of the main table, or 9..10 for the two series below it.
std::pair<int, int> PlaceOf(int number) {
    constexpr std::array<int, 8> Starts = {1, 3, 11, 19, 37, 55, 87, 119};
    int period = 1;
    while (number >= Starts[period]) ++period;
    const int index = number - Starts[period - 1];
    if (period == 1) return {number == 1 ? 1 : 18, 1};
    if (period <= 3) return {index < 2 ? index + 1 : index + 11, period};
    if (period <= 5) return {index + 1, period};
    if (index < 2) return {index + 1, period};
    if (index < 17) return {index + 1, period + 3}; // the lanthanides and actinides, from column 3
    return {index - 13, period};
}

Vector3 CentreAt(float column, float row) {
    return {(column - 9.5f) * Pitch, (5.5f - row) * Pitch, 0};
}

Mesh Slab(float width, float height, float depth, Color colour) {
    const float x = width / 2;
    const float y = height / 2;
    return Extrude(Rounded({{-x, -y}, {x, -y}, {x, y}, {-x, y}}, 0.03f), -depth / 2, depth / 2, 0.01f).Paint(colour);
}

Part& Tile(Part& group, const std::string& symbol, Vector3 centre, Color colour) {
    Part& tile = group.Child(symbol);
    tile.Add(Slab(TileSide, TileSide, TileDepth, colour).Move(centre), Satin);
    return tile;
}

constexpr Color Ink = Rgb(0x1B2140);

Part Caption(std::string name, std::string text, Vector3 at, float size, std::string align = "left",
             Color colour = Color::White) {
    return Part{.name = std::move(name),
                .at = at,
                .caption = Part::Caption{.text = std::move(text), .size = size, .color = colour, .align = align}};
}

} // namespace

Model PeriodicTable() {
    Model model{.name = "Resources_PeriodicTable"};
    Part& elements = model["Elements"];
    for (const Group& group : Groups) elements.Child(group.name);
    const auto groupPart = [&](int index) -> Part& { return elements.Child(Groups[index].name); };

    for (int number = 1; number <= 118; ++number) {
        const auto [column, row] = PlaceOf(number);
        const int group = GroupOf(number);
        Tile(groupPart(group), Symbols[number - 1], CentreAt(static_cast<float>(column), static_cast<float>(row)),
             Rgb(Groups[group].colour));
    }
    // Where the series stand in the main table.
    Tile(groupPart(8), "LanthanideSeries", CentreAt(3, 6), Rgb(Groups[8].colour));
    Tile(groupPart(9), "ActinideSeries", CentreAt(3, 7), Rgb(Groups[9].colour));

    // Two rows of five buttons in the gap above the transition metals, and the legend beside them.
    Part& types = model["Types"];
    for (std::size_t i = 0; i < Groups.size(); ++i) {
        const std::size_t row = i / 5, column = i % 5;
        const Vector3 centre =
            CentreAt(3.2f + static_cast<float>(column) * 1.5f, 1.25f + static_cast<float>(row) * 0.7f);
        Part& plate = types.Child(Groups[i].name).Child("Shape").Child("Plate");
        plate.Add(Slab(0.7f, 0.3f, 0.04f, Rgb(Groups[i].colour)).Move(centre), Satin);
    }

    Part& texts = model["Texts"];
    texts.at = CentreAt(9.5f, 0);
    texts.children.push_back(Caption("Title", "Periodic table", CentreAt(0.55f, -0.2f), 0.2f));
    texts.children.push_back(Caption("Explanation_1", "Click an element or a group", CentreAt(10, 8), 0.12f, "center"));
    texts.children.push_back(Caption("Lanthanide_Series", "Lanthanides", CentreAt(1.5f, 9), 0.12f, "center"));
    texts.children.push_back(Caption("Actinide_Series", "Actinides", CentreAt(1.5f, 10), 0.12f, "center"));

    // The legend tile, larger than the others, beside the title; its words are the module's.
    Part legend{.name = "Explanation", .at = CentreAt(11.5f, 1.5f)};
    Part data{.name = "Element_Data"};
    data.Add(Slab(TileSide * 2, TileSide * 2, TileDepth, Rgb(0xE8EBF2)).Move(CentreAt(11.5f, 1.5f)), Satin);
    const Vector3 middle = CentreAt(11.5f, 1.5f) + Vector3(0, 0, TileDepth / 2 + 0.005f);
    data.children.push_back(Caption("Atomic_Number", "", middle + Vector3(-0.42f, 0.36f, 0), 0.055f, "left", Ink));
    data.children.push_back(Caption("Boiling_Point", "", middle + Vector3(0.42f, 0.36f, 0), 0.055f, "right", Ink));
    data.children.push_back(Caption("Symbol", "", middle + Vector3(0, 0.08f, 0), 0.16f, "center", Ink));
    data.children.push_back(Caption("Name", "", middle + Vector3(0, -0.16f, 0), 0.06f, "center", Ink));
    data.children.push_back(Caption("Atomic_Mass", "", middle + Vector3(0, -0.32f, 0), 0.06f, "center", Ink));
    legend.children.push_back(std::move(data));
    texts.children.push_back(std::move(legend));
    return model;
}

} // namespace VRK::Samples
