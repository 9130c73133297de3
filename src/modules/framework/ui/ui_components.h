/*
 * Forwards the calls of module panels to controls that a template may or may not hold. A wrapper
 * holds one reference, answers false or does nothing when it is empty, and is filled by Read from
 * a template or by CopyField from another wrapper. ContentOf spreads a call over a vector of
 * wrappers; ContentButtonTrigger and ContentText hold bare references instead and so test each one
 * for empty themselves. ComponentButtonView is the one control defined here, and the wrapper and
 * the speech controller both work through its click mode.
 */
#pragma once

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/text/label.h"
#include "ui/texts/click_text_event.h"
#include "ui/widgets/component_button_triggers.h"

/// The wrappers through which module panels reach their controls, and the contents that drive several copies of one
/// control at once (as a rule the landscape and the portrait one). A template names a wrapped control by its path.
namespace VRK::Module::Core::UIComponent {

/// A button of a template.
class ComponentButton {
public:
    ComponentButton() = default;
    // Not explicit, so a plain button reference can be given wherever a wrapper is expected.
    ComponentButton(Ref<Button> button) : _button(std::move(button)) {}

    // Tells whether there is a button at all, not whether it can be pressed.
    explicit operator bool() const { return static_cast<bool>(_button); }
    const Ref<Button>& GetButton() const { return _button; }

    // False for an empty wrapper too, so one missing button makes ContentOf::GetInteractable
    // answer false for the whole group.
    bool Interactable() const { return _button && _button->IsInteractableSelf(); }
    // Const because the control changes and the reference does not; this is what lets ContentOf
    // drive its members from const methods.
    void SetInteractable(bool isInteractable) const {
        if (_button) _button->SetInteractable(isInteractable);
    }
    template <class O, class F>
    void AddListener(O* owner, F handler) const {
        if (_button) _button->Clicked.Add(owner, std::move(handler));
    }
    template <class O, class Method>
    void RemoveListener(O* owner, Method method) const {
        if (_button) _button->Clicked.Remove(owner, method);
    }
    /// Those that code added; the template's own wiring stays.
    void RemoveAllListeners() const {
        if (_button) _button->Clicked.Clear();
    }
    /// Whatever its interactable flag says.
    void Invoke() const {
        if (_button) _button->Clicked.Fire();
    }
    void SetActive(bool isActive) const {
        if (_button) _button->Object().SetActive(isActive);
    }

    // Hands the same value on to the reader of the bare reference, so the wrapper adds no level of
    // its own to a template's data.
    friend void Read(const Value& value, ComponentButton& out, const Reader& reader) {
        Read(value, out._button, reader);
    }
    // The reference goes through `remap`, as a plain assignment would leave the copy driving the
    // button of the original.
    friend void CopyField(const ComponentButton& from, ComponentButton& to, const Remap& remap) {
        to._button = remap(from._button);
    }

private:
    Ref<Button> _button;
};

/// A button that, while `IsMultiClick`, answers the first click of a series with `OnPointerSingleClickEvent`, and only
/// a click within 0.4 s of the one before with its ordinary click. A submit key always clicks.
class ComponentButtonView : public Button {
public:
    // In seconds. A gap of the full interval already starts a new series.
    static constexpr double Interval = 0.4;

    // While this is off the control behaves as a plain Button. SelectableTextToSpeechController
    // sets it at run time, so it can change after a panel has added its listeners.
    bool IsMultiClick = false;
    // Fired without arguments, so a listener that serves several buttons has to bring along which
    // one it was added to.
    WiredEvent<> OnPointerSingleClickEvent;

    template <class O, class F>
    void AddSingleClickListener(O* owner, F handler) {
        OnPointerSingleClickEvent.Add(owner, std::move(handler));
    }
    template <class O, class Method>
    void RemoveSingleClickListener(O* owner, Method method) {
        OnPointerSingleClickEvent.Remove(owner, method);
    }
    // This also drops the listener of SelectableTextToSpeechController, which does not add it
    // again while `IsMultiClick` stays on.
    void RemoveAllSingleClickListeners() { OnPointerSingleClickEvent.Clear(); }
    // Fires whatever the mode, and leaves `_lastClick` alone, so the next real click is judged as
    // if this had not happened.
    void InvokeSingleClick() const { OnPointerSingleClickEvent.Fire(); }

    void OnPointerClick(const PointerEvent& event) override;

private:
    // Time of the latest click taken in multi-click mode, on the clock of Time::Now; both kinds of
    // click set it.
    double _lastClick = 0;

    VRK_COMPONENT(ComponentButtonView, Button, OnPointerSingleClickEvent)
};

/// A `ComponentButtonView` of a template.
class ComponentButtonWithMultiClick {
public:
    ComponentButtonWithMultiClick() = default;
    ComponentButtonWithMultiClick(Ref<ComponentButtonView> button) : Button(std::move(button)) {}

