#pragma once

#include "core/settings/service_settings.h"
#include "platform/audio/audio_clip.h"
#include "platform/net/http_client.h"

namespace VRK::Services {

struct Voice {
    /// The first one counts.
    std::vector<std::string> languageCodes;
    std::string name;
    std::string ssmlGender;
    double naturalSampleRateHertz = 16000;

    bool Speaks(std::string_view language) const { return !languageCodes.empty() && languageCodes[0] == language; }

    VRK_RECORD(Voice, (), languageCodes, name, ssmlGender, naturalSampleRateHertz)
};

struct Utterance {
    std::string text;
    bool isSsml = false;
    double speakingRate = 1;
};

/// Speaks version 1 of the cloud speech service's protocol. Of a request's two callbacks exactly one runs, unless it
/// is aborted. The reason for a failure holds neither the key nor the text.
class SpeechClient : public Owner {
public:
    using Request = std::shared_ptr<HttpRequest>;
    using OnFailure = Callback<const std::string&>;

    SpeechClient(HttpClient& http, const SpeechSettings& settings) : _http(http), _settings(settings) {}

    Request GetVoices(const std::string& language, Callback<const std::vector<Voice>&> done, OnFailure failed);
    Request Synthesize(const Utterance& utterance, const Voice& voice, Callback<std::shared_ptr<AudioClip>> done,
                       OnFailure failed);

private:
    Request Create(HttpMethod method, std::string_view operation) const;
    /// `read` turns the reply into what `done` takes, or throws.
    template <class Read, class Done>
    Request Send(Request request, Read read, Done done, OnFailure failed);

    HttpClient& _http;
    const SpeechSettings& _settings;
};

} // namespace VRK::Services
