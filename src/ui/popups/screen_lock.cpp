/*
 * Adds each enabled lock to totals that the locks share, and applies those totals to the screen
 * containers on every change, so overlapping popups may close in any order.
 */
#include "ui/popups/screen_lock.h"

#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas/canvas_group.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(ScreenLock);

namespace {

struct ScreenLocks {
    int count = 0;
    int hiding = 0;
};

} // namespace

void ScreenLock::Count(int change) const {
    ScreenLocks& locks = Service<ScreenLocks>();
    locks.count += change;
    // What was added must later be taken off, so the flag must not change while the lock is
    // enabled.
    if (_hidesScreens) locks.hiding += change;

    for (const char* name : {"UIContainer", "UIContainerMobile"}) {
        if (const auto container = Service<World>().ActiveScene().Top().FindChild(name)) {
            CanvasGroup& screens = *container->Get<CanvasGroup>();
            screens.SetInteractable(locks.count == 0);
            screens.SetAlpha(locks.hiding == 0 ? 1 : 0);
            screens.SetBlocksPointer(locks.hiding == 0);
        }
    }
}

} // namespace VRK::Views
