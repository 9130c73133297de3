#pragma once

#include "core/screens/view_base.h"
#include "core/settings/service_settings.h"
#include "core/signals/tool_signals.h"
#include "platform/ui/controls/button.h"
#include "viewer/tools/camera/web_camera_renderer.h"
#include "viewer/tools/recognition/cloud_recognition.h"

namespace VRK::Views {

/// The recognition scene, which lies over the home screen. It fires one `ImageRecognitionResponseSignal` and unloads
/// itself: at the first picture that it knows, when it is closed, or when it has no camera or no pictures to look for.
class CloudRecognitionSystem final : public ViewBase {
public:
    void Inject(HttpClient& http, DeviceCamera& camera, RecognitionSettings& settings, Services::Notifier& notifier);

    void CloseModule() { Finish({}); }

private:
    void OnStart() override;

    void Finish(const ImageRecognitionResponseSignal& response);

    Ref<WebCameraRenderer> _webCamera;
    Ref<Button> _closeButton;

    const Services::Notifier* _notifier = nullptr;
    std::optional<Services::CloudRecognition> _recognition;
    bool _hasAnswered = false;

    VRK_COMPONENT(CloudRecognitionSystem, ViewBase, _webCamera, _closeButton)
};

} // namespace VRK::Views
