/*
 * Collects texts, has the speech service turn them into sound and plays the result. Synthesize
 * appends to the pending utterance and starts a Collect routine if none is running; that waits for
 * a voice and for the end of the frame, then Send passes the utterance to the client, whose answer
 * reaches Play or Fail. Instance gives the object only once OnCreated has run, and Synthesize
 * needs what Inject sets.
 */
#include "ui/speech/synthesize_controller.h"

#include "content/localization/localization_model.h"
#include "content/popups/notifier.h"
#include "core/constants/localization_constants.h"
#include "core/services/preferences_extension.h"
#include "core/signals/description_signals.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "ui/speech/text_to_speech_constants.h"

namespace VRK::Services {

VRK_REGISTER_COMPONENT(SynthesizeController);

namespace {

struct LiveSynthesizer {
    Ref<SynthesizeController> instance;
};

bool IsUnderWay(const SpeechClient::Request& request) {
    return request && request->GetState() == HttpRequest::State::Running;
}

void Abort(const SpeechClient::Request& request) {
    if (request) request->Abort();
}

} // namespace

Ref<SynthesizeController> SynthesizeController::Instance() {
    return Service<LiveSynthesizer>().instance;
}

void SynthesizeController::Inject(SignalBus& signals, Models::LocalizationModel& localization, SpeechClient& client,
                                  Notifier& notifier) {
    _signals = &signals;
    _localization = &localization;
    _client = &client;
    _notifier = &notifier;
    localization.OnLanguageChanged.Add(this, [this] { GetVoices(); });
}

void SynthesizeController::OnCreated() {
    Service<LiveSynthesizer>().instance = this;
}

void SynthesizeController::Synthesize(const std::string& content, const Ref<AudioSource>& externalAudioSource,
                                      const std::string& languageCode, double speakingRate, bool ssmlToggle) {
    const Ref<AudioSource> ownSource = Object().Get<AudioSource>();
    const Ref<AudioSource> source = externalAudioSource ? externalAudioSource : ownSource;
    if (source != _currentAudioSource) {
        // What was meant for the other source must not come out of this one, nor go on beside it.
        Abort(_synthesis);
        ownSource->Stop();
        _currentAudioSource = source;
    }
    if (!externalAudioSource) _signals->Fire(PauseAllDescriptionsAudioCommandSignal{});

    // Texts that arrive during one collection are spoken as one: "A" and then "B" become "A.", a
    // line break and "B".
    _pending.text += _pending.text.empty() ? content : ".\n" + content;
    _pending.isSsml = ssmlToggle;
    // Only the call that starts a collection sets its rate and language; later ones add text, and
    // the last one's SSML flag holds for the whole.
    if (std::exchange(_isCollecting, true)) return;
    _pending.speakingRate = speakingRate;
    StartRoutine(this, Collect(languageCode));
}

void SynthesizeController::StopPlaying() {
    // A Collect that is waiting goes on, but Send finds the text empty and sends nothing, unless
    // more has been added by then.
    _pending.text.clear();
    Abort(_synthesis);
    if (_currentAudioSource) _currentAudioSource->Stop();
}

void SynthesizeController::GetVoices(const std::string& languageCode) {
    const std::optional<std::string> language = SpeechLanguage(languageCode);
    // A request for the same language is left to finish; one for another is aborted, so the list
    // that reaches ChooseVoice belongs to _voicesLanguage.
    if (!language || (IsUnderWay(_voicesRequest) && *language == _voicesLanguage)) return;
    Abort(_voicesRequest);
    _voicesLanguage = *language;
    _voicesRequest = _client->GetVoices(*language, {this, &SynthesizeController::ChooseVoice},
                                        {this, [this](const std::string& reason) { _notifier->Report(reason); }});
}

bool SynthesizeController::IsPreparingFor(const Ref<AudioSource>& source) const {
    return source && source == _currentAudioSource && (_isCollecting || IsUnderWay(_synthesis));
}

std::optional<std::string> SynthesizeController::SpeechLanguage(std::string cultureCode) const {
    if (cultureCode.empty()) cultureCode = PreferencesExtension::GetString(LocalizationConstants::ChosenLanguage);
    if (cultureCode.empty()) cultureCode = _localization->FallbackCultureCode;
    // Nynorsk is read by a Bokmål voice. The change comes before the list is checked, so nn-NO
    // itself need not be listed.
    if (cultureCode == "nn-NO") cultureCode = "nb-NO";
    if (std::ranges::count(TextToSpeechConstants::Languages, cultureCode) == 0) return {};
    return cultureCode;
}

void SynthesizeController::ChooseVoice(const std::vector<Voice>& voices) {
    const std::string_view preferred = TextToSpeechConstants::FavoriteVoice(_voicesLanguage);
    const auto found =
        std::ranges::find_if(voices, [&](const Voice& voice) { return Contains(voice.name, preferred); });
    _voice = found == voices.end() ? std::nullopt : std::optional(*found);
}

Routine SynthesizeController::Collect(std::string languageCode) {
    StartLoadingEvent.FireGuarded();
    const std::optional<std::string> language = SpeechLanguage(languageCode);
    const auto hasVoice = [&] { return language && _voice && _voice->Speaks(*language); };

    while (IsUnderWay(_voicesRequest) && _voicesLanguage != language) co_await NextFrame{};
    // GetVoices does nothing for an unsupported language or for a list already on its way: the
    // next wait then ends at once, or joins the running request.
    if (!hasVoice()) GetVoices(languageCode);
    while (IsUnderWay(_voicesRequest)) co_await NextFrame{};
    // Waiting out the frame lets further calls in it add their text, even if the voice was there
    // from the start.
    co_await EndOfFrame{};

    _isCollecting = false;
    if (hasVoice()) co_return Send();
    _pending = {};
    FailedEvent.Fire();
}

void SynthesizeController::Send() {
    const Utterance utterance = std::exchange(_pending, {});
    if (Trim(utterance.text).empty()) return;
    // A new utterance replaces the one being made; an aborted request calls neither Play nor Fail.
    Abort(_synthesis);
    _synthesis = _client->Synthesize(utterance, *_voice, {this, &SynthesizeController::Play},
                                     {this, &SynthesizeController::Fail});
}

void SynthesizeController::Play(std::shared_ptr<AudioClip> clip) {
    const Ref<AudioSource> source = _currentAudioSource;
    if (!source) return;
    source->SetClip(std::move(clip));
    source->Play();

    // An old watch on the same source would see the new clip playing, and fire StopPlayingEvent a
    // second time at its end.
    _playbackWatch.Stop();
    // Set after Play, since a source that is not yet playing would meet the condition at once. A
    // source that is gone also ends the watch.
    _playbackWatch =
        Defer(this, Until([source] { return !source || !source->IsPlaying(); }), [this] { StopPlayingEvent.Fire(); });
    StartPlayingEvent.Fire();
}

void SynthesizeController::Fail(const std::string& reason) {
    _notifier->Report(reason);
    FailedEvent.Fire();
}

} // namespace VRK::Services
