/*
 * Holds the preferences as one map in memory, read from a JSON file at construction and written
 * back whole. The setters go through `Set`, which marks the store as changed only when a value
 * differs, and `Save` does nothing without that mark.
 */
#include "platform/device/preferences.h"

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/device/user_folders.h"
#include "platform/scene/runtime.h"
#include "platform/serial/json.h"
#include "platform/serial/record.h"

namespace VRK {

Preferences::Preferences() : Preferences(Service<UserFolders>().Data() / "preferences.json") {}

Preferences::Preferences(Path file) : _file(std::move(file)) {
    RemoveAbandonedWrites(_file.parent_path());
    try {
        // A missing file is no damage: the store just starts empty, without a warning.
        if (std::filesystem::exists(_file)) Load();
    } catch (const std::exception& error) {
        Log::Warning("The preferences in {} are damaged, and set aside: {}", _file.string(), error.what());
        SetAside(_file);
    }
}

Preferences::~Preferences() {
    // An exception that left a destructor would end the program; `Save` logs a failed write
    // instead.
    Save();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Value& value = _values[key];
    const auto number = value.GetKind() == Value::Kind::Number ? ParseInteger(value.AsText()) : std::nullopt;
    // A number outside the range of int, such as 3000000000 where int has 32 bits, gives the
    // fallback and is not cut short.
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Value& value = _values[key];
    return value.GetKind() == Value::Kind::Number ? static_cast<float>(value.AsNumber()) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Value& value = _values[key];
    return value.GetKind() == Value::Kind::Text ? value.AsText() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, Encode(value));
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, Encode(value));
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, Value::Text(std::move(value)));
}

void Preferences::DeleteKey(std::string_view key) {
    // This must come before the erasing, after which the key is not found. The |= keeps the mark
    // of an earlier unsaved change.
    _isChanged |= HasKey(key);
    _values.Erase(key);
}

void Preferences::DeleteAll() {
    _values = Value::Map();
    _isChanged = true;
}

void Preferences::Save() {
    if (!_isChanged) return;
    try {
        WriteFileAtomically(_file, ToJson(_values));
        // Reached only when the write did not throw, so a failed one stays marked.
        _isChanged = false;
    } catch (const std::exception& error) {
        Log::Error("The preferences were not saved: {}", error.what());
    }
}

void Preferences::Load() {
    Value values = ParseJson(ReadFile(_file));
    // The constructor catches this and sets the file aside. The map is replaced only after the
    // check, so it is still empty then.
    if (!values.IsMap()) throw Error("expected a JSON object");
    _values = std::move(values);
}

void Preferences::Set(std::string_view key, Value value) {
    // Saving waits for the disk, which is not worth it for the value that is there already.
    const Value& old = _values[key];
    // The kind counts too: the text "5" over the number 5 is a change, though both read the same.
    if (old.GetKind() == value.GetKind() && old.AsText() == value.AsText()) return;

    _values.Set(key, std::move(value));
    _isChanged = true;
}

} // namespace VRK
