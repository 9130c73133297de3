/*
 * Counts taps that follow each other quickly, toggles the console's popup when the count reaches
 * seven, and then starts again from zero.
 */
#include "core/diagnostics/debug_log_opener.h"

#include "platform/console/developer_console.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"

namespace VRK {

VRK_REGISTER_COMPONENT(DebugLogOpener);

void DebugLogOpener::OnPointerClick(const PointerEvent&) {
    constexpr int MaxClick = 7;
    constexpr double ClickTime = 0.5;

    const bool isQuick = Time::Now() - std::exchange(_lastClickTime, Time::Now()) < ClickTime;
    // A slow tap sets the count to 0, not 1, so after a pause it takes seven more quick taps.
    _clickCount = isQuick ? _clickCount + 1 : 0;
    if (_clickCount < MaxClick) return;

    _clickCount = 0;
    DeveloperConsole& console = Service<DeveloperConsole>();
    console.SetPopupVisible(!console.IsPopupVisible());
}

} // namespace VRK
