#pragma once

#include "platform/ui/canvas/canvas_group.h"

namespace VRK::Views {

/// Keeps every other visible canvas group locked while a panel has the focus. Each panel unlocks only what it locked,
/// so popups can lie over each other.
class PanelFocus {
public:
    /// The groups above and inside the panel stay as they are: locking them would lock the panel.
    void Take(CanvasGroup& panel);
    void Release(const Ref<CanvasGroup>& panel);
    /// For panels that were destroyed without letting go.
    void ReleaseAbandoned() { Release({}); }

private:
    struct Lock {
        Ref<CanvasGroup> panel;
        Ref<CanvasGroup> locked;
    };

    std::vector<Lock> _locks;
};

} // namespace VRK::Views
