/*
 * Rewrites the label from the log's tail, but only in updates where the tail reports a change.
 */
#include "core/diagnostics/screen_console.h"

#include "platform/scene/component_type.h"
#include "platform/ui/text/label.h"

namespace VRK {

namespace {

std::string_view NameOf(Log::Level level) {
    // Indexed by the level's value, so the order must follow Log::Level; the first two levels
    // share a name.
    return std::array{"Log", "Log", "Warning", "Error", "Exception"}[static_cast<std::size_t>(level)];
}

} // namespace

VRK_REGISTER_COMPONENT(ScreenConsole);

void ScreenConsole::OnUpdate() {
    // OnEnabled fills _log and OnDisabled empties it, so this relies on updates coming only in
    // between.
    if (!_log->Update()) return;

    std::string text = "Console";
    for (const Log::Entry& entry : _log->Entries())
        text += fmt::format("\n [{}] : {}", NameOf(entry.level), entry.message);
    Object().Get<Label>()->SetText(text);
}

} // namespace VRK
