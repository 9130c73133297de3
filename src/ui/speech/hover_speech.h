#pragma once

#include "core/screens/view_base.h"
#include "platform/scene/routine.h"
#include "platform/ui/events/handlers.h"

/// For objects other than controls, which are read aloud on hover without any of these.
namespace VRK::Views {

/// Speaks once the pointer has rested on its object for a while.
class TextToSpeechOnHoverBase : public ViewBase, public IHoverHandler {
public:
    static constexpr float DelayBeforePlay = 1; ///< In seconds.

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override { Cancel(); }

protected:
    void OnDisabled() override;
    virtual void PlayTTSAfterDelay() = 0;
    void Cancel() const { _hoverRoutine.Stop(); }

private:
    RoutineHandle _hoverRoutine;

    VRK_FIELDS(TextToSpeechOnHoverBase, ViewBase)
};

/// For an entry that is pooled or generated.
class TextToSpeechOnHoverDynamicItem : public TextToSpeechOnHoverBase {
protected:
    void PlayTTSAfterDelay() override;

    VRK_COMPONENT(TextToSpeechOnHoverDynamicItem, TextToSpeechOnHoverBase)
};

/// `spokenOnHover`: for a fixed part of the interface. A press calls the speech off.
class TextToSpeechOnHoverUI : public TextToSpeechOnHoverDynamicItem {
private:
    void OnUpdate() override;

    VRK_COMPONENT(TextToSpeechOnHoverUI, TextToSpeechOnHoverDynamicItem)
};

} // namespace VRK::Views
