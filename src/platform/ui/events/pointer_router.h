#pragma once

#include <array>
#include <vector>

#include "platform/ui/events/handlers.h"

namespace VRK {

/// The event system's half for the pointer: follows what is hovered, pressed and dragged.
class PointerRouter {
public:
    /// `hit` is what lies under the pointer now.
    void Update(const Input& input, const Ref<SceneObject>& hit);
    Ref<SceneObject> Hovered() const { return _hovered.empty() ? nullptr : _hovered.front(); }

private:
    /// One button's gesture, from its press to its release.
    struct Gesture {
        PointerEvent event;
        Ref<SceneObject> clickable; ///< Emptied once a click is ruled out.
        bool isDown = false;
        double pressTime = 0;
    };

    void Hover(const PointerEvent& event);
    static void Press(Gesture& gesture);
    static void Drag(Gesture& gesture);
    static void Release(Gesture& gesture);

    std::vector<Ref<SceneObject>> _hovered; ///< The object under the pointer, then its ancestors.
    std::array<Gesture, 3> _gestures;
};

} // namespace VRK
