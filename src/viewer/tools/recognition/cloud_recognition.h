#pragma once

#include "content/server/records/services.h"
#include "platform/net/http_client.h"
#include "platform/vision/picture_recognizer.h"

namespace VRK::Services {

/// Fetches the pictures of the recognition service, and watches the camera for them for as long as it exists. What the
/// camera sees never leaves the device.
class CloudRecognition : public Owner {
public:
    CloudRecognition(HttpClient& http, DeviceCamera& camera, const std::string& serviceUrl);

    Event<Server::RecognitionTarget> Recognized;
    /// Not one picture could be had.
    Event<> Failed;

private:
    /// `done` gets the body; none after any failure, which is logged.
    void Download(const std::string& address, std::function<void(std::optional<Bytes>)> done);
    void OnList(const std::optional<Bytes>& reply);
    void Learn(const std::string& name, Bytes file);
    void GiveUpTarget();

    HttpClient& _http;
    PictureRecognizer _recognizer;
    std::vector<Server::RecognitionTarget> _targets;
    std::size_t _lostTargets = 0;
};

} // namespace VRK::Services
