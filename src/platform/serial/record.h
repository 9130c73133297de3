#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/format.h>

#include "platform/base/strings.h"
#include "platform/math/color.h"
#include "platform/math/rotation.h"
#include "platform/math/shapes.h"
#include "platform/serial/value.h"

/// Lists a record's fields once, inside it, for reading, writing and cloning: `VRK_RECORD(Login, (Reply), Token,
/// User)`. `Bases` is in brackets, and `()` when there is none.
#define VRK_RECORD(Class, Bases, ...) BOOST_DESCRIBE_CLASS(Class, Bases, (__VA_ARGS__), (), ())

/// Lets an enumeration be read by name: beside it in its namespace, or, with `VRK_NESTED_ENUM`, in its class.
#define VRK_ENUM(Enum, ...) BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__)
#define VRK_NESTED_ENUM(Enum, ...) BOOST_DESCRIBE_NESTED_ENUM(Enum, __VA_ARGS__)

/// Mapping between a `Value` and C++ types. A type joins in through overloads of `Read` and `Write`.
namespace VRK {

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

/// Calls `visit(name, pointer to member)` for each listed member of a record, those of its bases first.
template <Record T, class Visit>
void ForEachField(Visit&& visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>(
        [&](auto field) { visit(field.name, field.pointer); });
}

/// How a document is read. Keys match a field exactly, or else without case and without the field's leading "_".
class Reader {
public:
    enum class Mode {
        Lenient, ///< For what others wrote: unknown keys are ignored, and null leaves a field as it was.
        Strict,  ///< For our own files: both are mistakes.
    };

    explicit Reader(Mode mode) : _mode(mode) {}
    virtual ~Reader() = default;

    /// The index in `names` of the field that an entry fills; none when it is to be skipped.
    std::optional<std::size_t> FieldOf(const Value::Entry& entry, const std::vector<std::string_view>& names) const;

private:
    Mode _mode;
};

void Read(const Value& value, Value& out, const Reader&);
void Read(const Value& value, bool& out, const Reader&);
/// Null is the empty text.
void Read(const Value& value, std::string& out, const Reader&);
/// A vector is a list of numbers, or one number for all of them.
void Read(const Value& value, Vector2& out, const Reader&);
void Read(const Value& value, Vector3& out, const Reader&);
void Read(const Value& value, Vector4& out, const Reader&);
/// Euler angles.
void Read(const Value& value, Quaternion& out, const Reader&);
/// [x, y, width, height].
void Read(const Value& value, Rect& out, const Reader&);
/// "#RRGGBB" or "#RRGGBBAA".
void Read(const Value& value, Color& out, const Reader&);

template <std::integral T>
void Read(const Value& value, T& out, const Reader&) {
    const long long integer = value.AsInteger();
    if (!std::in_range<T>(integer)) value.Fail("the number is out of range");
    out = static_cast<T>(integer);
}

template <std::floating_point T>
void Read(const Value& value, T& out, const Reader&) {
    out = static_cast<T>(value.AsNumber());
    if (!std::isfinite(out)) value.Fail("the number is out of range");
}

/// By name where the enumeration is listed with `VRK_ENUM`, else by number.
template <class T>
    requires std::is_enum_v<T>
void Read(const Value& value, T& out, const Reader& reader) {
    if constexpr (boost::describe::has_describe_enumerators<T>::value) {
        std::vector<std::string> names;
        bool isFound = false;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto enumerator) {
            names.emplace_back(enumerator.name);
            if (!EqualsIgnoringCase(value.AsText(), enumerator.name)) return;
            out = enumerator.value;
            isFound = true;
        });
        if (isFound) return;
        if (value.GetKind() != Value::Kind::Number) value.Fail("expected one of " + Join(names, ", "));
    }
    std::underlying_type_t<T> number{};
    Read(value, number, reader);
    out = static_cast<T>(number);
}

template <class T>
void Read(const Value& value, std::optional<T>& out, const Reader& reader) {
    if (value.IsNull()) return out.reset();
    Read(value, out ? *out : out.emplace(), reader);
}

template <Record T>
void Read(const Value& value, std::shared_ptr<T>& out, const Reader& reader) {
    out = value.IsNull() ? nullptr : std::make_shared<T>();
    if (out) Read(value, *out, reader);
}

/// Null items are left out, so that a list of pointers never holds an empty one.
template <class T>
void Read(const Value& value, std::vector<T>& out, const Reader& reader) {
    out.clear();
    for (const Value& item : value.Items()) {
        if (!item.IsNull()) Read(item, out.emplace_back(), reader);
    }
}

template <class T>
void Read(const Value& value, std::map<std::string, T>& out, const Reader& reader) {
    for (const auto& [key, item] : value.Entries()) Read(item, out[key], reader);
}

template <Record T>
void Read(const Value& value, T& out, const Reader& reader) {
    static const auto names = [] {
        std::vector<std::string_view> list;
        ForEachField<T>([&](const char* name, auto) { list.emplace_back(name); });
        return list;
    }();
    for (const Value::Entry& entry : value.Entries()) {
        const auto wanted = reader.FieldOf(entry, names);
        std::size_t index = 0;
        ForEachField<T>([&](const char*, auto field) {
            if (wanted == index++) Read(entry.value, out.*field, reader);
        });
    }
}

template <class T>
T Decode(const Value& value, Reader::Mode mode = Reader::Mode::Lenient) {
    T out{};
    Read(value, out, Reader(mode));
    return out;
}

inline void Write(const Value& value, Value& out) {
    out = value;
}

inline void Write(const std::string& text, Value& out) {
    out = Value::Text(text);
}

template <class T>
    requires std::is_arithmetic_v<T>
void Write(T scalar, Value& out) {
    out = Value::Scalar(std::same_as<T, bool> ? Value::Kind::Bool : Value::Kind::Number, fmt::to_string(scalar));
}

template <class T>
    requires std::is_enum_v<T>
void Write(T enumerator, Value& out) {
    Write(static_cast<std::underlying_type_t<T>>(enumerator), out);
}

template <class T>
void Write(const std::optional<T>& item, Value& out) {
    if (item) Write(*item, out);
}

template <class T>
void Write(const std::shared_ptr<T>& item, Value& out) {
    if (item) Write(*item, out);
}

template <class T>
void Write(const std::vector<T>& items, Value& out) {
    out = Value::List();
    for (const T& item : items) Write(item, out.Items().emplace_back());
}

template <class T>
void Write(const std::map<std::string, T>& items, Value& out) {
    out = Value::Map();
    for (const auto& [key, item] : items) Write(item, out.Set(key, {}));
}

template <Record T>
void Write(const T& record, Value& out) {
    out = Value::Map();
    ForEachField<T>([&](const char* name, auto field) { Write(record.*field, out.Set(name, {})); });
}

template <class T>
Value Encode(const T& item) {
    Value out;
    Write(item, out);
    return out;
}

} // namespace VRK
