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

} // namespace VRK::Models
