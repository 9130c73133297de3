#pragma once

#include "core/services/async_processor_service.h"
#include "core/signals/tool_signals.h"
#include "platform/di/command.h"
#include "platform/vision/device_camera.h"

namespace VRK::Commands {

/// Answers at once when the camera may be used. Otherwise the user first gets the time to answer whatever the system
/// asks.
class CheckCameraPermissionCommand final : public ICommandWithParameters<CheckCameraPermissionCommandSignal> {
public:
    CheckCameraPermissionCommand(DeviceCamera& camera, Ref<Services::AsyncProcessorService> processor)
        : _camera(camera), _processor(std::move(processor)) {}

    void Execute(const CheckCameraPermissionCommandSignal& signal) override;

private:
    Routine AwaitAnswer(Callback<bool> callback);

    const DeviceCamera& _camera;
    const Ref<Services::AsyncProcessorService> _processor;
};

} // namespace VRK::Commands
