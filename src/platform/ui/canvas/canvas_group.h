#pragma once

#include "platform/ui/ui_component.h"

namespace VRK {

/// Fades, locks or lets the pointer through everything on and below its object. Groups inside each other combine.
class CanvasGroup : public UiComponent {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { Change(_alpha, Clamp01(alpha)); }
    /// While off, controls do not answer, but still stop the pointer.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool isInteractable) { Change(_interactable, isInteractable); }
    /// While off, the pointer reaches what lies behind.
    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { Change(_blocksPointer, blocks); }

    /// What all the groups on and above an object come to.
    struct Effect {
        float alpha = 1;
        bool isInteractable = true;
        bool blocksPointer = true;

        void Include(const CanvasGroup& group);
        bool operator==(const Effect&) const = default;
    };
    static Effect EffectOn(const Ref<SceneObject>& object);

private:
    template <class T>
    void Change(T& field, T value) {
        if (std::exchange(field, value) != value) NoteChange();
    }

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksPointer = true;

    VRK_COMPONENT(CanvasGroup, UiComponent, _alpha, _interactable, _blocksPointer, SetAlpha, SetInteractable,
                  SetBlocksPointer)
};

} // namespace VRK
