#pragma once

#include "platform/base/event.h"
#include "platform/ui/events/pointer_router.h"

namespace VRK {

/// Turns the frame's input into calls of the handlers, and holds the one selected object. A service.
class EventSystem : public Owner {
public:
    EventSystem();

    /// Empty when there is none.
    Ref<SceneObject> Selected() const { return _selected; }
    /// Tells the old object and then the new one, at once. An empty handle clears the selection.
    void Select(const Ref<SceneObject>& object);
    /// Whether a key was used more lately than the pointer. The focus ring shows only then.
    bool IsUsingKeyboard() const { return _isUsingKeyboard; }
    /// Held by whatever keeps a Tab order of its own. While one is held, Tab moves nothing.
    using TabClaim = std::shared_ptr<const void>;
    TabClaim ClaimTab() const { return _tabClaim; }

    /// The topmost object that takes the pointer at a screen point; empty when there is none.
    Ref<SceneObject> HitTest(Vector2 screenPoint) const;
    /// All of them, the topmost first.
    std::vector<Ref<SceneObject>> HitTestAll(Vector2 screenPoint) const;
    Ref<SceneObject> Hovered() const { return _pointer.Hovered(); }
    bool IsPointerOverUi() const { return static_cast<bool>(Hovered()); }
    /// The keystroke whose submit the handlers are being told of, with the modifiers held as its key went down; none
    /// at any other time, as during a click. The modifiers may be up again by then, after a quick press.
    const Keystroke* Submitting() const { return _submitting ? &*_submitting : nullptr; }

    /// While it is off, the UI hears nothing.
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }

    Event<Ref<SceneObject>> SelectionChanged;

private:
    void Update();
    void Route(const Keystroke& keystroke);
    void Move(MoveDirection direction);

    PointerRouter _pointer;
    Ref<SceneObject> _selected;
    bool _isEnabled = true;
    bool _isUsingKeyboard = false;
    std::optional<Keystroke> _submitting;
    TabClaim _tabClaim = std::make_shared<char>();
};

} // namespace VRK
