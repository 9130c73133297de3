/*
 * Provides what the viewer's mediators share: events that can be reached without a mediator, the
 * closing of the viewer, and the wiring of the notes, recorder and return buttons. State is read
 * through the viewer context, mostly the main asset's id and whichever screen is present. Closing
 * is spread over frames: recording stops at once, the views close at the end of the frame, and a
 * follow-up runs one frame later. A screen must be stored in the view model before the recording
 * methods or DisposeModule are called.
 */
#include "viewer/mediator/content_view_mediator_base.h"

#include "core/services/async_processor_service.h"
#include "core/signals/note_signals.h"
#include "core/signals/tool_signals.h"
#include "platform/scene/runtime.h"
#include "viewer/screen/content_view_mobile.h"
#include "viewer/screen/content_view_pc.h"
#include "viewer/stage/model_placement.h"

namespace VRK::Views {

namespace {

// Kept as a service and not in a mediator, so that the static accessors can hand out the events
// while no mediator exists.
struct ViewerEvents {
    Event<int> initializeModule;
    Event<bool> initializeAR;
    Event<bool> showContentHomeScreen;
};

// The first wait ends with the current frame, in which DisposeModule closes the views, and the
// second with the next one. The action is taken by value because the coroutine goes on after its
// caller has returned.
Routine RunAfterNextFrame(std::function<void()> action) {
    co_await EndOfFrame{};
    co_await EndOfFrame{};
    action();
}

} // namespace

Event<int>& ContentViewMediatorBase::InitializeModuleAction() {
    return Service<ViewerEvents>().initializeModule;
}

Event<bool>& ContentViewMediatorBase::InitializeARAction() {
    return Service<ViewerEvents>().initializeAR;
}

Event<bool>& ContentViewMediatorBase::ShowContentHomeScreenAction() {
    return Service<ViewerEvents>().showContentHomeScreen;
}

void ContentViewMediatorBase::DisposeModule(std::function<void()> followUp) {
    // Must come before the deferred closing, as it reads the toggle of a screen that is still
    // open.
    StopRecording();
    Defer(this, EndOfFrame{}, [this] {
        _viewer.descriptions.CloseAllOpenedDescriptions();
        _viewer.container->CloseModule();
        CurrentScreen().CloseView();
        _viewer.history.ClearHistory();
    });
    // Runs on the application's processor, because this mediator may be gone by the time that the
    // follow-up is due.
    if (followUp) Services::AsyncProcessorService::Instance()->Start(RunAfterNextFrame(std::move(followUp)));
}

bool ContentViewMediatorBase::IsAsset360Model(int assetId) const {
    const auto asset = _viewer.content.GetAssetById(assetId);
    // An id that the catalogue lacks counts as an ordinary model.
    return asset && ModelPlacement::Is360Model(*asset);
}

void ContentViewMediatorBase::CameraResetBase(const Ref<SmoothOrbitCam>& orbitCam, int assetId, bool autoZoom) const {
    ModelPlacement::ResetCamera(orbitCam, _viewer.cameraSettings,
                                {.autoZoom = autoZoom, .selfTarget = IsAsset360Model(assetId)});
}

std::string ContentViewMediatorBase::GetCurrentSystemTranslations(std::string_view key) const {
    return _viewer.view.GetCurrentSystemTranslations(key);
}

// The PC screen wins when it is set. Otherwise the phone's is dereferenced unchecked, so one of
// them must exist.
ContentViewBase& ContentViewMediatorBase::CurrentScreen() const {
    if (_viewer.view.contentViewPC) return *_viewer.view.contentViewPC;
    return *_viewer.view.contentViewMobile;
}

void ContentViewMediatorBase::SetStudentNoteVisibility(const ContentViewBase& screen) {
    if (_viewer.login.IsTeacher()) screen.studentNoteButton->Object().SetActive(false);
    screen.studentNoteButton->Clicked.Add(this, [this] {
        // The asset and the language are read at the click, so a later change of either needs no
        // new handler.
        _viewer.signals.Fire(ShowStudentNotesPanelViewSignal{.AssetID = _viewer.view.mainAssetID,
                                                             .CultureCode = _viewer.texts.Culture()});
    });
}

void ContentViewMediatorBase::ConnectRecorder(const ContentViewBase& screen) {
    screen.recorderToggle->ValueChanged.Add(this, [this](bool isOn) { FireRecording(isOn, _viewer.texts.Culture()); });
    _viewer.signals.Subscribe<VideoRecordingStateSignal>(
        this, [back = screen.backButton](const VideoRecordingStateSignal& signal) {
            // Any state other than StartRecording makes the button usable again.
            back->SetInteractable(signal.State != RecordingState::StartRecording);
        });
}

void ContentViewMediatorBase::StopRecording() const {
    // Without this test, closing the viewer would announce the end of a recording that was not
    // running.
    if (CurrentScreen().recorderToggle->IsOn()) FireRecording(false, "");
}

void ContentViewMediatorBase::ShowReturnButton(const ContentViewBase& screen, Callback<int> open) {
    const std::optional<int> previous = _viewer.history.Visit(_viewer.view.mainAssetID);
    screen.backButton->Object().SetActive(!previous);
    screen.returnButton->Object().SetActive(previous.has_value());
    // Removed even when there is no previous asset. A handler left from an earlier model would
    // otherwise add a second opening to the next click.
    screen.returnButton->Clicked.RemoveAllOf(this);
    if (!previous) return;

    // Opening may unload this scene.
    screen.returnButton->Clicked.Add(this, [&history = _viewer.history, open = std::move(open), id = *previous] {
        // The order matters: opening can reset the returning flag to false, as the PC's
        // OpenNewAsset does, so it is set to true afterwards. With asset 7 visited before 12, the
        // click opens 7 and marks that as a return.
        open(id);
        history.SetReturning(true);
    });
}

void ContentViewMediatorBase::FireRecording(bool isRecording, std::string culture) const {
    _viewer.signals.Fire(StartVideoRecordingSignal{.IsRecording = isRecording,
                                                   .AssetID = _viewer.view.mainAssetID,
                                                   .ToggleVideoRecording = CurrentScreen().recorderToggle,
                                                   .CultureCore = std::move(culture)});
}

} // namespace VRK::Views
