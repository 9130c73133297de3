#pragma once

#include "core/screens/view_base.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/controls/selectable.h"

namespace VRK::Views {

/// A popup that is made for one request. It grows into view, keeps the keyboard to itself, and destroys itself when it
/// has shrunk away again. Its object has a canvas group and a child "Panel".
class AnimatedPopup : public ViewBase {
public:
    void ShowView();
    /// It takes no input on its way out, so it answers at most once.
    void HideView();

protected:
    /// When it is fully in view.
    virtual void OnShown() {}
    /// Just before it is destroyed.
    virtual void OnHidden() {}

private:
    Ref<CanvasGroup> Group() const { return Object().Get<CanvasGroup>(); }
    Ref<SceneObject> Panel() const { return Object().Child("Panel"); }
    Tween AnimateTo(float presence) const;

    bool _isHiding = false;

    VRK_FIELDS(AnimatedPopup, ViewBase, HideView)
};

} // namespace VRK::Views
