#pragma once

#include "platform/ui/events/handlers.h"
#include "platform/ui/text/label.h"
#include "ui/widgets/collider_button.h"

/// Texts that offer themselves to the spoken interface.
namespace VRK::Views {

/// A label that notices a click on itself or, in a 3D scene, on its collider.
class ClickedText : public Component, public IClickHandler, public IColliderPointerHandler {
public:
    virtual void Invoke() = 0;

    void OnPointerClick(const PointerEvent&) override { Invoke(); }
    void OnMouseDown() override { _tap.Press(); }
    void OnMouseClick() override;

protected:
    std::string Text() const;

private:
    /// Without one, that on its object.
    Ref<Label> _label;
    ColliderTap _tap;

    VRK_FIELDS(ClickedText, Component, _label)
};

/// `spokenOnClick`: a text that is read aloud, in its object's language, when it is clicked.
class ClickTextEvent final : public ClickedText {
public:
    /// Raised for all of them.
    static Event<std::string, Ref<SceneObject>>& onClick();
    void Invoke() override { onClick().Fire(Text(), Object()); }

    VRK_COMPONENT(ClickTextEvent, ClickedText)
};

/// The same for a module's texts, which are in the language of the interface. Its collider answers only to a finger.
class SelectableLabelTextEvent final : public ClickedText {
public:
    /// Raised for all of them.
    static Event<std::string>& OnClick();
    void Invoke() override { OnClick().Fire(Text()); }
    void OnMouseClick() override;

    VRK_COMPONENT(SelectableLabelTextEvent, ClickedText)
};

/// What stands for a module's button when it is spoken or shown as a tooltip.
class SelectableButtonTextEvent final : public Component {
public:
    std::string DisplayText;

    VRK_COMPONENT(SelectableButtonTextEvent, Component, DisplayText)
};

} // namespace VRK::Views
