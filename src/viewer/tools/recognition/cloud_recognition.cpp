/*
 * Loads a list of targets, then downloads and decodes their pictures, and reports which one the
 * camera sees. Each picture is handed to the recognizer as soon as it is ready, without waiting
 * for the others. `_targets` is filled once, before the first picture is requested, and both the
 * name lookup and the count of losses depend on it.
 */
#include "viewer/tools/recognition/cloud_recognition.h"

#include "content/server/reply.h"
#include "platform/scene/task.h"

namespace VRK::Services {

using Server::RecognitionTarget;

CloudRecognition::CloudRecognition(HttpClient& http, DeviceCamera& camera, const std::string& serviceUrl)
    : _http(http), _recognizer(camera) {
    _recognizer.Recognized.Add(this, [this](const std::string& name) {
        // The lookup finds an entry because the recognizer is only given names from `_targets`;
        // for duplicate names the first entry is reported.
        Recognized.Fire(*std::ranges::find(_targets, name, &RecognitionTarget::Name));
    });
    Download(serviceUrl, [this](const std::optional<Bytes>& reply) { OnList(reply); });
}

void CloudRecognition::Download(const std::string& address, std::function<void(std::optional<Bytes>)> done) {
    const auto finish = [done = std::move(done)](HttpRequest& ended) {
        if (ended.IsSuccess()) return done(std::move(ended.Response()->body));
        Log::Warning("The recognition service failed: {}",
                     ended.Response() ? ended.Response()->reason : ended.ErrorMessage());
        done(std::nullopt);
    };
    const auto request = _http.Create(HttpMethod::Get, Url(address));
    request->OnFinished = {this, finish};
    request->Send();
}

void CloudRecognition::OnList(const std::optional<Bytes>& reply) {
    if (auto targets = Server::ReadReply<std::vector<RecognitionTarget>>(reply.value_or("")))
        _targets = std::move(*targets);
    // A failed download, an unreadable reply and an empty list all end here.
    if (_targets.empty()) return Failed.Fire();

    for (const RecognitionTarget& target : _targets) {
        Download(target.ImageUrl, [this, name = target.Name](std::optional<Bytes> file) {
            if (!file) return GiveUpTarget();
            Learn(name, std::move(*file));
        });
    }
}

void CloudRecognition::Learn(const std::string& name, Bytes file) {
    // The background step holds only the file's bytes and touches no member.
    RunInBackground(
        this, [file = std::move(file)] { return Picture::Decode(file); },
        [this, name](Outcome<Picture>& picture) {
            if (picture) return _recognizer.AddTarget(name, picture.Take());
            Log::Warning("The picture of \"{}\" cannot be read: {}", name, picture.Reason());
            GiveUpTarget();
        });
}

void CloudRecognition::GiveUpTarget() {
    // With three targets, two losses leave one picture to look for; only the third loss raises
    // `Failed`.
    if (++_lostTargets == _targets.size()) Failed.Fire();
}

} // namespace VRK::Services
