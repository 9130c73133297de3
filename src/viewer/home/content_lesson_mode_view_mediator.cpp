/*
 * Runs an asset's lesson over the home panel: it walks through the steps that LessonOf built,
 * shows the part or the whole model for each, and plays a recording or synthesized speech.
 * Initialize wires the buttons, InteractiveMode resets the run and selects the first step, and
 * SelectPart clears the last step's media before LoadMedia asks for the new. Replies arrive in
 * callbacks that compare their serial with the current one, so late ones change nothing on show.
 * Play and Tick share the flags that tell speech still being prepared from sound that has ended.
 */
#include "viewer/home/content_lesson_mode_view_mediator.h"

#include "core/signals/description_signals.h"
#include "ui/speech/synthesize_controller.h"
#include "viewer/camera/smooth_orbit_cam_viewport_input.h"
#include "viewer/compare/viewport_rect_presets.h"
#include "viewer/highlighting/object_highlighter.h"

namespace VRK::Views {

namespace {

using namespace LocalizationConstants;

// The culture whose descriptions can be read by speech; in any other, a step needs a recording to
// be playable.
constexpr char SpokenCulture[] = "en-US";
/// What the step's text leaves of the screen.
constexpr Rect PartViewport{0, 0, 0.64f, 1};

} // namespace

void ContentLessonModeViewMediator::Initialize() {
    // Steps and captions depend on the current asset and culture, so both are derived again
    // whenever a module is initialized or the home screen event fires.
    const auto rebuild = [this] {
        UpdateModelParts();
        UpdateLocalization();
    };
    InitializeModuleAction().Add(this, [rebuild](int) { rebuild(); });
    ShowContentHomeScreenAction().Add(this, [rebuild](bool) { rebuild(); });
    if (const auto synthesizer = Services::SynthesizeController::Instance()) {
        // It speaks for others too.
        synthesizer->StartPlayingEvent.Add(this, [this] {
            // Without this check, speech started elsewhere would hide the overlay and mark this
            // step's speech as loaded.
            if (!_isInitPlaying) return;
            _viewer.notifier.HideOverlay();
            // From here on, Play resumes the source after a pause instead of asking for the speech
            // again.
            _isPlayTextAudioLoaded = true;
        });
    }

    const ContentHomeLectureModeView& lecture = Lecture();
    HomeView().lessonButton->Clicked.Add(this, [this] { InteractiveMode(true); });
    lecture.homeButton->Clicked.Add(this, [this] { InteractiveMode(false); });
    lecture.nextButton->Clicked.Add(this, &ContentLessonModeViewMediator::SelectNextPart);
    lecture.previousButton->Clicked.Add(this, &ContentLessonModeViewMediator::SelectPrevPart);
    lecture.playButton->Clicked.Add(this, [this] { Play(true); });
    lecture.pauseButton->Clicked.Add(this, [this] { Play(false); });
}

void ContentLessonModeViewMediator::UpdateModelParts() {
    // Replaces the whole list but leaves _currentPart as it is; InteractiveMode sets that index
    // back.
    _lesson = LessonOf(_viewer.content, _viewer.view.mainAssetID, _viewer.texts.Culture(),
                       _viewer.localization.FallbackCultureCode);
    HomeView().lessonButton->Object().SetActive(_lesson.isOffered);
}

void ContentLessonModeViewMediator::UpdateLocalization() const {
    const ContentHomeLectureModeView& lecture = Lecture();
    const std::pair<Ref<Button>, const char*> buttons[] = {
        {lecture.previousButton, Content3DModelPreviousKey},
        {lecture.nextButton, Content3DModelNextKey},
        {lecture.playButton, PlayKey},
        {lecture.pauseButton, PauseKey},
        {lecture.homeButton, Content3DModelHomeKey},
    };
    for (const auto& [button, key] : buttons) CaptionOf(button->Object())->SetText(GetCurrentSystemTranslations(key));
}

void ContentLessonModeViewMediator::InteractiveMode(bool isOn) {
    HomeView().homePanel->SetActive(!isOn);
    // It also shades the stage, which the step's view must not be.
    HomeView().rayCastBlock->SetEnabled(!isOn);

    Lecture().SetActive(isOn);
    _isInitPlaying = false;
    // One before the first step, so that SelectNextPart below lands on index 0.
    _currentPart = -1;
    // The first reply that brings something to play uses this up, so sound starts by itself at
    // most once in a run.
    _isPlayFirstTime = true;
    Play(false);
    // Has to come before SelectNextPart, since SelectPart draws into the view that is created
    // here.
    ChangeCameraView(isOn);
    if (isOn) SelectNextPart();
}

void ContentLessonModeViewMediator::ChangeCameraView(bool isOn) {
    const ContentViewPC& screen = _mainView.ContentView();
    // The overview in the corner turns by itself, and only from there; at home the camera rests.
    _home.KeepCameraAwake();
    SmoothOrbitCamViewportInput::Confine(*screen.smoothOrbitCam, isOn);
    screen.smoothOrbitCam->interactable = isOn;

    if (!isOn) {
        // The callback takes its own reference before the exchange below empties _multiView, so
        // the step's view stays until the main camera fills the screen again.
        _transition = TweenViewport(screen.model3DCamera, ViewportRectPresets::FullScreen)
                          .OnComplete(this, [this, left = _multiView] {
                              if (left) left->Object().Destroy();
                              if (_leavingView == left) _leavingView = nullptr;
                          });
        // Kept so that entering again before the tween ends can find this view and destroy it.
        _leavingView = std::exchange(_multiView, nullptr);
        return;
    }

    // A run that was left a moment ago has not been destroyed by its tween, which this one ends.
    if (_leavingView) std::exchange(_leavingView, nullptr)->Object().DestroyImmediately();
    _transition = TweenViewport(screen.model3DCamera, ViewportRectPresets::TopLeft);
    // The new view takes the layer just above the home view's, which a view still being left would
    // share; hence the immediate destruction above.
    _multiView = _multiViews.Create(HomeView().Object().Layer() + 1, MultiViewType::Multipart);
    SetupPartView();
}

void ContentLessonModeViewMediator::SetupPartView() const {
    RenderView& block = *_multiView->MultipartView;
    block.RenderCamera->SetViewport(PartViewport);
    // The lesson is left by its home button, which also restores the home panel and the main
    // camera, so this view's own close control is hidden.
    block.CloseScreen->Object().Parent()->SetActive(false);
    if (const auto& picture = _mainView.ContentView().backdrop->GetPicture()) block.GetBackdrop().SetPicture(picture);

    const std::string culture = _viewer.texts.Culture();
    _viewer.view.SetLanguageOnLayer(block.GetRenderLayerIndex(), culture, false);
    _viewer.texts.TranslateTooltips(block.Object(), block.GetRenderLayerIndex(), culture);
    block.ResetButton->Clicked.Add(
        this, [this, camera = block.SmoothOrbitCam] { CameraResetBase(camera, _viewer.view.mainAssetID, true); });
}

void ContentLessonModeViewMediator::SelectNextPart() {
    if (_currentPart + 1 < static_cast<int>(_lesson.steps.size())) {
        ++_currentPart;
        SelectPart();
    }
    UpdateButtons();
}

void ContentLessonModeViewMediator::SelectPrevPart() {
    if (_currentPart > 0) {
        --_currentPart;
        SelectPart();
    }
    UpdateButtons();
}

// With three steps, index 0 enables next alone, index 1 both, and index 2 previous alone. An empty
// lesson stays at -1, which disables both.
void ContentLessonModeViewMediator::UpdateButtons() const {
    const ContentHomeLectureModeView& lecture = Lecture();
    lecture.nextButton->SetInteractable(_currentPart + 1 < static_cast<int>(_lesson.steps.size()));
    lecture.previousButton->SetInteractable(_currentPart > 0);
}

void ContentLessonModeViewMediator::SelectPart() {
    const LessonStep& step = _lesson.steps.at(_currentPart);
    const ModelStage& stage = _mainView.Stage();
    // Stays null for the asset's own step, which has no label and so shows the whole model.
    const ModelStage::Part* part = step.label ? stage.FindPart(_viewer.texts.PartNameOf(*step.label)) : nullptr;
    if (part && part->highlighter) {
        _multiView->ShowPart(part->highlighter->Object(), stage.Container()->Rotation());
    } else {
        // The whole model stands for a label whose part it lacks.
        _multiView->ShowModel(*stage.Model(), stage.Container()->Rotation());
    }
    CameraResetBase(_multiView->MultipartView->SmoothOrbitCam, _viewer.view.mainAssetID, true);

    Lecture().labelName->SetText(step.title);
    Lecture().description->SetText("");
    // Play takes a text as something to synthesize, so one left from the step before could be
    // spoken in place of this step's recording.
    _playText.clear();
    // If the last step was still sounding, Tick notices the silence and brings back the play
    // button.
    Source().Stop();
    Source().SetClip(nullptr);
    LoadMedia(step);
}

void ContentLessonModeViewMediator::LoadMedia(const LessonStep& step) {
    // Makes earlier requests stale: once the serial goes from 4 to 5, a reply that captured 4 is
    // still counted by OnReply but sets neither text nor clip.
    const int serial = ++_stepSerial;
    const bool isSpoken = _viewer.localization.CurrentLanguageCultureCode() == SpokenCulture;
    const bool isPlayable = isSpoken || !step.audioUrl.empty();
    Lecture().playButton->SetInteractable(isPlayable);
    Lecture().pauseButton->SetInteractable(isPlayable);
    // A step that cannot be played gives up the automatic start, so that a later one does not
    // begin to sound unasked.
    if (!isPlayable) _isPlayFirstTime = false;

    const auto ask = [this](auto request) {
        // A Cancel leaves the step as far as it has come, and what comes for it later unused.
        if (_awaitedReplies++ == 0) {
            _viewer.notifier.ShowOverlayText(GetCurrentSystemTranslations(LoadingKey),
                                             {this, [this] { ++_stepSerial; }});
        }
        _viewer.signals.Fire(std::move(request));
    };
    if (!step.audioUrl.empty()) {
        ask(GetAudioFileCommandSignal{.AudioFileUrl = step.audioUrl,
                                      .Callback = {this, [this, serial](std::shared_ptr<AudioClip> clip) {
                                                       // Comes before the serial check because the overlay
                                                       // waits for stale replies too; returning first would
                                                       // leave it up.
                                                       OnReply();
                                                       if (serial != _stepSerial) return;
                                                       Source().SetClip(std::move(clip));
                                                       if (std::exchange(_isPlayFirstTime, false)) Play(true);
                                                   }}});
    }
    if (!step.descriptionUrl.empty()) {
        // A recording takes precedence over speech: where both are possible, the text is shown but
        // not read.
        const bool isRead = step.audioUrl.empty() && isSpoken;
        ask(GetLabelDescriptionCommandSignal{.LabelDescriptionUrl = step.descriptionUrl,
                                             .Callback = {this, [this, serial, isRead](const std::string& text) {
                                                              OnReply();
                                                              if (serial != _stepSerial) return;
                                                              Lecture().description->SetText(text);
                                                              if (!isRead) return;
                                                              _playText = text;
                                                              // This text has no speech yet, so the next Play must
                                                              // request it rather than resume the source.
                                                              _isPlayTextAudioLoaded = false;
                                                              if (std::exchange(_isPlayFirstTime, false)) Play(true);
                                                          }}});
    }
}

void ContentLessonModeViewMediator::OnReply() {
    if (--_awaitedReplies == 0) _viewer.notifier.HideOverlay();
}

void ContentLessonModeViewMediator::Play(bool isOn) {
    const ContentHomeLectureModeView& lecture = Lecture();
    lecture.playButton->Object().SetActive(!isOn);
    // Tick takes this button's own active state as the sign that something should be sounding.
    lecture.pauseButton->Object().SetActive(isOn);
    if (!isOn) return Source().Pause();

    if (_playText.empty() || _isPlayTextAudioLoaded) return Source().Play();
    Source().Stop();
    // Set before the signal is fired, as a start event that came during the call would otherwise
    // be ignored.
    _isInitPlaying = true;
    _viewer.signals.Fire(LoadAndPlayDescriptionCommandSignal{.AudioSource = HomeView().audioSource,
                                                             .CultureCode = _viewer.texts.Culture(),
                                                             .Description = _playText,
                                                             .IsShowPopupOverlay = true});
}

void ContentLessonModeViewMediator::Tick() {
    // The view is tested first because Lecture() dereferences it.
    if (!_viewer.view.contentHomeView || !Lecture().IsActive() || !Lecture().pauseButton->Object().IsActiveSelf())
        return;
    if (Source().IsPlaying()) {
        // Preparation is over once there is sound, so the next silence counts as the end.
        _isInitPlaying = false;
        return;
    }
    if (_isInitPlaying) {
        // Speech that never began to play has failed, or had nothing to say; either way its wait is over.
        const auto synthesizer = Services::SynthesizeController::Instance();
        if (synthesizer && synthesizer->IsPreparingFor(HomeView().audioSource)) return;
        _isInitPlaying = false;
        _viewer.notifier.HideOverlay();
    }
    // After finished speech the loaded flag is still set, so the play button starts the source
    // again; after failed speech it is not, so the button asks for the speech anew.
    Play(false);
}

} // namespace VRK::Views
