/*
 * Binds the views and mediators for videos and screenshots, the paint mediator, and the signals
 * between the tools and their subscribers; only the camera permission check runs a command.
 */
#include "app/features/features.h"
#include "core/signals/tool_signals.h"
#include "viewer/tools/camera/check_camera_permission_command.h"
#include "viewer/tools/capture/content_screenshot_mediator.h"
#include "viewer/tools/capture/content_video_recorder_mediator.h"
#include "viewer/tools/paint/content_paint_3d_mediator.h"

namespace VRK::Core {

void InstallTools(GameInstaller& app) {
    // Bound on a PC only; the paint signals below are declared for both interfaces.
    if (app.IsPC) app.Bind<Views::ContentPaint3DMediator>();
    app.BindPopup<VideoView>(app.Either(app.Screens.VideoViewPC, app.Screens.VideoViewMobile));
    app.BindPopup<ScreenshotView>(app.Either(app.Screens.ScreenshotViewPC, app.Screens.ScreenshotViewMobile));
    app.Bind<CaptureContext, ContentVideoRecorderMediator, ContentScreenshotMediator>();

    app.Declare<InitializePaintSignal, ImageRecognitionResponseSignal, TakeScreenshotSignal, StartVideoRecordingSignal,
                VideoRecordingStateSignal, ContentPaint3DStateChangedSignal>();

    app.On<CheckCameraPermissionCommandSignal, CheckCameraPermissionCommand>();
}

} // namespace VRK::Core
