/*
 * Connects the recognition scene's close button, camera and recognizer to a single answer. Every
 * ending goes through `Finish`, where the first caller wins.
 */
#include "viewer/tools/recognition/cloud_recognition_system.h"

#include "content/popups/failure_keys.h"
#include "platform/scene/component_type.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(CloudRecognitionSystem);

void CloudRecognitionSystem::Inject(HttpClient& http, DeviceCamera& camera, RecognitionSettings& settings,
                                    Services::Notifier& notifier) {
    _notifier = &notifier;
    // Downloading starts here, before `OnStart` adds the handlers for its results.
    _recognition.emplace(http, camera, settings.Url);
}

void CloudRecognitionSystem::OnStart() {
    _notifier->HideOverlay();
    _closeButton->Select();

    _closeButton->Clicked.Add(this, &CloudRecognitionSystem::CloseModule);
    _webCamera->Unavailable.Add(this, &CloudRecognitionSystem::CloseModule);
    _recognition->Recognized.Add(this, [this](const Server::RecognitionTarget& target) {
        Finish({.HasResponse = true, .Name = target.Name, .Metadata = target.Metadata});
    });
    _recognition->Failed.Add(this, [this] {
        // `Finish` guards only the signal; without this check, a failure after the answer would
        // still show its message.
        if (_hasAnswered) return;
        CloseModule();
        _notifier->ShowMessage(FailureKeys::Recognition);
    });
}

void CloudRecognitionSystem::Finish(const ImageRecognitionResponseSignal& response) {
    if (std::exchange(_hasAnswered, true)) return;
    // The answer goes out before the scene that holds this object is unloaded.
    Signals().Fire(response);
    Object().GetScene().Unload();
}

} // namespace VRK::Views
