#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>
#include <utility>

namespace VRK {

/// Marks a signal: a plain record, made with named fields, as in `OpenUrlCommandSignal{.Url = address}`.
struct ISignal {};

template <class T>
concept SignalType = std::derived_from<T, ISignal>;

/// A signal of any class, or none. It can be kept, and fired again under its own class; copies share the one record.
class AnySignal {
public:
    AnySignal() = default;

    template <SignalType T>
    AnySignal(T signal) : _type(&typeid(T)), _record(std::make_shared<const T>(std::move(signal))) {}

    explicit operator bool() const { return _record != nullptr; }
    const std::type_info& Type() const { return *_type; }

    template <SignalType T>
    bool Is() const {
        return *_type == typeid(T);
    }

    /// Null unless it is of exactly that class.
    template <SignalType T>
    const T* As() const {
        return Is<T>() ? static_cast<const T*>(_record.get()) : nullptr;
    }

private:
    const std::type_info* _type = &typeid(void);
    std::shared_ptr<const void> _record;
};

} // namespace VRK
