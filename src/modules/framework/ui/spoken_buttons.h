#pragma once

#include "content/fwd.h"
#include "modules/framework/core/controllers.h"
#include "modules/framework/ui/ui_components.h"
#include "ui/fwd.h"

namespace VRK::Module::Core {

/// While the pupil has texts read aloud, a module's multi-click buttons (the quiz's answers) ask twice: a tap selects a
/// button, which the spoken interface reads out; a further single tap reads it again, and only a double tap presses it.
/// The setting is read when the module starts. The phone reads nothing aloud, so there a tap presses at once.
class SelectableTextToSpeechController final : public ControllerBase {
public:
    void Inject(Models::AccessibilityModel& accessibility, Models::LocalizationModel& localization,
                Views::SelectableTextToSpeechMediator* speech);

    void Initialize() override;

    bool IsOnTextToAudio() const { return _isOnTextToAudio; }

private:
    void OnUpdate() override;
    /// Puts the button in the mode that the setting asks for; buttons made after the start are put as they are met.
    void CheckButton(UIComponent::ComponentButtonView& button);
    void OnSingleClick(const Ref<SceneObject>& button);

    Models::AccessibilityModel* _accessibility = nullptr;
    Models::LocalizationModel* _localization = nullptr;
    Views::SelectableTextToSpeechMediator* _speech = nullptr;
    Ref<SceneObject> _currentSelectable;
    bool _isOnTextToAudio = false;
    /// Whether the next single tap on the selected button reads it again.
    bool _isMultiAudio = false;

    VRK_COMPONENT(SelectableTextToSpeechController, ControllerBase)
};

} // namespace VRK::Module::Core
