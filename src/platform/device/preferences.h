#pragma once

#include "platform/base/files.h"
#include "platform/serial/value.h"

namespace VRK {

/// A few values that are kept between runs; never a secret. A write reaches the disk at `Save`, or when the store is
/// destroyed. A key that is missing, or holds another kind of value, reads as the fallback.
class Preferences {
public:
    /// Those in the data folder.
    Preferences();
    /// A damaged file is set aside, with ".damaged" after its name, and the store starts empty.
    explicit Preferences(Path file);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    ~Preferences();

    bool HasKey(std::string_view key) const { return _values.Find(key) != nullptr; }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// A failure is logged, leaves the file as it was, and is tried again at the next call.
    void Save();

private:
    void Load();
    void Set(std::string_view key, Value value);

    Path _file;
    Value _values = Value::Map();
    bool _isChanged = false;
};

} // namespace VRK
