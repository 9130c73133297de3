#include "ui/popups/screen_lock.h"

#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas/canvas_group.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(ScreenLock);

namespace {

struct ScreenLocks {
    int count = 0;
};

} // namespace

void ScreenLock::Count(int change) const {
    const int count = Service<ScreenLocks>().count += change;
    for (const char* name : {"UIContainer", "UIContainerMobile"}) {
        if (const auto container = Object().GetScene().Top().FindChild(name)) {
            container->Get<CanvasGroup>()->SetInteractable(count == 0);
        }
    }
}

} // namespace VRK::Views
