/*
 * Searches a Tab order for a control's place and for the next control that can take the focus.
 * Both searches give -1 for nothing found, and `NextIndexIn` accepts that as a start, so the two
 * can be chained.
 */
#include "ui/navigation/control_list.h"

#include "platform/scene/runtime.h"
#include "platform/ui/events/event_system.h"

namespace VRK {

int IndexIn(const ControlList& controls, const Ref<Selectable>& control) {
    const auto found = std::ranges::find(controls, control);
    // The list may hold empty references, so an empty control is refused even if it matches one.
    return !control || found == controls.end() ? -1 : static_cast<int>(found - controls.begin());
}

int NextIndexIn(const ControlList& controls, int index, int direction, bool (*accepts)(const Selectable&)) {
    const int count = static_cast<int>(controls.size());
    for (int tried = 0; tried < count; ++tried) {
        // From -1 among three controls, forwards gives 0, and backwards gives -2, which wraps to
        // 2. The starting control itself is tried last.
        index += direction;
        if (index >= count) index = 0;
        if (index < 0) index = count - 1;
        if (controls[index] && accepts(*controls[index])) return index;
    }
    return -1;
}

Ref<Selectable> FocusedControl() {
    const Ref<SceneObject> selected = Service<EventSystem>().Selected();
    return selected ? selected->Find<Selectable>() : nullptr;
}

} // namespace VRK
