/*
 * Runs one description window: its texts, its size and its sound. The play toggle drives the
 * sound, whether a user or PlaySound switches it, and a sound not yet loaded is fetched or
 * synthesized by a routine that waits under the overlay. That routine's handle is the shared
 * state: playing, pausing and closing first stop it, so at most one wait runs per window. Subject
 * and language have to be set before the sound is started.
 */
#include "ui/descriptions/description_view.h"

#include <cmath>

#include "content/popups/failure_keys.h"
#include "core/signals/description_signals.h"
#include "core/signals/popup_signals.h"
#include "platform/scene/component_type.h"
#include "platform/scene/time.h"
#include "platform/ui/layout/layout_element.h"
#include "ui/descriptions/floating_window.h"
#include "ui/descriptions/opened_descriptions.h"
#include "ui/speech/synthesize_controller.h"
#include "ui/tooltips/tooltip_events.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(DescriptionView);

namespace {

constexpr float MultimodelViewPosition = 1040;
// In seconds, counted from when the speech is found playing.
constexpr float DelayBeforeHideLoading = 0.3f;
constexpr double RecordingPatience = 30; ///< In seconds.
// Compared as a whole, so "en-GB" without a recording cannot be played.
constexpr std::string_view SynthesizedCulture = "en-US";

} // namespace

void DescriptionView::InitUiComponents() {
    _title = Object().Get<Label>("TopPanel/Title");
    _text = Object().Get<InputField>("ContentPanel/InputField");
    _noTranslation = Object().Get<Label>("ContentPanel/InputField/NoTranslationText");
    _playToggle = Object().Get<Toggle>("TopPanel/Buttons/PlayToggle");
    _audio = Object().Get<AudioSource>();

    Signals().Subscribe<CloseDescriptionViewSignal>(this, &DescriptionView::OnCloseClick);
    Object().Get<Button>("TopPanel/Buttons/Close")->Clicked.Add(this, &DescriptionView::OnCloseClick);
    // PlaySound ends up in this handler too; SetOnSilently is used where it must not run.
    _playToggle->ValueChanged.Add(this, &DescriptionView::OnPlayClick);
    _audio->Ended.Add(this, [this] { PlaySound(false); });
    // The status is the reverse of busy: a drag that starts sends false, and its end sends true.
    Object().Get<FloatingWindow>()->BusyChanged.Add(
        this, [this](bool isBusy) { Signals().Fire(OnDescriptionBlockModelMovementsViewSignal{.Status = !isBusy}); });
}

const std::string& DescriptionView::WindowKey() const {
    return Models::OpenedDescriptions::KeyOf(Subject.AssetId, Subject.LabelId);
}

void DescriptionView::SetLanguage(std::string cultureCode, std::string audioFileUrl) {
    _cultureCode = std::move(cultureCode);
    _audioFileUrl = std::move(audioFileUrl);
    _playToggle->Object().SetActive(CanPlay());
    // Inactive children are included so that tooltips hidden at the moment are translated as well.
    for (const auto& tooltip : Object().FindAllInChildren<TooltipEvents>(Inactive::Include)) {
        tooltip->Translate(_cultureCode);
    }
}

void DescriptionView::SetFontSize(float divisor) {
    if (divisor <= 0 || divisor == 1) return;
    for (const Ref<Label>& label : {_title, _text->TextLabel(), _noTranslation}) {
        // Rounding absorbs the fractions: 25 / 1.2 = 20.83 becomes 21, and the step back, 21 /
        // 0.833 = 25.2, becomes 25 again.
        label->SetFontSize(std::nearbyint(label->FontSize() / divisor));
    }
}

void DescriptionView::ResizeView() {
    RectTransform& rect = *Object().Get<RectTransform>();
    rect.LayOutNow(); // The text's height depends on its width.
    // ShowTexts leaves one of the two labels blank, so the height is taken from the one with text.
    const Ref<Label> shown = _text->Text().empty() ? _noTranslation : _text->TextLabel();
    _text->Object().Get<LayoutElement>()->SetPreferredHeight(std::ceil(shown->PreferredHeight()) + 1);
    // Applies the new height, which the clamping below has to measure.
    rect.LayOutNow();
    Object().Get<FloatingWindow>()->ClampToWindow();
}

