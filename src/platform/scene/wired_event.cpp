/*
 * Turns the wires written in a template into calls on objects and components. Reading resolves the
 * target and the method's name once, and fails when either is not found, so `Call` only has to
 * check that the target is still there. Copying keeps the method and the argument, and passes the
 * target through the remap.
 */
#include "platform/scene/wired_event.h"

#include "platform/scene/component_type.h"

namespace VRK {

namespace {

struct WireText {
    Ref<SceneObject> target;
    std::string call;
    Value with;
    VRK_RECORD(WireText, (), target, call, with)
};

Wire ReadWire(const Value& value, const Reader& reader) {
    WireText text;
    Read(value, text, reader);
    if (!text.target) value.Fail("a wire needs a target");

    // Components are asked before the object, so one that lists its own `SetActive` takes the
    // call. The first component with a match wins.
    for (const Ref<Component>& component : text.target->FindAll<Component>()) {
        if (const auto* method = component->GetType().FindMethod(text.call)) {
            return {component,
                    [method](Owner& owner, const Value& with) { method->call(static_cast<Component&>(owner), with); },
                    text.with};
        }
    }
    if (text.call != "SetActive")
        value.Fail(fmt::format("nothing on \"{}\" lists \"{}\"", text.target->Name(), text.call));
    return {text.target,
            [](Owner& owner, const Value& with) { static_cast<SceneObject&>(owner).SetActive(with.AsBool()); },
            text.with};
}

} // namespace

void Wire::Call(const Value& eventValue) const {
    if (target) method(*target, argument.IsNull() ? eventValue : argument);
}

void Read(const Value& value, std::vector<Wire>& out, const Reader& reader) {
    out.clear();
    for (const Value& item : value.IsList() ? value.Items() : std::vector{value}) out.push_back(ReadWire(item, reader));
}

void CopyField(const Wire& from, Wire& to, const Remap& remap) {
    to = from;
    to.target = remap(from.target);
}

} // namespace VRK
