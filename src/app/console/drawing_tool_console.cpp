/*
 * Registers the "draw" command and handles it by caching a frame before firing the signal that
 * starts the drawing tool.
 */
#include "app/console/drawing_tool_console.h"

#include "content/localization/localization_model.h"
#include "core/signals/module_signals.h"
#include "modules/drawing/scene_frame_manager.h"
#include "platform/di/signal_bus.h"

namespace VRK::Services {

void DrawingToolConsole::Initialize() {
    _console.Commands().Add("draw", "Drawing Tool over what is shown", this, &DrawingToolConsole::OpenDrawingTool);
}

void DrawingToolConsole::OpenDrawingTool() const {
    _frames.CreateFrameToCache(false);
    // The culture code is read on each call, so a language changed since Initialize is respected.
    _signals.Fire(StartDrawingToolModuleCommandSignal{.CultureCode = _localization.CurrentLanguageCultureCode()});
}

} // namespace VRK::Services
