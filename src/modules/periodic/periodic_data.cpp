/*
 * Parses the XML element table into maps keyed by symbol, answers lookups from them, and hands out
 * the module's shared state. Init has to run before the lookups can find anything: it fills a
 * local set of maps and moves it into the one that Loaded returns, where the getters read it. A
 * malformed table makes Init throw, while a lookup that finds nothing gives an empty result. The
 * settings, the records and the selection are reached through Service, so a change made through
 * one Instance call is seen by the next.
 */
#include "modules/periodic/periodic_data.h"

#include "platform/base/error.h"
#include "platform/base/strings.h"
#include "platform/scene/runtime.h"
#include "platform/serial/xml.h"

namespace VRK::PeriodicTable {

namespace {

std::vector<std::pair<std::string, Color>> GroupColors() {
    return {
        {"Alkali_Metal", Color::FromBytes(248, 234, 234)},     {"Alkaline_Metal", Color::FromBytes(251, 243, 235)},
        {"Transition_Metal", Color::FromBytes(255, 255, 231)}, {"Basic_Metal", Color::FromBytes(228, 248, 241)},
        {"Semimetal", Color::FromBytes(223, 247, 249)},        {"Nonmetal", Color::FromBytes(211, 236, 244)},
        {"Halogen", Color::FromBytes(230, 234, 251)},          {"Noble_Gas", Color::FromBytes(234, 232, 248)},
        {"Lanthanide", Color::FromBytes(238, 249, 227)},       {"Actinide", Color::FromBytes(226, 237, 225)},
    };
}

} // namespace

DataModel& DataModel::Instance() {
    // The member initialiser fills groupColors, which a plain DataModel leaves empty. Reset passes
    // the same list for that reason.
    struct Held {
        DataModel model{.groupColors = GroupColors()};
    };
    return Service<Held>().model;
}

void DataModel::Reset() {
    Instance() = DataModel{.groupColors = GroupColors()};
}

Color DataModel::GroupColor(std::string_view group) const {
    // The match is exact, with case and underscore: "Noble_Gas" is found, "Noble Gas" is not.
    const auto found = std::ranges::find(groupColors, group, &std::pair<std::string, Color>::first);
    return found == groupColors.end() ? Color::White : found->second;
}

// The element table

PeriodicElementsController::Tables& PeriodicElementsController::Loaded() {
    return Service<Tables>();
}

void PeriodicElementsController::Init(std::string_view xml) {
    // Filled apart from the loaded table and moved over it at the end, so a throw halfway leaves
    // the earlier table as it was.
    Tables tables;
    const XmlElement root = ParseXml(xml);
    if (root.name != "PeriodicElements") throw Error("The element table has no PeriodicElements");
    for (const XmlElement& element : root.children) {
        if (element.name != "Element") continue;
        const auto symbol = element.attributes.find("ShortName");
        if (symbol == element.attributes.end()) throw Error("An element of the element table has no ShortName");
        const auto name = element.attributes.find("Name");
        tables.names[symbol->second] = name != element.attributes.end() ? name->second : "";
        // Indexing creates the entry even when the element has no properties. A symbol that occurs
        // twice takes the later name, but its properties are appended to the earlier ones.
        Properties& atomic = tables.atomic[symbol->second];
        Properties& physical = tables.physical[symbol->second];
        for (const XmlElement& property : element.children) {
            Properties* into = property.name == "AtomicProperties"     ? &atomic
                               : property.name == "PhysicalProperties" ? &physical
                                                                       : nullptr;
            // Children of other kinds are passed over before their attributes are checked, so they
            // may lack Key and Propertie.
            if (!into) continue;
            const auto key = property.attributes.find("Key");
            const auto value = property.attributes.find("Propertie");
            if (key == property.attributes.end() || value == property.attributes.end()) {
                throw Error("A property of {} in the element table lacks its Key or its Propertie", symbol->second);
            }
            // A value such as "10[sup]3[/sup]" is stored as "10<sup>3</sup>", so the getters need
            // no conversion.
            into->emplace_back(key->second, ReplaceSupText(value->second));
        }
    }
    Loaded() = std::move(tables);
}

std::vector<Description> PeriodicElementsController::Get(const std::map<std::string, Properties, std::less<>>& table,
                                                         std::string_view symbol) {
    std::vector<Description> result;
    if (const auto found = table.find(symbol); found != table.end()) {
        for (const auto& [key, value] : found->second) result.push_back({key, value});
    }
    return result;
}

std::vector<Description> PeriodicElementsController::GetAtomicProperties(std::string_view symbol) {
    return Get(Loaded().atomic, symbol);
}

std::vector<Description> PeriodicElementsController::GetPhysicalProperties(std::string_view symbol) {
    return Get(Loaded().physical, symbol);
}

std::string PeriodicElementsController::GetNameElement(std::string_view symbol) {
    const auto found = Loaded().names.find(symbol);
    return found == Loaded().names.end() ? std::string() : found->second;
}

std::string PeriodicElementsController::GetProperty(std::string_view symbol, std::string_view key, bool isPhysical) {
    // The first property with the key wins. An empty answer may mean an unknown symbol, an unknown
    // key or a value that is itself empty.
    for (const Description& property : isPhysical ? GetPhysicalProperties(symbol) : GetAtomicProperties(symbol)) {
        if (property.Name == key) return property.Value;
    }
    return {};
}

std::string PeriodicElementsController::ReplaceSupText(std::string text) {
    return ReplaceAll(ReplaceAll(text, "[sup]", "<sup>"), "[/sup]", "</sup>");
}

// Records

PeriodicModel& PeriodicModel::Instance() {
    return Service<PeriodicModel>();
}

SelectedModel& SelectedModel::Instance() {
    return Service<SelectedModel>();
}

} // namespace VRK::PeriodicTable
