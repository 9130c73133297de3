#pragma once

#include "platform/base/event.h"
#include "platform/scene/fields.h"

namespace VRK {

/// A call that a template attaches to an event: `{target: ../Panel, call: SetActive, with: false}`. The method is
/// `SetActive` of the object, or one that a component on it lists. Without `with`, it gets the event's own value.
struct Wire {
    void Call(const Value& eventValue) const;

    Ref<Owner> target;
    std::function<void(Owner&, const Value&)> method;
    Value argument;
};

/// One wire, or a list of them.
void Read(const Value& value, std::vector<Wire>& out, const Reader& reader);
void CopyField(const Wire& from, Wire& to, const Remap& remap);

/// An event that can be a component's field. Its wires run before its listeners, are copied to clones, as the listeners
/// are not, and outlast `Clear`.
template <class... Args>
class WiredEvent : public Event<Args...> {
public:
    void Fire(Args... args) const {
        Value value;
        if (!_wires.empty()) (Write(args, value), ...);
        for (const Wire& wire : _wires) wire.Call(value);
        Event<Args...>::Fire(args...);
    }

    friend void Read(const Value& value, WiredEvent& out, const Reader& reader) { Read(value, out._wires, reader); }
    friend void CopyField(const WiredEvent& from, WiredEvent& to, const Remap& remap) {
        CopyField(from._wires, to._wires, remap);
    }

private:
    std::vector<Wire> _wires;
};

} // namespace VRK
