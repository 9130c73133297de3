/*
 * Builds the nodes of a document and answers questions about them, checking the kind or parsing
 * the kept text only when asked. Containers are open to changes through `Items` and `Entries`,
 * which throw on the wrong kind, while `Find` and `Erase` simply find nothing there. References
 * and pointers to children point into vectors, so adding or erasing siblings can invalidate them.
 */
#include "platform/serial/value.h"

#include <algorithm>
#include <utility>

#include "platform/base/error.h"
#include "platform/base/strings.h"

namespace VRK {

Value Value::Scalar(Kind kind, std::string text) {
    Value value;
    value._kind = kind;
    value._text = std::move(text);
    return value;
}

Value Value::Text(std::string text) {
    return Scalar(Kind::Text, std::move(text));
}

Value Value::List() {
    Value value;
    value._kind = Kind::List;
    return value;
}

Value Value::Map() {
    Value value;
    value._kind = Kind::Map;
    return value;
}

const std::string& Value::AsText() const {
    if (!IsScalar()) Fail("expected a text");
    return _text;
}

bool Value::AsBool() const {
    // The words count whatever the kind, so a scalar from YAML, which arrives as text, can be a
    // bool. Digits count only for a `Number`: 0 is false and 2 is true, but the text "1" fails.
    if (EqualsIgnoringCase(_text, "true")) return true;
    if (EqualsIgnoringCase(_text, "false")) return false;
    if (_kind != Kind::Number) Fail("expected true or false");
    return AsNumber() != 0;
}

long long Value::AsInteger() const {
    const auto integer = ParseInteger(_text);
    if (!integer) Fail("expected a whole number");
    return *integer;
}

double Value::AsNumber() const {
    const auto number = ParseNumber(_text);
    if (!number) Fail("expected a number");
    return *number;
}

const std::vector<Value>& Value::Items() const {
    if (!IsList()) Fail("expected a list");
    return _items;
}

std::vector<Value>& Value::Items() {
    return const_cast<std::vector<Value>&>(std::as_const(*this).Items());
}

const std::vector<Value::Entry>& Value::Entries() const {
    if (!IsMap()) Fail("expected keys with values");
    return _entries;
}

std::vector<Value::Entry>& Value::Entries() {
    return const_cast<std::vector<Entry>&>(std::as_const(*this).Entries());
}

const Value* Value::Find(std::string_view key) const {
    const auto entry = std::ranges::find(_entries, key, &Entry::key);
    return entry == _entries.end() ? nullptr : &entry->value;
}

Value* Value::Find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::operator[](std::string_view key) const {
    // Shared by all failed look-ups. It has no origin, so a `Fail` on it gives the reason without
    // file and line.
    static const Value Absent;
    const Value* value = Find(key);
    return value ? *value : Absent;
}

Value& Value::Set(std::string_view key, Value value) {
    // A replaced key keeps its place in the order; only a new one goes to the end. A new key on
    // anything but a map throws in `Entries()`.
    if (Value* existing = Find(key)) return *existing = std::move(value);
    return Entries().emplace_back(Entry{std::string(key), std::move(value)}).value;
}

void Value::Erase(std::string_view key) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.key == key; });
}

void Value::Merge(const Value& other) {
    if (!IsMap() || !other.IsMap()) {
        *this = other;
        return;
    }
    // {a: 1, b: {c: 2}} merged with {b: {d: 3}} gives {a: 1, b: {c: 2, d: 3}}. A null in `other`
    // replaces the value but keeps the key, which `Overlay` in the expander relies on to see what
    // to take away.
    for (const auto& [key, value] : other._entries) {
        if (Value* existing = Find(key)) {
            existing->Merge(value);
        } else {
            _entries.push_back({key, value});
        }
    }
}

void Value::SetOrigin(std::shared_ptr<const std::string> file, int line) {
    _file = std::move(file);
    _line = line;
}

void Value::Fail(std::string_view reason) const {
    throw _file ? Error("{}:{}: {}", *_file, _line, reason) : Error("{}", reason);
}

} // namespace VRK
