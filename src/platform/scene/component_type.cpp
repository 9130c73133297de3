/*
 * Keeps the list of registered component types, looks them up by class name or alias, and applies
 * a template's values to a component's described fields and its enabled flag.
 */
#include "platform/scene/component_type.h"

#include <algorithm>
#include <deque>

namespace VRK {

namespace {

std::deque<ComponentType>& AllTypes() {
    // A static inside a function exists from the first call, so the static initialisers of other
    // source files can register in whatever order they run. A deque's emplace_back leaves
    // references handed out earlier valid.
    static std::deque<ComponentType> types;
    return types;
}

} // namespace

const ComponentType& ComponentType::Add(ComponentType type) {
    return AllTypes().emplace_back(std::move(type));
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const ComponentType* found = nullptr;
    for (const ComponentType& type : AllTypes()) {
        if (name.empty() || (type.name != name && type.alias != name)) continue;
        if (found) throw Error("Two components are called {}: give each an alias", name);
        found = &type;
    }
    return found;
}

void ComponentType::ReadFields(const Value& values, Component& component, const Reader& reader) const {
    std::vector<std::string_view> names;
    for (const Member& field : fields) names.push_back(field.name);
    // Last in the list, so its index equals fields.size(): with two fields, index 2 is the flag.
    names.emplace_back("enabled");

    for (const Value::Entry& entry : values.Entries()) {
        const std::size_t index = reader.FieldOf(entry, names).value();
        if (index < fields.size()) {
            fields[index].read(entry.value, component, reader);
        } else {
            component.SetEnabled(entry.value.AsBool());
        }
    }
}

const ComponentType::Member* ComponentType::FindMethod(std::string_view methodName) const {
    const auto method = std::ranges::find(methods, methodName, &Member::name);
    return method == methods.end() ? nullptr : &*method;
}

} // namespace VRK
