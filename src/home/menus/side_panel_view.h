#pragma once

#include "core/screens/view_base.h"
#include "platform/ui/controls/toggle.h"

namespace VRK::Views {

/// The panel of a side menu. It switches its toggle off after a click outside both menus, on Escape, and when the
/// keyboard's focus leaves it. Opened from the keyboard, it takes the focus, and gives it back to the toggle.
class SidePanelView final : public ViewBase, public ICancelHandler {
public:
    void OnCancel() override { _toggle->SetOn(false); }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

    void FollowPointer();
    void FollowFocus(const Ref<SceneObject>& selected);
    void TakeFocus() const;
    bool IsOutside(Vector2 screenPoint) const;

    Ref<Toggle> _toggle;
    Ref<RectTransform> _otherPanel;
    bool _wantsFocus = false;
    bool _isPressedOutside = false;

    VRK_COMPONENT(SidePanelView, ViewBase, _toggle, _otherPanel)
};

} // namespace VRK::Views
