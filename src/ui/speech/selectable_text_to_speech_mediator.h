#pragma once

#include "platform/di/life_cycle.h"
#include "platform/di/signal_bus.h"
#include "platform/input/input.h"
#include "platform/scene/routine.h"
#include "ui/accessibility/accessibility_model.h"
#include "ui/speech/spoken_text.h"

namespace VRK::Views {

/// While speech is on, reads out the control that is focused, clicked or rested on, and the texts that are clicked.
class SelectableTextToSpeechMediator final : public Owner, public IInitializable, public ITickable {
public:
    SelectableTextToSpeechMediator(SignalBus& signals, Input& input, Models::LocalizationModel& localization,
                                   Models::AccessibilityModel& accessibility)
        : _signals(signals), _input(input), _localization(localization), _accessibility(accessibility) {}

    void Initialize() override;
    void Tick() override;

    /// In the language of the object, or without one in that of the interface.
    void PlayTTS(const std::string& text, const Ref<SceneObject>& object = {}) const;

private:
    bool IsSpeaking() const;
    void FollowPointer();
    /// Reads an object, unless it was the last one read.
    void ProcessTTS(const Ref<SceneObject>& object);
    void Say(const SpokenText& spoken) const;

    SignalBus& _signals;
    const Input& _input;
    const Models::LocalizationModel& _localization;
    const Models::AccessibilityModel& _accessibility;
    Ref<SceneObject> _previousSelectable;
    Ref<SceneObject> _hoveredControl;
    RoutineHandle _hoverWait;
};

} // namespace VRK::Views
