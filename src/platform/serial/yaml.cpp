/*
 * Loads YAML through yaml-cpp and copies it into `Value` nodes that carry their file and line.
 * Scalars all become `Text`, so what they mean is settled later by whoever reads them. Syntax
 * errors from yaml-cpp are rethrown as `Error` in the same file-and-line form.
 */
#include "platform/serial/yaml.h"

#include <yaml-cpp/yaml.h>

#include "platform/base/error.h"

namespace VRK {

namespace {

class Converter {
public:
    // The name is stored once and shared by all values of the document.
    explicit Converter(const std::string& origin) : _origin(std::make_shared<const std::string>(origin)) {}

    Value Convert(const YAML::Node& node, int line, int depth = 0) const {
        Value value = node.IsScalar()     ? Value::Text(node.Scalar())
                      : node.IsSequence() ? Value::List()
                      : node.IsMap()      ? Value::Map()
                                          : Value{};
        // Set before any check, so that `Fail` can name the place.
        value.SetOrigin(_origin, line);
        if (depth > MaxDepth) value.Fail("nested too deeply"); // An alias can contain itself.

        for (const auto& child : node) {
            if (value.IsList()) {
                value.Items().push_back(Convert(child, child.Mark().line + 1, depth + 1));
                continue;
            }
            const std::string& key = child.first.Scalar();
            // A map's item takes the line of its key, even when its content starts further down.
            // yaml-cpp counts lines from 0, hence the + 1.
            Value item = Convert(child.second, child.first.Mark().line + 1, depth + 1);
            // Checked by hand because `Entries().push_back` would accept a second entry, which
            // `Find` would then never reach.
            if (value.Find(key)) item.Fail(fmt::format("\"{}\" is given twice", key));
            value.Entries().push_back({key, std::move(item)});
        }
        return value;
    }

private:
    static constexpr int MaxDepth = 100;

    std::shared_ptr<const std::string> _origin;
};

} // namespace

Value ParseYaml(const std::string& text, const std::string& origin) {
    try {
        return Converter(origin).Convert(YAML::Load(text), 1);
    } catch (const YAML::Exception& error) {
        throw Error("{}:{}: {}", origin, error.mark.line + 1, error.msg);
    }
}

Value LoadYaml(const Path& file) {
    return ParseYaml(ReadFile(file), file.string());
}

} // namespace VRK
