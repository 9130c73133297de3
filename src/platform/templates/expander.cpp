/*
 * Expands nodes in two passes: `Substitute` resolves tokens, parameters and pc/phone choices, then
 * `ExpandUses` replaces each `use` by its definition. `ExpandDefinition` runs both passes again on
 * the definition with its own parameters, and `Overlay` lays what the user wrote over the outcome.
 * Values from the user are already resolved when they get there and are not substituted again, so
 * a "$5" written as `$$5` stays text. Widgets and theme are read on construction, template files
 * on first use.
 */
#include "platform/templates/expander.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/serial/record.h"
#include "platform/serial/yaml.h"

namespace VRK {

namespace {

constexpr int MaxUseDepth = 32;

bool IsToken(const Value& value) {
    return value.IsScalar() && value.AsText().starts_with('$');
}

bool IsChoice(const Value& value) {
    return value.Find("pc") && value.Find("phone") && value.Entries().size() == 2;
}

bool IsDropped(const Value& node) {
    const Value* when = node.Find("when");
    // Without `when` the child stays. The comparison is exact, so "False" keeps it too.
    return when && (when->IsNull() || (when->IsScalar() && (when->AsText().empty() || when->AsText() == "false")));
}

Value Take(Value& map, std::string_view key) {
    Value* found = map.Find(key);
    Value taken = found ? std::move(*found) : Value{};
    map.Erase(key);
    return taken;
}

std::vector<Value>& ChildrenOf(Value& node) {
    Value* children = node.Find("children");
    // Adds an empty list when there is none, so even a search by `FindNode` can leave `children:
    // []` behind.
    return (children ? *children : node.Set("children", Value::List())).Items();
}

Value* FindNode(Value& node, const std::string& path) {
    Value* found = &node;
    for (const std::string& step : Split(path, '/')) {
        auto& children = ChildrenOf(*found);
        const auto child = std::ranges::find_if(
            children, [&](const Value& c) { return c["name"].IsScalar() && c["name"].AsText() == step; });
        if (child == children.end()) return nullptr;
        found = &*child;
    }
    return found;
}

/// Lays an expanded node over another.
void Overlay(Value& base, Value node) {
    Value children = Take(node, "children");
    // New children wait here until all are looked at. Two new siblings of the same name are
    // therefore both added, and the second is not merged into the first.
    std::vector<Value> added;
    for (Value& child : children.IsNull() ? added : children.Items()) {
        const Value name = child["name"];
        Value* existing = name.IsNull() ? nullptr : FindNode(base, name.AsText());
        if (existing) {
            // The name may be a path such as "row/icon"; left in, it would rename the child that
            // it found.
            child.Erase("name");
            Overlay(*existing, std::move(child));
        } else {
            added.push_back(std::move(child));
        }
    }

    // Read before the merge below, because `node` may bring a slot of its own. If A uses B, A's
    // children go under B's slot, and A's slot then serves those who use A.
    const Value slotPath = base["slot"];
    Value* slot = slotPath.IsNull() ? &base : FindNode(base, slotPath.AsText());
    if (!slot) slotPath.Fail("the slot names no child");
    std::ranges::move(added, std::back_inserter(ChildrenOf(*slot)));

    base.Merge(node);
    // `Merge` has only written the nulls, so the keys are removed here. This covers the node's own
    // keys, such as `Button: ~`; a null field inside a component stays.
    for (const auto& [key, value] : node.Entries()) {
        if (value.IsNull()) base.Erase(key);
    }
}

} // namespace

std::vector<Path> YamlFilesIn(const Path& folder) {
    std::vector<Path> files;
    if (!std::filesystem::exists(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".yaml") files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting gives the same order on every run.
    std::ranges::sort(files);
    return files;
}

Expander::Expander(const Path& folder, std::string variant) : _variant(std::move(variant)) {
    if (const Path file = folder / "theme.yaml"; std::filesystem::exists(file)) {
        const Value theme = LoadYaml(file);
        // Tokens are resolved in file order against those already stored, so one can refer only to
        // tokens above it. With `gap: 8` first, `wide: $gap*2` is stored as "16".
        for (const auto& [name, value] : theme.Entries()) _theme.Set(name, Substitute(value, {}));
    }
    for (const Path& file : YamlFilesIn(folder / "widgets")) {
        const Value widgets = LoadYaml(file);
        for (const auto& [name, widget] : widgets.Entries()) {
            if (!_definitions.emplace(name, widget).second) widget.Fail(fmt::format("{} is defined twice", name));
        }
    }
    for (const Path& file : YamlFilesIn(folder / "templates")) {
        // The file name alone counts, so templates in different subfolders must not share one, nor
        // take the name of a widget.
        const std::string name = file.stem();
        if (_definitions.contains(name) || !_templateFiles.emplace(name, file).second) {
            throw Error("{}: {} is defined twice", file.string(), name);
        }
    }
}

Value Expander::Expand(const Value& node) {
    // An expansion that threw has skipped its `--_depth`, so each public call starts afresh.
    _depth = 0;
    return ExpandUses(Substitute(node, {}));
}

Value Expander::ExpandNamed(const Value& name) {
    _depth = 0;
    Value noParameters = Value::Map();
    return ExpandDefinition(name, noParameters);
}

const Value& Expander::Definition(const Value& name) {
    if (const auto known = _definitions.find(name.AsText()); known != _definitions.end()) return known->second;

    const auto file = _templateFiles.find(name.AsText());
    if (file == _templateFiles.end()) name.Fail(fmt::format("there is no widget or template \"{}\"", name.AsText()));
    // The right side is evaluated first, so a file that fails to load leaves no empty definition
    // behind. References stay valid as the map grows.
    return _definitions[name.AsText()] = LoadYaml(file->second);
}

Value Expander::ExpandDefinition(const Value& name, Value& user) {
    // Counts nested definitions, not the total: 32 may be open at once, and the next one throws.
    if (++_depth > MaxUseDepth) name.Fail(fmt::format("{} uses itself", name.AsText()));

    Value definition = Definition(name);
    Value parameters = Value::Map();
    if (const Value defaults = Take(definition, "params"); !defaults.IsNull()) {
        for (const auto& [key, fallback] : defaults.Entries()) {
            // Declared parameters are taken out of `user`, so that what remains is only what
            // `Overlay` should lay over. A default may refer to parameters declared before it. An
            // explicit `icon: ~` overrides the default, whereas a token that came out null has
            // lost its key and lets the default apply.
            parameters.Set(key, user.Find(key) ? Take(user, key) : Substitute(fallback, parameters));
        }
    }
    const bool isNamed = definition.Find("name");
    Value expanded = ExpandUses(Substitute(definition, parameters));
    // Without this, a definition that itself starts from another would keep the inner one's name.
    // A name given by the user still replaces it in `Overlay`.
    if (!isNamed) expanded.Set("name", name);
    --_depth;
    return expanded;
}

Value Expander::ExpandUses(Value node) {
    if (!node.IsMap()) node.Fail("expected an object");
    if (Value* children = node.Find("children")) {
        // Dropped children go first, so their `use` is never looked up.
        std::erase_if(children->Items(), IsDropped);
        for (Value& child : children->Items()) child = ExpandUses(std::move(child));
    }
    node.Erase("when");

    const Value use = Take(node, "use");
    if (use.IsNull()) return node;
    Value expanded = ExpandDefinition(use, node);
    Overlay(expanded, std::move(node));
    return expanded;
}

Value Expander::Substitute(const Value& value, const Value& parameters) const {
    if (IsToken(value)) return Evaluate(value, parameters);
    // The variant has to be "pc" or "phone"; with any other the choice is null.
    if (IsChoice(value)) return Substitute(value[_variant], parameters);
    if (!value.IsList() && !value.IsMap()) return value;

    Value result = value.IsList() ? Value::List() : Value::Map();
    result.CopyOrigin(value);
    if (value.IsList()) {
        for (const Value& item : value.Items()) result.Items().push_back(Substitute(item, parameters));
        return result;
    }
    for (const auto& [key, item] : value.Entries()) {
        Value substituted = Substitute(item, parameters);
        // Only a null from a token removes the key. A written `~` stays, for `Overlay` to take a
        // component away, and a null `when` stays, for `IsDropped` to see.
        if (substituted.IsNull() && IsToken(item) && key != "when") continue;
        result.Entries().push_back({key, std::move(substituted)});
    }
    return result;
}

Value Expander::Evaluate(const Value& token, const Value& parameters) const {
    const std::string expression = token.AsText().substr(1);
    if (expression.starts_with('$')) return Value::Text(expression);

    const auto terms = Split(expression, '*');
    // A parameter hides a theme token of the same name.
    const Value* found = parameters.Find(terms[0]) ? parameters.Find(terms[0]) : _theme.Find(terms[0]);
    if (!found) token.Fail(fmt::format("there is no token or parameter ${}", terms[0]));

    Value result = *found;
    // Mistakes in the value are then reported where the token is used, not where it is defined.
    result.CopyOrigin(token);
    if (terms.size() == 1) return result;

    const auto factor = terms.size() == 2 ? ParseNumber(terms[1]) : std::nullopt;
    if (!factor) token.Fail("expected one number after *");
    // A colour is tried first, and only its alpha is scaled. Otherwise the text must be a number:
    // 8 with `*2` gives "16".
    const auto color = Color::Parse(result.AsText());
    result = Value::Text(color ? color->WithAlpha(color->a * static_cast<float>(*factor)).ToHex()
                               : fmt::format("{:g}", result.AsNumber() * *factor));
    result.CopyOrigin(token);
    return result;
}

} // namespace VRK
