#pragma once

#include "platform/scene/wired_event.h"
#include "platform/ui/controls/selectable.h"

/// Small behaviours for controls that are worked with the keyboard.
namespace VRK::Views {

/// `keyEvents`: reports some keys while its object has the focus.
class SelectableKeyboardKeyEvent final : public Component {
public:
    WiredEvent<Key> OnKeyDown;
    WiredEvent<Key> OnGetKeyUp;
    /// In every frame in which the key is held.
    WiredEvent<Key> OnGetKey;

private:
    void OnUpdate() override;

    std::vector<Key> _keys;

    VRK_COMPONENT(SelectableKeyboardKeyEvent, Component, _keys, OnKeyDown, OnGetKeyUp, OnGetKey)
};

/// `offByKey`: a key switches the toggle on its object off, wherever the focus is.
class SelectableKey final : public Component {
private:
    void OnUpdate() override;

    Key _key = Key::Escape;

    VRK_COMPONENT(SelectableKey, Component, _key)
};

/// `focusable`: lets Tab stop at something that cannot be used, such as a text that is to be read aloud.
class SelectableItem final : public Selectable {
    VRK_COMPONENT(SelectableItem, Selectable)
};

} // namespace VRK::Views
