/*
 * Reports whether the camera may be used, either at once or from a routine that waits for the
 * user.
 */
#include "viewer/tools/camera/check_camera_permission_command.h"

namespace VRK::Commands {

void CheckCameraPermissionCommand::Execute(const CheckCameraPermissionCommandSignal& signal) {
    if (_camera.IsPermitted()) return signal.Callback(true);
    StartRoutine(this, AwaitAnswer(signal.Callback));
}

Routine CheckCameraPermissionCommand::AwaitAnswer(Callback<bool> callback) {
    // A system prompt needs a moment to take the focus; without the pause, the wait below could
    // end before it appears.
    co_await Seconds{0.5f};
    co_await Until([this] { return _processor->ApplicationInFocus() || _camera.IsPermitted(); });
    co_await Seconds{0.5f};
    callback(_camera.IsPermitted());
}

} // namespace VRK::Commands