void DescriptionView::RepositionView() {
    RectTransform& rect = *Object().Get<RectTransform>();
    rect.SetAnchoredPosition({MultimodelViewPosition, rect.AnchoredPosition().y});
}

void DescriptionView::OnCloseClick() {
    // A window that is already closed ignores further calls, so the closing signal is not sent
    // twice.
    if (!Object().IsActiveSelf()) return;
    StopLoading();
    Object().SetActive(false);
    Object().Destroy();
    Signals().Fire(OnDescriptionCloseClickViewSignal{.AssetId = Subject.AssetId, .LabelId = Subject.LabelId});
}

void DescriptionView::ShowTexts(const std::string& description, const std::string& noTranslation) {
    _text->SetText(description);
    _noTranslation->SetText(noTranslation);
    ResizeView();
}

bool DescriptionView::CanPlay() const {
    return !_audioFileUrl.empty() || _cultureCode == SynthesizedCulture;
}

void DescriptionView::OnPlayClick(bool isOn) {
    StopLoading();
    if (!isOn) {
        _audio->Pause();
    } else if (_audio->Clip()) {
        // Carries this window's key so that the others can be told apart from it and paused before
        // it starts.
        Signals().Fire(PauseAllExceptActiveDescriptionViewSignal{.Id = WindowKey()});
        _audio->Play();
    } else if (CanPlay()) {
        _loading = StartRoutine(this, _audioFileUrl.empty() ? PlaySpeech() : PlayRecording());
    } else {
        // A normal switch would call this method again with false.
        _playToggle->SetOnSilently(false);
    }
}

Routine DescriptionView::PlayRecording() {
    Signals().Fire(PopupOverlaySignal{
        .Active = true, .CultureCode = _cultureCode, .LocalizationKey = LocalizationConstants::LoadingKey});

    Owner request; // Ends with the routine, so that a late reply is dropped.
    // The optional tells "no reply yet" from a reply that holds a null clip, so a failed download
    // ends the wait at once.
    std::optional<std::shared_ptr<AudioClip>> reply;
    Signals().Fire(GetAudioFileCommandSignal{
        .AudioFileUrl = _audioFileUrl,
        .Callback = {&request, [&reply](std::shared_ptr<AudioClip> clip) { reply = std::move(clip); }},
    });
    for (const double end = Time::RealNow() + RecordingPatience; !reply && Time::RealNow() < end;) co_await NextFrame{};

    _notifier->HideOverlay();
    // A timeout and a null reply both come out as no clip here, and the IsPlaying check below
    // handles them alike.
    _audio->SetClip(reply.value_or(nullptr));
    _audio->Play();
    if (_audio->IsPlaying()) co_return;
    // Switched silently because OnPlayClick would call StopLoading, which stops this very routine
    // before the message is shown.
    _playToggle->SetOnSilently(false);
    _notifier->ShowMessage(FailureKeys::Speech);
}

Routine DescriptionView::PlaySpeech() {
    Signals().Fire(LoadAndPlayDescriptionViewSignal{
        .Id = WindowKey(),
        .AudioSource = _audio,
        .CultureCode = _cultureCode,
        .Description = _text->Text().empty() ? _noTranslation->Text() : _text->Text(),
    });
    while (Services::SynthesizeController::Instance()->IsPreparingFor(_audio)) co_await NextFrame{};

    // The command that showed the overlay takes it down after a failure.
    if (!_audio->IsPlaying()) co_return _playToggle->SetOnSilently(false);
    // The routine still counts as running during this delay, so switching off or closing meanwhile
    // also hides the overlay.
    co_await Seconds{DelayBeforeHideLoading};
    _notifier->HideOverlay();
}

void DescriptionView::StopLoading() {
    // Without a wait of its own, the window leaves the overlay alone, as someone else may have put
    // it up.
    if (!_loading.IsRunning()) return;
    _loading.Stop();
    const Ref synthesizer = Services::SynthesizeController::Instance();
    // The synthesizer is shared, so it is stopped only while it prepares this window's sound.
    if (synthesizer->IsPreparingFor(_audio)) synthesizer->StopPlaying();
    _notifier->HideOverlay();
}

} // namespace VRK::Views
