/*
 * Turns focus, clicks and hovering into requests for speech. Tick watches the input; a press and a
 * finished hover wait both end in ProcessTTS, which finds the words for the object and hands them
 * to Say. Clicked texts bring their own words and go through PlayTTS to Say. Focus and hover share
 * the record of the last object read, so a control read on hover is not read again when it is then
 * clicked.
 */
#include "ui/speech/selectable_text_to_speech_mediator.h"

#include "core/constants/scene_constants.h"
#include "core/signals/accessibility_signals.h"
#include "platform/scene/runtime.h"
#include "platform/ui/controls/selectable.h"
#include "platform/ui/events/event_system.h"
#include "ui/navigation/current_scene.h"
#include "ui/navigation/navigation_input.h"
#include "ui/speech/hover_speech.h"
#include "ui/texts/click_text_event.h"

namespace VRK::Views {

namespace {

// Compared with the current scene's whole name; in a scene that is not listed, Tick and PlayTTS do
// nothing.
constexpr std::string_view ServedScenes[] = {
    SceneNameConstants::Main,
    SceneNameConstants::Module3DModel,
    SceneNameConstants::ModuleQuiz,
    SceneNameConstants::ModulePuzzle,
    SceneNameConstants::Module2DVideo,
    SceneNameConstants::Module3DVideo,
    SceneNameConstants::ModuleConcaveAndConvex,
    SceneNameConstants::ModuleClassification,
    SceneNameConstants::ModulePeriodicTable,
    SceneNameConstants::ModuleDrawingTool,
    SceneNameConstants::ModulePlexa,
};

Ref<SceneObject> Selected() {
    return Service<EventSystem>().Selected();
}

/// Empty for a backdrop, and for what has a way of its own to speak on hover.
Ref<SceneObject> ControlUnderPointer() {
    const Ref<SceneObject> hovered = Service<EventSystem>().Hovered();
    if (!hovered || hovered->FindInParents<TextToSpeechOnHoverBase>()) return {};
    // The pointer may be over a label inside the control, so the search climbs. Returning the
    // control's own object lets ProcessTTS match it with the focused one.
    const Ref<Selectable> control = hovered->FindInParents<Selectable>();
    if (!control || control->GetNavigation() == Navigation::None) return {};
    return control->Object();
}

} // namespace

void SelectableTextToSpeechMediator::Initialize() {
    // What has the focus at the start counts as already read.
    _previousSelectable = Selected();
    // The setting's own toggle is announced by its menu.
    _signals.Subscribe<AccessibilityTextToAudioClickViewSignal>(this, [this] { _previousSelectable = Selected(); });
    _signals.Subscribe<AccessibilityTTSPlayOnHoverViewSignal>(
        this, [this](const AccessibilityTTSPlayOnHoverViewSignal& hover) { ProcessTTS(hover.ObjectWithAudio); });
    ClickTextEvent::onClick().Add(this, &SelectableTextToSpeechMediator::PlayTTS);
    SelectableLabelTextEvent::OnClick().Add(this, [this](const std::string& text) { PlayTTS(text); });
}

void SelectableTextToSpeechMediator::Tick() {
    if (!IsSpeaking()) return;
    FollowPointer();
    if (WasPointerReleased(_input) || WasSubmitPressed(_input) || TabDirection(_input) != 0) {
        // By the end of the frame the selection has had time to follow the press.
        Defer(this, EndOfFrame{}, [this] { ProcessTTS(Selected()); });
    }
}

void SelectableTextToSpeechMediator::PlayTTS(const std::string& text, const Ref<SceneObject>& object) const {
    if (IsSpeaking()) Say({text, object ? LanguageOf(*object, _localization) : ""});
}

bool SelectableTextToSpeechMediator::IsSpeaking() const {
    return _accessibility.IsActiveTextToAudio() && std::ranges::count(ServedScenes, CurrentScene().Name()) > 0;
}

void SelectableTextToSpeechMediator::FollowPointer() {
    const Ref<SceneObject> control = ControlUnderPointer();
    const bool hasChanged = std::exchange(_hoveredControl, control) != control;
    // After a press the wait does not start again until the hovered control changes.
    if (hasChanged || _input.WasAnyPressed()) _hoverWait.Stop();

    // What merely appears under a resting pointer was not asked for, and would cut a description short.
    if (hasChanged && control && _input.MouseDelta() != Vector2{} && !_input.IsHeld(Key::MouseLeft)) {
        // The member still holds this control when the wait ends, since a change would have
        // stopped the wait.
        _hoverWait =
            Defer(this, Seconds{TextToSpeechOnHoverBase::DelayBeforePlay}, [this] { ProcessTTS(_hoveredControl); });
    }
}

void SelectableTextToSpeechMediator::ProcessTTS(const Ref<SceneObject>& object) {
    if (!object || object == _previousSelectable) return;
    // Recorded before the words are looked up, so a silent object counts too: after A, a silent B
    // and A again, A is read twice.
    _previousSelectable = object;
    Say(FindSpokenText(*object, _localization));
}

void SelectableTextToSpeechMediator::Say(const SpokenText& spoken) const {
    if (spoken.text.empty()) return;
    _signals.Fire(AccessibilityTTSPlayCommandSignal{.Text = spoken.text, .Language = spoken.language});
}

} // namespace VRK::Views
