/*
 * Keeps the click mode of module buttons in step with the text-to-audio setting and lets a single
 * tap on the selected button read it aloud again. Initialize takes the setting once and puts the
 * buttons of the loaded scenes in that mode; while it is on, OnUpdate does the same for the
 * buttons being selected or pointed at. OnUpdate clears `_isMultiAudio` when the selection changes
 * and OnSingleClick sets it, so a new selection has to be armed afresh.
 */
#include "modules/framework/ui/spoken_buttons.h"

#include "core/services/device_info.h"
#include "platform/scene/component_type.h"
#include "platform/scene/world.h"
#include "platform/ui/events/event_system.h"
#include "ui/accessibility/accessibility_model.h"
#include "ui/speech/selectable_text_to_speech_mediator.h"
#include "ui/speech/spoken_text.h"

namespace VRK::Module::Core {

VRK_REGISTER_COMPONENT(SelectableTextToSpeechController);

void SelectableTextToSpeechController::Inject(Models::AccessibilityModel& accessibility,
                                              Models::LocalizationModel& localization,
                                              Views::SelectableTextToSpeechMediator* speech) {
    _accessibility = &accessibility;
    _localization = &localization;
    _speech = speech;
}

void SelectableTextToSpeechController::Initialize() {
    // Taken now so that the first update does not treat what is already selected as a new
    // selection.
    _currentSelectable = Service<EventSystem>().Selected();
    _isOnTextToAudio = _accessibility && _accessibility->IsActiveTextToAudio() && DeviceInfo::IsPCInterface();
    for (const Ref<Scene>& scene : Service<World>().Scenes()) {
        for (const auto& button : scene->Top().FindAllInChildren<UIComponent::ComponentButtonView>(Inactive::Include))
            CheckButton(*button);
    }
}

void SelectableTextToSpeechController::OnUpdate() {
    if (!_isOnTextToAudio) return;
    const EventSystem& events = Service<EventSystem>();
    const Ref<SceneObject> selected = events.Selected();
    // The one under the pointer too, so that the tap that selects a new answer does not already press it.
    for (const Ref<SceneObject>& each : {selected, events.Hovered()}) {
        if (!each) continue;
        if (const auto button = each->FindInParents<UIComponent::ComponentButtonView>()) CheckButton(*button);
    }
    // The spoken interface reads the newly selected control itself.
    if (selected != _currentSelectable) {
        _currentSelectable = selected;
        _isMultiAudio = false;
    }
}

void SelectableTextToSpeechController::CheckButton(UIComponent::ComponentButtonView& button) {
    // The same button can come here on every update; leaving when its mode already fits keeps the
    // listener from being added again.
    if (button.IsMultiClick == _isOnTextToAudio) return;
    button.IsMultiClick = _isOnTextToAudio;
    if (_isOnTextToAudio) {
        // The event carries no argument, so the handler brings the button's object along.
        button.AddSingleClickListener(this,
                                      [this, object = Ref<SceneObject>(&button.Object())] { OnSingleClick(object); });
    }
}

void SelectableTextToSpeechController::OnSingleClick(const Ref<SceneObject>& button) {
    // Until OnUpdate has caught up with a changed selection, a tap neither arms the repeat nor
    // reads.
    if (!button || _currentSelectable != Service<EventSystem>().Selected()) return;
    // The first single tap on the selected button only arms the repeat.
    if (!std::exchange(_isMultiAudio, true) || !_speech || !_localization) return;
    _speech->PlayTTS(Views::FindSpokenText(*button, *_localization).text, button);
}

} // namespace VRK::Module::Core