    bool Interactable() const { return Button && Button->IsInteractableSelf(); }
    void SetInteractable(bool isInteractable) const {
        if (Button) Button->SetInteractable(isInteractable);
    }
    // False both for a button in the ordinary mode and for a missing one.
    bool IsMultiClick() const { return Button && Button->IsMultiClick; }
    void SetIsMultiClick(bool isMultiClick) const {
        if (Button) Button->IsMultiClick = isMultiClick;
    }
    template <class O, class F>
    void AddListener(O* owner, F handler) const {
        // Listens to the ordinary click, which in multi-click mode comes from a pointer only when
        // it follows another click closely enough. What should answer the first tap belongs in
        // AddSingleClickListener.
        if (Button) Button->Clicked.Add(owner, std::move(handler));
    }
    template <class O, class Method>
    void RemoveListener(O* owner, Method method) const {
        if (Button) Button->Clicked.Remove(owner, method);
    }
    void RemoveAllListeners() const {
        if (Button) Button->Clicked.Clear();
    }
    void Invoke() const {
        // Goes straight to the listeners, past the click mode and its timing, so one call is
        // enough even in multi-click mode.
        if (Button) Button->Clicked.Fire();
    }
    template <class O, class F>
    void AddSingleClickListener(O* owner, F handler) const {
        if (Button) Button->AddSingleClickListener(owner, std::move(handler));
    }
    void RemoveAllSingleClickListeners() const {
        if (Button) Button->RemoveAllSingleClickListeners();
    }
    void InvokeSingleClick() const {
        if (Button) Button->InvokeSingleClick();
    }

    friend void Read(const Value& value, ComponentButtonWithMultiClick& out, const Reader& reader) {
        Read(value, out.Button, reader);
    }
    friend void CopyField(const ComponentButtonWithMultiClick& from, ComponentButtonWithMultiClick& to,
                          const Remap& remap) {
        to.Button = remap(from.Button);
    }

    // Inside this class the name `Button` means this field and no longer the control class.
    Ref<ComponentButtonView> Button;
};

/// A toggle of a template. Setting `IsOn` raises its change on a real change.
class ComponentToggle {
public:
    ComponentToggle() = default;
    // The control's type is written `VRK::Toggle` in this class because the field `Toggle` hides
    // the short name.
    ComponentToggle(Ref<VRK::Toggle> toggle) : Toggle(std::move(toggle)) {}

    bool Interactable() const { return Toggle && Toggle->IsInteractableSelf(); }
    void SetInteractable(bool isInteractable) const {
        if (Toggle) Toggle->SetInteractable(isInteractable);
    }
    // A missing toggle counts as off, which also makes ContentToggle::GetIsOn false for a group
    // that contains one.
    bool IsOn() const { return Toggle && Toggle->IsOn(); }
    void SetIsOn(bool isOn) const {
        if (Toggle) Toggle->SetOn(isOn);
    }
    template <class O, class F>
    void AddListener(O* owner, F handler) const {
        if (Toggle) Toggle->ValueChanged.Add(owner, std::move(handler));
    }
    template <class O, class Method>
    void RemoveListener(O* owner, Method method) const {
        if (Toggle) Toggle->ValueChanged.Remove(owner, method);
    }
    void RemoveAllListeners() const {
        if (Toggle) Toggle->ValueChanged.Clear();
    }
    // Tells the listeners the present state without changing it, for bringing them into line when
    // no real change would raise the event.
    void Invoke() const {
        if (Toggle) Toggle->ValueChanged.Fire(Toggle->IsOn());
    }
    const Ref<VRK::Toggle>& GetToggle() const { return Toggle; }

    friend void Read(const Value& value, ComponentToggle& out, const Reader& reader) {
        Read(value, out.Toggle, reader);
    }
    friend void CopyField(const ComponentToggle& from, ComponentToggle& to, const Remap& remap) {
        to.Toggle = remap(from.Toggle);
    }

    Ref<VRK::Toggle> Toggle;
};

/// An object that a module shows and hides, or puts its models under.
class ComponentObjectVisibility : public Component {
public:
    // Gives the object itself as the parent to put models under; it is the same object that
    // SetVisibility switches.
    SceneObject& Transform() const { return Object(); }
    void SetVisibility(bool isVisible) { Object().SetActive(isVisible); }

    VRK_COMPONENT(ComponentObjectVisibility, Component)
};

} // namespace VRK::Module::Core::UIComponent

namespace VRK::Module::Core::UIContent {

/// Drives every member alike; answers true for a question only when every member does, and so when it has none.
template <class Member>
class ContentOf {
public:
    ContentOf() = default;
    explicit ContentOf(std::vector<Member> members) : _members(std::move(members)) {}

    const std::vector<Member>& Members() const { return _members; }

