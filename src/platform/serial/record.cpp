/*
 * Turns scalars and lists into text, vectors, rectangles and colours, and matches the keys of a
 * document to the fields of a record. Vectors, rotations and rectangles all go through
 * `ReadVector`, whose `Decode<float>` refuses a number that is not finite as a float. A value of
 * the wrong shape ends in `Value::Fail`, which adds the file and line where the value has them.
 */
#include "platform/serial/record.h"

#include <algorithm>

namespace VRK {

namespace {

template <glm::length_t N>
glm::vec<N, float> ReadVector(const Value& value) {
    // One number fills every component, so 2 becomes (2, 2, 2) for N = 3. Null is not a scalar; it
    // goes on to `Items()` and fails there.
    if (value.IsScalar()) return glm::vec<N, float>(Decode<float>(value));
    if (value.Items().size() != N) value.Fail(fmt::format("expected {} numbers", N));

    glm::vec<N, float> vector;
    for (glm::length_t i = 0; i < N; ++i) vector[i] = Decode<float>(value.Items()[i]);
    return vector;
}

} // namespace

std::optional<std::size_t> Reader::FieldOf(const Value::Entry& entry,
                                           const std::vector<std::string_view>& names) const {
    if (_mode == Mode::Lenient && entry.value.IsNull()) return std::nullopt;

    auto name = std::ranges::find(names, entry.key);
    if (name == names.end()) {
        // Tried only after no name matched exactly, so an exact match wins wherever it stands in
        // the list. The underscore is dropped from the field alone: `_iconSize` takes "iconsize"
        // but not "_iconsize".
        name = std::ranges::find_if(names, [&](std::string_view field) {
            return EqualsIgnoringCase(field.substr(field.starts_with('_') ? 1 : 0), entry.key);
        });
    }
    if (name != names.end()) return name - names.begin();
    if (_mode == Mode::Lenient) return std::nullopt;
    entry.value.Fail(fmt::format("unknown key \"{}\" (known: {})", entry.key,
                                 ReplaceAll(fmt::to_string(fmt::join(names, ", ")), "_", "")));
}

void Read(const Value& value, Value& out, const Reader&) {
    out = value;
}

void Read(const Value& value, bool& out, const Reader&) {
    out = value.AsBool();
}

void Read(const Value& value, std::string& out, const Reader&) {
    out = value.IsNull() ? "" : value.AsText();
}

void Read(const Value& value, Vector2& out, const Reader&) {
    out = ReadVector<2>(value);
}

void Read(const Value& value, Vector3& out, const Reader&) {
    out = ReadVector<3>(value);
}

void Read(const Value& value, Vector4& out, const Reader&) {
    out = ReadVector<4>(value);
}

void Read(const Value& value, Quaternion& out, const Reader&) {
    out = FromEuler(ReadVector<3>(value));
}

void Read(const Value& value, Rect& out, const Reader&) {
    const Vector4 numbers = ReadVector<4>(value);
    out = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void Read(const Value& value, Color& out, const Reader&) {
    // The scalar test comes first so that a list, a map or null gets the message about colours and
    // not the one from `AsText`.
    const auto color = value.IsScalar() ? Color::Parse(value.AsText()) : std::nullopt;
    if (!color) value.Fail("expected a colour such as \"#5466A1\"");
    out = *color;
}

} // namespace VRK
