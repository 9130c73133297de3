#pragma once

#include "platform/scene/routine.h"
#include "platform/ui/ui_component.h"

namespace VRK::Views {

/// `flipOutside`: when it is shown, mirrors a panel to the other side of what it hangs from if it would stick out of
/// its canvas.
class FlipOutsideLayout : public UiComponent {
public:
    void Reposition();

protected:
    void OnEnabled() override { Reposition(); }

private:
    void Flip(Dimension dimension);

    /// The canvas to stay in. Without a name, the outermost above it.
    std::string _rootCanvasName;
    std::array<bool, 2> _isFlipped{};

    VRK_COMPONENT(FlipOutsideLayout, UiComponent, _rootCanvasName, Reposition)
};

/// `flipOutsideWhenFilled`: for a list that code fills after showing it. It needs a canvas group and an image, and is
/// never seen in the wrong place.
class FlipOutsideLayoutDynamicDropdown final : public FlipOutsideLayout {
public:
    void RepositionDropdownManually();

private:
    void OnEnabled() override { ShowBackground(false); }
    void OnDisabled() override;
    void ShowBackground(bool isShown) const;
    Routine RepositionUnseen();

    RoutineHandle _repositioning;

    VRK_COMPONENT(FlipOutsideLayoutDynamicDropdown, FlipOutsideLayout)
};

} // namespace VRK::Views