    // With one member interactable and another not, the answer is false. An empty wrapper inside
    // the list also gives false, while a list without members gives true.
    bool GetInteractable() const {
        return std::ranges::all_of(_members, [](const Member& each) { return each.Interactable(); });
    }
    void SetInteractable(bool isInteractable) const {
        for (const Member& each : _members) each.SetInteractable(isInteractable);
    }
    // The handler is copied to each member and not moved, since moving it into the first would
    // leave nothing for the rest. It must therefore be copyable, and whatever it captures by value
    // exists once per member.
    template <class O, class F>
    void AddListener(O* owner, F handler) const {
        for (const Member& each : _members) each.AddListener(owner, handler);
    }
    template <class O, class Method>
    void RemoveListener(O* owner, Method method) const {
        for (const Member& each : _members) each.RemoveListener(owner, method);
    }
    void RemoveAllListeners() const {
        for (const Member& each : _members) each.RemoveAllListeners();
    }

protected:
    // Protected so that the derived contents can offer the list under a name of their own.
    std::vector<Member> _members;
};

// Adds just the accessor; the inherited constructors and ContentOf do the rest.
class ContentButton : public ContentOf<UIComponent::ComponentButton> {
public:
    using ContentOf::ContentOf;
    const std::vector<UIComponent::ComponentButton>& Buttons() const { return _members; }
};

// Adds the on state to what ContentOf does, by the same rule that all members have to agree.
class ContentToggle : public ContentOf<UIComponent::ComponentToggle> {
public:
    using ContentOf::ContentOf;
    const std::vector<UIComponent::ComponentToggle>& Toggles() const { return _members; }

    // A pair with one toggle on and the other off counts as off.
    bool GetIsOn() const {
        return std::ranges::all_of(_members, [](const auto& each) { return each.IsOn(); });
    }
    // Members that really change raise their own events, so a listener added to the whole group
    // can be called more than once: twice when both of two toggles go on, once when one of them
    // was on already.
    void SetIsOn(bool isOn) const {
        for (const auto& each : _members) each.SetIsOn(isOn);
    }
};

/// Trigger buttons, whose click repeats while they are held.
class ContentButtonTrigger {
public:
    using Trigger = Ref<UIComponent::ComponentButtonTriggers>;

    ContentButtonTrigger() = default;
    explicit ContentButtonTrigger(std::vector<Trigger> triggers) : ButtonTriggers(std::move(triggers)) {}

    void SetActive(bool isActive) const;
    bool GetInteractable() const;
    void SetInteractable(bool isInteractable) const;

    // Copies the handler for each trigger, as ContentOf does, but tests the references here
    // because they are bare.
    template <class O, class F>
    void AddListener(O* owner, F handler) const {
        for (const Trigger& each : ButtonTriggers)
            if (each) each->OnPointerClickEvent.Add(owner, handler);
    }
    template <class O, class Method>
    void RemoveListener(O* owner, Method method) const {
        for (const Trigger& each : ButtonTriggers)
            if (each) each->OnPointerClickEvent.Remove(owner, method);
    }
    // This class has no removal by owner for pointer-down handlers, nor for pointer-up ones; they
    // go all together through the matching RemoveAll method.
    template <class O, class F>
    void AddPointerDownListener(O* owner, F handler) const {
        for (const Trigger& each : ButtonTriggers)
            if (each) each->OnPointerDownEvent.Add(owner, handler);
    }
    template <class O, class F>
    void AddPointerUpListener(O* owner, F handler) const {
        for (const Trigger& each : ButtonTriggers)
            if (each) each->OnPointerUpEvent.Add(owner, handler);
    }
    void RemoveAllListeners() const;
    void RemovePointerDownAllListeners() const;
    void RemovePointerUpAllListeners() const;

    // Entries may be empty; the methods above pass over them.
    std::vector<Trigger> ButtonTriggers;
};

/// Plain texts, rich labels and the spoken names of controls, set to one text.
class ContentText {
public:
    ContentText() = default;
    // The element type of the vector picks the list that is filled. The other two start empty and
    // can be filled directly, as they are public.
    explicit ContentText(std::vector<Ref<PlainLabel>> texts) : TextArray(std::move(texts)) {}
    explicit ContentText(std::vector<Ref<Label>> labels) : TextLabelArray(std::move(labels)) {}
    explicit ContentText(std::vector<Ref<Views::SelectableButtonTextEvent>> spoken)
        : SelectableTextArray(std::move(spoken)) {}

    // Writes to all three lists, so the spoken name of a control changes together with the text on
    // show.
    void SetText(const std::string& value) const;
    /// That of the first plain text, else of the first label, else the first spoken name; else empty.
    std::string GetText() const;

    // GetText asks the three lists in the order in which they stand here.
    std::vector<Ref<PlainLabel>> TextArray;
    std::vector<Ref<Label>> TextLabelArray;
    std::vector<Ref<Views::SelectableButtonTextEvent>> SelectableTextArray;
};

} // namespace VRK::Module::Core::UIContent
