#pragma once

#include <utility>

#include "platform/base/event.h"

namespace VRK::Models {

/// A truth value that tells of its changes, and only of those.
class Flag {
public:
    explicit operator bool() const { return _value; }

    void Set(bool value) {
        if (std::exchange(_value, value) != value) Changed.Fire(value);
    }

    Event<bool> Changed;

private:
    bool _value = false;
};

/// Any value that tells of its changes, and only of those.
template <class T>
class Watched {
public:
    const T& Get() const { return _value; }

    void Set(T value) {
        if (value == _value) return;
        _value = std::move(value);
        Changed.Fire(_value);
    }

    Event<const T&> Changed;

private:
    T _value{};
};

} // namespace VRK::Models
