#include "app/features/features.h"
#include "core/signals/tool_signals.h"

namespace VRK::Core {

void InstallTools(GameInstaller& app) {
    app.Declare<InitializePaintSignal, ImageRecognitionResponseSignal, TakeScreenshotSignal, StartVideoRecordingSignal,
                VideoRecordingStateSignal, ContentPaint3DStateChangedSignal>();

    app.On<CheckCameraPermissionCommandSignal>();
}

} // namespace VRK::Core
