#pragma once

#include "ui/navigation/control_list.h"

namespace VRK::Views {

/// The layer: the controls that Tab walks through. It is gathered from the main scene and then the current one, each in
/// the order of its tree.
class TabOrder {
public:
    const ControlList& Controls() const { return _controls; }
    bool Contains(const Ref<Selectable>& control) const { return IndexIn(_controls, control) >= 0; }

    /// Takes what is on the screen now.
    void Rebuild();
    /// The same, but only if a control has appeared. Otherwise what was inserted keeps its place.
    void Refresh();
    /// Puts the controls that have appeared behind one, or first if it is not in the layer, and returns them.
    ControlList InsertNewAfter(const Ref<Selectable>& control);
    /// Puts the layer aside for a list or, if one has been put aside, brings that back. A rebuild or refresh forgets
    /// it.
    void Swap(const ControlList& controls);
    bool IsSwapped() const { return !_putAside.empty(); }

    void Clean() { Clean(_controls); }
    /// Drops the controls that are destroyed, inactive or marked to be ignored.
    static void Clean(ControlList& controls);

private:
    ControlList _controls;
    ControlList _putAside;
};

} // namespace VRK::Views
