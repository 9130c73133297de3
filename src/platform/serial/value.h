#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace VRK {

/// A node of a JSON or YAML document. A map keeps its order, and a scalar keeps its text until it is asked for as
/// something else. Asking for what a value is not throws, with its file and line where it has them.
class Value {
public:
    enum class Kind { Null, Bool, Number, Text, List, Map };
    struct Entry;

    Value() = default;
    static Value Scalar(Kind kind, std::string text);
    static Value Text(std::string text);
    static Value List();
    static Value Map();

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }
    bool IsScalar() const { return !IsNull() && !IsList() && !IsMap(); }

    const std::string& AsText() const;
    bool AsBool() const;
    long long AsInteger() const;
    double AsNumber() const;

    const std::vector<Value>& Items() const;
    std::vector<Value>& Items();
    const std::vector<Entry>& Entries() const;
    std::vector<Entry>& Entries();

    /// Null when this is no map or has no such key.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// A null value when there is no such key, so that look-ups can be chained.
    const Value& operator[](std::string_view key) const;
    /// Replaces the key's value, or adds it at the end.
    Value& Set(std::string_view key, Value value);
    void Erase(std::string_view key);
    /// Lays `other` over this value: maps are merged key by key, and anything else is replaced.
    void Merge(const Value& other);

    void SetOrigin(std::shared_ptr<const std::string> file, int line);
    void CopyOrigin(const Value& other) { SetOrigin(other._file, other._line); }
    /// Throws an `Error` that says where this value was written.
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    Kind _kind = Kind::Null;
    int _line = 0;
    std::shared_ptr<const std::string> _file;
    std::string _text;
    std::vector<Value> _items;
    std::vector<Entry> _entries;
};

struct Value::Entry {
    std::string key;
    Value value;
};

} // namespace VRK
