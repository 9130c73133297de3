// Writes the periodic table's element table from an element repository in CML:
//
//     <PeriodicElements>
//       <Element ShortName="Fe" Name="Iron">
//         <AtomicProperties Key="AtomicNumber" Propertie="26"/> ...
//         <PhysicalProperties Key="BoilingPoint_C" Propertie="2749.85 °C"/> ...
//
// Exponents are marked "[sup]" and "[/sup]". Elements named since the repository was made get their present symbols
// and names; its dummy element 0, and anything past 118, is left out.

#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <string_view>

#include <fmt/format.h>

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/serial/xml.h"

namespace {

using namespace VRK;

// Replaces symbol and name together when the repository's symbol is a key of the map below.
struct Renamed {
    const char* symbol;
    const char* name;
};

/// Named by IUPAC in 2016.
const std::map<std::string, Renamed, std::less<>> Renames = {
    {"Uut", {"Nh", "Nihonium"}},
    {"Uup", {"Mc", "Moscovium"}},
    {"Uus", {"Ts", "Tennessine"}},
    {"Uuo", {"Og", "Oganesson"}},
};

std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // A text of nothing but blanks ends here; `substr` would throw if it started at npos.
    if (first == std::string::npos) return {};
    // For "  Fe\n" the first index is 2 and the last is 3, which makes a length of 2.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

/// Drops trailing zeros, and the point when nothing follows it.
std::string Number(double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // Whole numbers have no point and must keep their zeros: 100 with no decimals would shrink to
    // 1. With six decimals, 55.845 goes from "55.845000" to "55.845".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    // A small negative value such as -0.001 prints as "-0.00" with two decimals, and trimming
    // leaves "-0".
    return text == "-0" ? "0" : text;
}

/// "Ar 3d6 4s2" as "[Ar] 3d[sup]6[/sup] 4s[sup]2[/sup]".
std::string Configuration(const std::string& text) {
    // Matches a symbol at the very start and nowhere else, so a configuration without a core, such
    // as "1s1", gets no brackets.
    static const std::regex Core("^([A-Z][a-z]?)\\b");
    // The second group takes all digits of the count: "4f14" becomes "4f[sup]14[/sup]".
    static const std::regex Orbital("([0-9]+[spdfg])([0-9]+)");
    std::string result = std::regex_replace(text, Core, "[$1]");
    return std::regex_replace(result, Orbital, "$1[sup]$2[/sup]");
}

struct Atom {
    std::map<std::string, std::string, std::less<>> values;

