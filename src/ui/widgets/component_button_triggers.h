#pragma once

#include "platform/scene/wired_event.h"
#include "platform/ui/controls/selectable.h"
#include "platform/ui/graphics/graphic.h"

namespace VRK::Module::Core::UIComponent {

/// `holdButton`: clicks over and over while it is held, and once more when it is let go. Being interactable decides
/// only how it looks.
class ComponentButtonTriggers final : public Selectable, public IClickHandler, public ISubmitHandler {
public:
    void Invoke() const { OnPointerClickEvent.Fire(); }
    /// Ends a hold with a click.
    void Press();

    WiredEvent<> OnPointerClickEvent;
    WiredEvent<> OnPointerDownEvent;
    WiredEvent<> OnPointerUpEvent;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override { Press(); }

private:
    void OnFixedUpdate() override;
    void OnDisabled() override;
    void SetHeld(bool isHeld);

    /// Shrinks while it is held. There may be none.
    Ref<Graphic> _image;
    bool _isHeld = false;
    float _sinceClick = 0;

    VRK_COMPONENT(ComponentButtonTriggers, Selectable, _image, OnPointerClickEvent, OnPointerDownEvent,
                  OnPointerUpEvent)
};

} // namespace VRK::Module::Core::UIComponent
