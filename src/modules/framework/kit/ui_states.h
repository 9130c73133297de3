#pragma once

#include "modules/framework/core/event_action.h"
#include "modules/framework/ui/ui_components.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/layout/layout_element.h"

namespace VRK::Module::Core {

enum class ProgressStateType { None = 0, Current = 1, Bad = 2, Good = 3, Perfect = 4 };
enum class SelectStateType { None = 0, Warning = 1, Error = 2, Accept = 3 };

/// Shows one of a set of canvas groups: all are hidden, then the one at `index` is shown, if there is one.
void ShowOnly(std::initializer_list<Ref<CanvasGroup>> groups, std::optional<std::size_t> index);

/// A numbered cell of a row of progress: a group for each state, and the number, which only the states of the future
/// and the present show.
class ComponentProgressStep final : public Component {
public:
    void Initialize(int number);
    void SetState(ProgressStateType state);

    VRK_COMPONENT(ComponentProgressStep, Component, _numberText, _numberCanvasGroup, _stateNoneCanvasGroup,
                  _stateCurrentCanvasGroup, _stateBadCanvasGroup, _stateGoodCanvasGroup, _statePerfectCanvasGroup)

private:
    Ref<Label> _numberText;
    Ref<CanvasGroup> _numberCanvasGroup;
    Ref<CanvasGroup> _stateNoneCanvasGroup;
    Ref<CanvasGroup> _stateCurrentCanvasGroup;
    Ref<CanvasGroup> _stateBadCanvasGroup;
    Ref<CanvasGroup> _stateGoodCanvasGroup;
    Ref<CanvasGroup> _statePerfectCanvasGroup;
};

/// An answer of a list: its name, and a background and a mark for each state. A long name makes the entry taller.
class ComponentSelectButton final : public Component {
public:
    /// Raised with the label of each button that is set up, so that a module can fit its font size.
    static EventAction<Ref<Label>>& OnInitializeChangeFontSize() { return Service<FontSizeHook>().event; }

    template <class O, class F>
    void Initialize(const std::string& displayText, O* owner, F action) {
        if (_labelText) _labelText->SetText(displayText);
        _selectButton.AddListener(owner, std::move(action));
        OnInitializeChangeFontSize().Invoke(_labelText);
        Recalculate();
        SetState(SelectStateType::None);
    }
    void Recalculate();
    void SetState(SelectStateType state);
    void SwitchColor(bool isSelection) { SetState(isSelection ? SelectStateType::Warning : SelectStateType::None); }

    const UIComponent::ComponentButtonWithMultiClick& SelectButton() const { return _selectButton; }
    std::string Text() const { return _labelText ? _labelText->Text() : std::string(); }

    VRK_COMPONENT(ComponentSelectButton, Component, _labelText, _selectButton, _stateBgNoneCanvasGroup,
                  _stateBgWarningCanvasGroup, _stateBgErrorCanvasGroup, _stateBgAcceptCanvasGroup,
                  _stateCircleNoneCanvasGroup, _stateCircleWarningCanvasGroup, _stateCircleErrorCanvasGroup,
                  _stateCircleAcceptCanvasGroup, _layoutElement, _content)

private:
    struct FontSizeHook {
        EventAction<Ref<Label>> event;
    };

    Ref<Label> _labelText;
    UIComponent::ComponentButtonWithMultiClick _selectButton;
    Ref<CanvasGroup> _stateBgNoneCanvasGroup;
    Ref<CanvasGroup> _stateBgWarningCanvasGroup;
    Ref<CanvasGroup> _stateBgErrorCanvasGroup;
    Ref<CanvasGroup> _stateBgAcceptCanvasGroup;
    Ref<CanvasGroup> _stateCircleNoneCanvasGroup;
    Ref<CanvasGroup> _stateCircleWarningCanvasGroup;
    Ref<CanvasGroup> _stateCircleErrorCanvasGroup;
    Ref<CanvasGroup> _stateCircleAcceptCanvasGroup;
    Ref<LayoutElement> _layoutElement;
    Ref<RectTransform> _content;
};

} // namespace VRK::Module::Core
