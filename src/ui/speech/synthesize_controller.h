#pragma once

#include "content/fwd.h"
#include "platform/audio/audio_source.h"
#include "platform/di/signal_bus.h"
#include "platform/scene/routine.h"
#include "ui/speech/speech_client.h"

namespace VRK::Services {

/// Everything that the application says goes through here. Texts that are asked for together are spoken as one, and a
/// later text cuts an earlier one off. Its object also carries its own audio source.
class SynthesizeController final : public Component {
public:
    /// That of the main scene.
    static Ref<SynthesizeController> Instance();

    void Inject(SignalBus& signals, Models::LocalizationModel& localization, SpeechClient& client, Notifier& notifier);

    /// Without a source it uses its own, and pauses the descriptions. No language means the chosen one. Texts that join
    /// others take the language and the rate of the first.
    void Synthesize(const std::string& content, const Ref<AudioSource>& externalAudioSource = {},
                    const std::string& languageCode = {}, double speakingRate = 1, bool ssmlToggle = false);
    /// Also drops what has yet to be spoken.
    void StopPlaying();
    /// Loads the voices of a culture, or of the chosen one, and picks one of them.
    void GetVoices(const std::string& languageCode = {});

    /// Whether a text is on its way to that source. Once this is false, it has begun to play or never will.
    bool IsPreparingFor(const Ref<AudioSource>& source) const;

    Event<> StartLoadingEvent;
    Event<> StartPlayingEvent;
    /// It has ended, or was stopped or paused.
    Event<> StopPlayingEvent;
    /// A text could not be spoken. The next one starts afresh.
    Event<> FailedEvent;

private:
    void OnCreated() override;
    /// The language that speaks for a culture; none when the service has none.
    std::optional<std::string> SpeechLanguage(std::string cultureCode) const;
    void ChooseVoice(const std::vector<Voice>& voices);

    Routine Collect(std::string languageCode);
    void Send();
    void Play(std::shared_ptr<AudioClip> clip);
    void Fail(const std::string& reason);

    SignalBus* _signals = nullptr;
    const Models::LocalizationModel* _localization = nullptr;
    SpeechClient* _client = nullptr;
    const Notifier* _notifier = nullptr;

    std::optional<Voice> _voice;
    std::string _voicesLanguage; ///< That of the last request for voices.
    SpeechClient::Request _voicesRequest;

    Utterance _pending;
    bool _isCollecting = false;
    SpeechClient::Request _synthesis;
    Ref<AudioSource> _currentAudioSource;
    RoutineHandle _playbackWatch;

    VRK_COMPONENT(SynthesizeController, Component)
};

} // namespace VRK::Services
