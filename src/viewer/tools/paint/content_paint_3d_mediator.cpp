/*
 * Gives each announced bar its controller; `GetOrAdd` keeps a repeated signal from adding a
 * second, and a signal without a bar is ignored.
 */
#include "viewer/tools/paint/content_paint_3d_mediator.h"

#include "viewer/tools/paint/paint_controller.h"

namespace VRK::Views {

void ContentPaint3DMediator::Initialize() {
    _signals.Subscribe<InitializePaintSignal>(this, [](const InitializePaintSignal& signal) {
        if (signal.PaintView) signal.PaintView->Object().GetOrAdd<PaintController>();
    });
}

} // namespace VRK::Views
