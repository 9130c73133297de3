/*
 * Converts between JSON text and trees of values. The parser reports each token to `TreeBuilder`,
 * which keeps the containers that are still open on a stack. A finished value goes into the
 * innermost of them, or becomes the root when none is open. Writing walks the tree recursively and
 * appends to one string.
 */
#include "platform/serial/json.h"

#include <nlohmann/json.hpp>

#include "platform/base/error.h"
#include "platform/base/strings.h"

namespace VRK {

namespace {

using Json = nlohmann::json;

/// Builds the tree straight from the parser's events, without a second tree in between.
class TreeBuilder final : public Json::json_sax_t {
public:
    Value Take() { return std::move(_root); }

    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(Value::Scalar(Value::Kind::Bool, fmt::to_string(flag))); }
    bool number_integer(number_integer_t number) override { return AddNumber(number); }
    bool number_unsigned(number_unsigned_t number) override { return AddNumber(number); }
    bool number_float(number_float_t number, const string_t&) override { return AddNumber(number); }
    bool string(string_t& text) override { return Add(Value::Text(std::move(text))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Value::Map()); }
    bool start_array(std::size_t) override { return Open(Value::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        // The entry starts with a null value, which `Add` replaces once the value is complete. A
        // repeated key gets an entry of its own.
        _open.back().Entries().push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
        throw Error("Not valid JSON at byte {}", position);
    }

private:
    static constexpr std::size_t MaxDepth = 100;

    // Numbers are kept as text. For a fraction, this is the shortest text that reads back as the
    // same number, so 1.50 becomes "1.5".
    bool AddNumber(auto number) { return Add(Value::Scalar(Value::Kind::Number, fmt::to_string(number))); }

    bool Add(Value value) {
        if (_open.empty()) {
            _root = std::move(value);
        } else if (_open.back().IsList()) {
            _open.back().Items().push_back(std::move(value));
        } else {
            _open.back().Entries().back().value = std::move(value);
        }
        return true;
    }

    bool Open(Value container) {
        // A hundred containers may be open at once, and the next one throws. This also bounds the
        // recursion when `Append` later walks a parsed tree.
        if (_open.size() == MaxDepth) throw Error("The JSON is nested too deeply");
        _open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // The container has to leave the stack before `Add` runs, which would otherwise put it
        // into itself instead of its parent.
        Value container = std::move(_open.back());
        _open.pop_back();
        return Add(std::move(container));
    }

    Value _root;
    std::vector<Value> _open;
};

std::string Quoted(const std::string& text) {
    // Bytes that are not valid UTF-8 become the replacement character, where the library's default
    // would throw. Other non-ASCII text stays unescaped.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Append(const Value& value, std::string& json) {
    const char* separator = "";
    switch (value.GetKind()) {
        case Value::Kind::Null: json += "null"; break;
        case Value::Kind::Bool: json += value.AsText(); break;
        // A number whose text does not parse is written as null, so that the output remains valid
        // JSON.
        case Value::Kind::Number: json += ParseNumber(value.AsText()) ? value.AsText() : "null"; break;
        case Value::Kind::Text: json += Quoted(value.AsText()); break;
        case Value::Kind::List:
            json += '[';
            // The first exchange yields the empty text and later ones a comma, so three items come
            // out as [1,2,3]. The separator is appended before the call that writes the item.
            for (const Value& item : value.Items()) Append(item, json += std::exchange(separator, ","));
            json += ']';
            break;
        case Value::Kind::Map:
            json += '{';
            for (const auto& [key, item] : value.Entries()) {
                Append(item, json += std::exchange(separator, ",") + Quoted(key) + ':');
            }
            json += '}';
            break;
    }
}

} // namespace

Value ParseJson(std::string_view text) {
    TreeBuilder builder;
    // The returned flag can be ignored: bad input leaves as an exception from `parse_error` or
    // `Open`, and the one handler that returns false is for binary values, which JSON text does
    // not have.
    Json::sax_parse(text, &builder);
    return builder.Take();
}

std::string ToJson(const Value& value) {
    std::string json;
    Append(value, json);
    return json;
}

} // namespace VRK
