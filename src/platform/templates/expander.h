#pragma once

#include <map>
#include <vector>

#include "platform/base/files.h"
#include "platform/serial/value.h"

namespace VRK {

/// Turns a node as it was written into plain objects, components and fields.
///
/// - `use: Name` starts from a widget or template. The node's components are merged over its components, field by
///   field, and `Component: ~` takes one away. A child whose `name` (or path) it already has is merged in the same way;
///   any other child is added, under its `slot: Path` if it has one.
/// - `params: {icon: ~, size: $body}` in a definition names values that a user gives beside `use`.
/// - `$name` is a parameter or a theme token; a key whose token is null is left out. `$gap*2` scales a number and
///   `$ink*0.5` a colour's alpha. `$$` begins a text with a dollar sign.
/// - `{pc: a, phone: b}`, anywhere, is one of the two.
/// - `when: value` drops a child for null, false or "".
class Expander {
public:
    Expander(const Path& folder, std::string variant);

    Value Expand(const Value& node);
    /// The widget or template of that name. A mistake in the name is reported at `name`.
    Value ExpandNamed(const Value& name);

    const Value& Theme() const { return _theme; }
    const std::map<std::string, Path>& TemplateFiles() const { return _templateFiles; }

private:
    const Value& Definition(const Value& name);
    Value ExpandDefinition(const Value& name, Value& user);
    Value ExpandUses(Value node);
    Value Substitute(const Value& value, const Value& parameters) const;
    Value Evaluate(const Value& token, const Value& parameters) const;

    std::string _variant;
    Value _theme = Value::Map();
    std::map<std::string, Value> _definitions;
    std::map<std::string, Path> _templateFiles;
    int _depth = 0;
};

/// The YAML files in and below a folder, sorted; none when it does not exist.
std::vector<Path> YamlFilesIn(const Path& folder);

} // namespace VRK
