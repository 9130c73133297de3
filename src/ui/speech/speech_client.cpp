/*
 * Builds, sends and reads the requests to the speech service. GetVoices and Synthesize each get a
 * request with address, key and timeouts from Create, add their own part, and hand it to Send with
 * the function that reads the reply. Send sets the completion handler before it starts the
 * request, and returns the request so that the caller can watch or abort it.
 */
#include "ui/speech/speech_client.h"

#include "platform/base/base64.h"
#include "platform/scene/task.h"
#include "platform/serial/json.h"

namespace VRK::Services {

namespace {

using namespace std::chrono_literals;

/// Short, since the user may be waiting behind an overlay.
constexpr HttpTimeouts Timeouts{.connect = 10s, .processing = 20s};

// The member names of this record and the next two are the field names that the service expects,
// so renaming one changes the request.
struct VoiceSelection {
    std::string languageCode;
    std::string name;
    std::string ssmlGender;
    VRK_RECORD(VoiceSelection, (), languageCode, name, ssmlGender)
};

struct AudioConfig {
    std::string audioEncoding = "LINEAR16";
    double speakingRate = 1;
    double pitch = 1;
    double volumeGainDb = 0;
    int sampleRateHertz = 0;
    VRK_RECORD(AudioConfig, (), audioEncoding, speakingRate, pitch, volumeGainDb, sampleRateHertz)
};

struct SynthesisOrder {
    std::map<std::string, std::string> input;
    VoiceSelection voice;
    AudioConfig audioConfig;
    VRK_RECORD(SynthesisOrder, (), input, voice, audioConfig)
};

// A reply without voices gives an empty list, not a failure.
std::vector<Voice> ReadVoices(const Value& reply) {
    return Decode<std::optional<std::vector<Voice>>>(reply["voices"]).value_or(std::vector<Voice>{});
}

// The sound comes as base64 text inside the JSON, so it is decoded twice: to bytes, then to a
// clip.
std::shared_ptr<AudioClip> ReadClip(const Value& reply) {
    return AudioClip::Decode(FromBase64(Decode<std::string>(reply["audioContent"])));
}

// Without a response there is no status to name, so the request's own message is used; with one, a
// 403 gives "status 403".
std::string WhyFailed(const HttpRequest& request) {
    const HttpResponse* response = request.Response();
    return response ? fmt::format("status {}", response->status) : request.ErrorMessage();
}

} // namespace

SpeechClient::Request SpeechClient::GetVoices(const std::string& language, Callback<const std::vector<Voice>&> done,
                                              OnFailure failed) {
    const Request request = Create(HttpMethod::Get, "voices");
    request->url = request->url.With("languageCode", language);
    return Send(request, ReadVoices, std::move(done), std::move(failed));
}

SpeechClient::Request SpeechClient::Synthesize(const Utterance& utterance, const Voice& voice,
                                               Callback<std::shared_ptr<AudioClip>> done, OnFailure failed) {
    const Request request = Create(HttpMethod::Post, "text:synthesize");
    request->headers.push_back({"Content-Type", "application/json"});
    // The voice must have a language code, since at(0) throws without one. The clamp keeps the
    // rate within what an int can hold before the cast: 24000.0 becomes 24000, and a negative rate
    // becomes 0.
    request->body = ToJson(Encode(SynthesisOrder{
        .input = {{utterance.isSsml ? "ssml" : "text", utterance.text}},
        .voice = {voice.languageCodes.at(0), voice.name, voice.ssmlGender},
        .audioConfig = {.speakingRate = utterance.speakingRate,
                        .sampleRateHertz = static_cast<int>(std::clamp(voice.naturalSampleRateHertz, 0.0, 1e6))},
    }));
    return Send(request, ReadClip, std::move(done), std::move(failed));
}

SpeechClient::Request SpeechClient::Create(HttpMethod method, std::string_view operation) const {
    const Request request =
        _http.Create(method, Url(fmt::format("{}/v1/{}", _settings.Url, operation)).With("key", _settings.Key));
    request->timeouts = Timeouts;
    return request;
}

template <class Read, class Done>
SpeechClient::Request SpeechClient::Send(Request request, Read read, Done done, OnFailure failed) {
    request->OnFinished = {this, [=](HttpRequest& ended) {
                               if (ended.GetState() == HttpRequest::State::Aborted) return;
                               if (!ended.IsSuccess()) return failed("Speech request failed | " + WhyFailed(ended));

                               const auto readReply = [&] { return read(ParseJson(ended.Response()->body)); };
                               Outcome<decltype(readReply())> reply;
                               // Only the reading is guarded: what it throws becomes a failure,
                               // while an exception from the done callback is not taken for an
                               // unreadable reply.
                               reply.Capture(readReply);
                               reply ? done(reply.Take()) : failed("Speech reply could not be read");
                           }};
    request->Send();
    return request;
}

} // namespace VRK::Services
