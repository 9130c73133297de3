/*
 * Lists voices and turns text into speech. A synthesis request is read from its JSON body into an
 * Order, checked against the known voices and the one encoding, then spoken and returned as Base64
 * inside JSON. Both routes compare the request's key before their handler runs, and neither needs
 * a signed-in user.
 */
#include "server/media/speech.h"

#include <algorithm>

#include "platform/base/base64.h"
#include "server/paths.h"
#include "server/routes/site.h"

// Version 1 of the cloud speech service's protocol, as far as the client speaks it.
namespace VRK::Serving {

namespace {

struct Voice {
    // Must not be empty, as the first code is read without a check.
    std::vector<std::string> languageCodes;
    std::string name;
    std::string ssmlGender = "MALE";
    int naturalSampleRateHertz = SpeechSampleRate;

    VRK_RECORD(Voice, (), languageCodes, name, ssmlGender, naturalSampleRateHertz)
};

// Only the codes and the name are given, so gender and sample rate keep their defaults.
const std::vector<Voice> Voices = {{{"en-US"}, "en-US-Wavenet-A"}, {{"nb-NO"}, "nb-no-Wavenet-E"}};

Reply ListVoices(const Request& request) {
    const std::string language = ToLowerAscii(request.Field("languageCode"));
    std::vector<Voice> voices;
    std::ranges::copy_if(Voices, std::back_inserter(voices), [&](const Voice& voice) {
        // A prefix is enough in any case of letters: "NB" finds "nb-NO". An empty language finds
        // every voice.
        return ToLowerAscii(voice.languageCodes[0]).starts_with(language);
    });
    return Json(std::map<std::string, std::vector<Voice>>{{"voices", voices}});
}

struct Order {
    std::string voice;
    std::string encoding;
    std::string text;
    double rate = 1;
};

/// Refuses a body that is not such an order as the protocol has.
Order ReadOrder(std::string_view body) {
    try {
        const Value order = ParseJson(body);
        // Plain text and SSML without its markup are joined, so later steps see one plain text. A
        // missing speaking rate means 1.
        return {.voice = Decode<std::string>(order["voice"]["name"]),
                .encoding = Decode<std::string>(order["audioConfig"]["audioEncoding"]),
                .text = Decode<std::string>(order["input"]["text"]) +
                        WithoutMarkup(Decode<std::string>(order["input"]["ssml"])),
                .rate = Decode<std::optional<double>>(order["audioConfig"]["speakingRate"]).value_or(1)};
    } catch (const Error& error) {
        // Turns a parsing or decoding error into a refusal that tells the client the cause.
        throw Refusal(Status::BadRequest, fmt::format("The order is not valid: {}", error.what()));
    }
}

Reply Synthesize(const Request& request) {
    const Order order = ReadOrder(request.body);
    // The name must match exactly, including its case, unlike the language in ListVoices.
    const auto voice = std::ranges::find(Voices, order.voice, &Voice::name);
    if (voice == Voices.end()) throw Refusal(Status::BadRequest, "There is no such voice");
    if (order.encoding != "LINEAR16") throw Refusal(Status::BadRequest, "The only encoding is LINEAR16");
    const std::string& text = order.text;
    // Checked after the markup is gone, so SSML that holds nothing but tags is refused too.
    if (Trim(text).empty()) throw Refusal(Status::BadRequest, "There is nothing to say");

    const double rate = order.rate;
    return Json(
        std::map<std::string, std::string>{{"audioContent", ToBase64(Speak(text, voice->languageCodes[0], rate))}});
}

} // namespace

void AddSpeechRoutes(Site& site, const std::string& key) {
    const auto withKey = [&](Router::Handler handler) {
        // The key and handler are captured by value because the returned function outlives this
        // call.
        return [key, handler = std::move(handler)](const Request& request) {
            if (request.Field("key") != key) throw Refusal(Status::Forbidden, "The key is not valid");
            return handler(request);
        };
    };
    // These handlers take only the request, so they go to the router directly and not through
    // Site::Get and its Bind.
    site.router.Get(ServerPaths::Voices, withKey(ListVoices));
    site.router.Post(ServerPaths::Synthesize, withKey(Synthesize));
}

} // namespace VRK::Serving
