#pragma once

#include "platform/ui/controls/selectable.h"

namespace VRK {

/// Controls in the order in which Tab visits them.
using ControlList = std::vector<Ref<Selectable>>;

/// -1 when the control is none, or not among them.
int IndexIn(const ControlList& controls, const Ref<Selectable>& control);
/// The first that `accepts` after `index`, in a direction of 1 or -1 and once around; -1 when there is none. From an
/// index of -1 the search starts at either end.
int NextIndexIn(const ControlList& controls, int index, int direction, bool (*accepts)(const Selectable&));
/// The control on the event system's selected object; empty when there is none.
Ref<Selectable> FocusedControl();

} // namespace VRK
