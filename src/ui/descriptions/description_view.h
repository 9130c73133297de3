#pragma once

#include "content/popups/notifier.h"
#include "core/screens/view_base.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/routine.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/text/input_field.h"
#include "ui/descriptions/description_sources.h"

namespace VRK::Views {

/// The floating window that shows the description of an asset or of one of its labels, and reads it aloud: from a
/// recording or, in English, through the synthesizer.
class DescriptionView final : public ViewBase {
public:
    using Factory = ViewFactory<DescriptionView>;

    void Inject(Services::Notifier& notifier) { _notifier = &notifier; }
    void InitUiComponents() override;

    /// What it is known by among the open windows.
    const std::string& WindowKey() const;
    /// The culture of the text, in which the tooltips are shown too, and the address of its recording if it has one.
    void SetLanguage(std::string cultureCode, std::string audioFileUrl);

    void SetTitle(const std::string& title) { _title->SetText(title); }
    void SetDescription(const std::string& text) { ShowTexts(text, ""); }
    /// Takes the description's place.
    void SetNoTranslationText(const std::string& text) { ShowTexts("", text); }
    /// Divides the sizes that the title and the text have now, to whole sizes, so that steps chosen one after another
    /// come back to the sizes they had. A divisor of 1, or none yet (0), changes nothing.
    void SetFontSize(float divisor);
    /// Fits the window to its text, up to a height beyond which that scrolls.
    void ResizeView();
    /// Moves it over the second of two compared models.
    void RepositionView();
    void SetViewOnTop() { Object().SetAsLastSibling(); }

    /// As a click on the play toggle would.
    void PlaySound(bool isOn) { _playToggle->SetOn(isOn); }
    /// The next play loads the sound anew.
    void ClearAudioSource() { _audio->SetClip(nullptr); }
    void OnCloseClick();

    Models::DescriptionSubject Subject;

private:
    void ShowTexts(const std::string& description, const std::string& noTranslation);
    bool CanPlay() const;

    void OnPlayClick(bool isOn);
    Routine PlayRecording();
    Routine PlaySpeech();
    /// Gives up the wait for a sound, if there is one.
    void StopLoading();

    const Services::Notifier* _notifier = nullptr;
    std::string _cultureCode;
    std::string _audioFileUrl;

    Ref<Label> _title;
    Ref<InputField> _text;
    Ref<Label> _noTranslation;
    Ref<Toggle> _playToggle;
    Ref<AudioSource> _audio;
    RoutineHandle _loading; ///< Runs while the overlay is up.

    VRK_COMPONENT(DescriptionView, ViewBase, SetViewOnTop)
};

} // namespace VRK::Views
