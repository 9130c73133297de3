#pragma once

#include <unordered_map>

#include "platform/base/error.h"
#include "platform/scene/scene_object.h"
#include "platform/serial/record.h"

/// How a component's fields are read from a template and copied to a clone. Any type that `Read` knows can be a field,
/// and so can a `Ref` and a `WiredEvent`; a type joins in through overloads of `Read` and, if need be, `CopyField`.
namespace VRK {

/// Reads the fields of a component on `object`, which lies in the template whose top is `root`.
class FieldReader : public Reader {
public:
    FieldReader(SceneObject& root, SceneObject& object) : Reader(Mode::Strict), _root(root), _object(object) {}

    /// The object that a path names: "Child/Label", "../Sibling", "." or, from the template's top, "/Panel".
    SceneObject& Locate(const Value& path) const;

private:
    SceneObject& _root;
    SceneObject& _object;
};

/// A reference is the path of an object; for a component, of the object that carries it.
template <class T>
void Read(const Value& value, Ref<T>& out, const Reader& reader) {
    out = nullptr;
    if (value.IsNull()) return;

    SceneObject& target = dynamic_cast<const FieldReader&>(reader).Locate(value);
    if constexpr (std::same_as<T, SceneObject>) {
        out = target;
    } else if (out = target.Find<T>(); !out) {
        value.Fail(fmt::format("\"{}\" has no {}", value.AsText(), TypeName(typeid(T))));
    }
}

/// Leads from the objects and components of a cloned tree to their copies.
class Remap {
public:
    void Add(const Owner& original, Owner& copy) { _copies[&original] = &copy; }

    /// The copy; or the same target, when it lies outside the tree.
    template <class T>
    Ref<T> operator()(const Ref<T>& original) const {
        const auto entry = _copies.find(dynamic_cast<const Owner*>(original.Get()));
        return entry == _copies.end() ? original : Ref<T>(dynamic_cast<T*>(entry->second));
    }

private:
    std::unordered_map<const Owner*, Owner*> _copies;
};

template <class T>
void CopyField(const T& from, T& to, const Remap& remap) {
    if constexpr (IsRef<T>) {
        to = remap(from);
    } else if constexpr (Record<T>) {
        to = from;
        ForEachField<T>([&](const char*, auto field) { CopyField(from.*field, to.*field, remap); });
    } else {
        to = from;
    }
}

template <class T>
void CopyField(const std::vector<T>& from, std::vector<T>& to, const Remap& remap) {
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) CopyField(from[i], to[i], remap);
}

} // namespace VRK