    // An empty value counts as missing, so callers have one case to handle and not two.
    std::optional<std::string> Get(std::string_view key) const {
        const auto found = values.find(key);
        if (found == values.end() || found->second.empty()) return std::nullopt;
        return found->second;
    }
};

Atom Read(const XmlElement& atom) {
    Atom result;
    for (const XmlElement& item : atom.children) {
        const auto dictRef = item.attributes.find("dictRef");
        if (dictRef == item.attributes.end()) continue;
        const auto value = item.attributes.find("value");
        // A `value` attribute wins over the text, even when it is empty. The text is trimmed
        // because it may be set on lines of its own. If two children share a `dictRef`, the later
        // one replaces the earlier.
        result.values[dictRef->second] = value != item.attributes.end() ? value->second : Trimmed(item.text);
    }
    return result;
}

void Add(XmlElement& element, const char* kind, std::string key, std::string value) {
    // `Propertie` is how the table's format spells the attribute, as in the sample at the top, so
    // the spelling has to stay.
    element.children.push_back(
        {.name = kind, .attributes = {{"Key", std::move(key)}, {"Propertie", std::move(value)}}});
}

std::optional<double> NumberOf(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    try {
        // Reads the number at the start and ignores what follows, so "12.5 eV" gives 12.5. Text
        // that begins with no number, or one too large for a double, throws and is then treated as
        // missing.
        return std::stod(*text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Symbol, name and atomic number are written in any case, while the other properties are left out
// when their source is missing. Numeric ones are also left out when they cannot be read, so the
// table holds no empty entries for them.
XmlElement Element(const Atom& atom) {
    std::string symbol = atom.Get("bo:symbol").value_or("");
    std::string name = atom.Get("bo:name").value_or("");
    // Has to come before the element is built, which copies both strings. The lookup uses the
    // repository's symbol: "Uut" ends up as "Nh" and "Nihonium".
    if (const auto renamed = Renames.find(symbol); renamed != Renames.end()) {
        symbol = renamed->second.symbol;
        name = renamed->second.name;
    }
    XmlElement element{.name = "Element", .attributes = {{"ShortName", symbol}, {"Name", name}}};

    constexpr const char* Atomic = "AtomicProperties";
    constexpr const char* Physical = "PhysicalProperties";
    Add(element, Atomic, "AtomicNumber", atom.Get("bo:atomicNumber").value_or(""));
    if (const auto mass = NumberOf(atom.Get("bo:mass"))) Add(element, Atomic, "RelativeAtomicMass", Number(*mass, 6));
    if (const auto period = atom.Get("bo:period")) Add(element, Atomic, "Period", *period);
    if (const auto block = atom.Get("bo:periodTableBlock")) Add(element, Atomic, "Block", *block);
    if (const auto configuration = atom.Get("bo:electronicConfiguration"))
        Add(element, Atomic, "ElectronConfiguration", Configuration(*configuration));
    if (const auto value = NumberOf(atom.Get("bo:electronegativityPauling")))
        Add(element, Atomic, "Electronegativity", Number(*value, 2));
    if (const auto value = NumberOf(atom.Get("bo:ionization")))
        Add(element, Atomic, "IonizationEnergy", Number(*value, 4) + " eV");
    // A radius of zero or less is dropped like a missing one, as no atom can have it.
    if (const auto value = NumberOf(atom.Get("bo:radiusCovalent")); value && *value > 0)
        Add(element, Atomic, "CovalentRadius", Number(*value, 2) + " Å");
    if (const auto value = NumberOf(atom.Get("bo:radiusVDW")); value && *value > 0)
        Add(element, Atomic, "VanDerWaalsRadius", Number(*value, 2) + " Å");

    // 3023 K gives "2749.85 °C". Rounding to two decimals also removes the noise that the
    // subtraction leaves in the last digits.
    const auto celsius = [](double kelvin) { return Number(kelvin - 273.15, 2) + " °C"; };
    // Without the test for more than zero, a 0 in the source would appear in the table as -273.15
    // °C.
    if (const auto kelvin = NumberOf(atom.Get("bo:boilingpoint")); kelvin && *kelvin > 0)
        Add(element, Physical, "BoilingPoint_C", celsius(*kelvin));
    if (const auto kelvin = NumberOf(atom.Get("bo:meltingpoint")); kelvin && *kelvin > 0)
        Add(element, Physical, "MeltingPoint_C", celsius(*kelvin));
    // Compared as text: exactly "0" becomes "Ancient", and anything else is passed on as it
    // stands.
    if (const auto year = atom.Get("bo:discoveryDate"))
        Add(element, Physical, "Discovered", *year == "0" ? "Ancient" : *year);
    return element;
}

} // namespace

int main(int argc, char** argv) {
    const bool asksForHelp = argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h");
    // Help that was asked for goes to standard output with exit code 0, a wrong number of
    // arguments to standard error with 2. Failures in the work itself give 1.
    if (argc != 3) {
        fmt::print(asksForHelp ? stdout : stderr,
                   "Usage: varnek-elements ELEMENTS.xml TABLE.xml\n"
                   "Writes the periodic table's element table from an element repository in CML.\n");
        return asksForHelp ? 0 : 2;
    }
    try {
        const XmlElement source = ParseXml(ReadFile(argv[1]));
        XmlElement table{.name = "PeriodicElements"};
        int count = 0;
        for (const XmlElement& atom : source.children) {
            if (atom.name != "atom") continue;
            const Atom read = Read(atom);
            // An atom without a number is read as 0 and skipped along with the dummy element. A
            // number that cannot be parsed throws and ends the run.
            const int number = std::stoi(read.Get("bo:atomicNumber").value_or("0"));
            if (number < 1 || number > 118) continue;
            table.children.push_back(Element(read));
            ++count;
        }
        // Checked before anything is written, so a repository with, say, 117 usable elements
        // leaves an existing table as it was.
        if (count != 118) throw Error("{} has {} elements from 1 to 118, not 118", argv[1], count);
        WriteFileAtomically(argv[2], ToXml(table));
    } catch (const std::exception& error) {
        fmt::print(stderr, "varnek-elements: {}\n", error.what());
        return 1;
    }
}
