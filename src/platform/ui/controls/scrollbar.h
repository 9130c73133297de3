#pragma once

#include "platform/ui/controls/slider.h"

namespace VRK {

/// A slider over 0..1 whose handle is as long as the share of a list that is in view.
class Scrollbar : public Slider {
public:
    Scrollbar() { _navigation = Navigation::None; }

    float Size() const { return HandleShare(); }
    void SetSize(float share) { SetHandleShare(Clamp01(share)); }

    VRK_COMPONENT(Scrollbar, Slider)
};

} // namespace VRK
