/*
 * Switches the look of progress cells and answer buttons by showing one canvas group of a set.
 * Each state's enum value is used as an index into a list of groups, so the lists here must keep
 * the order of the enums.
 */
#include "modules/framework/kit/ui_states.h"

#include "modules/framework/utilities/utilities.h"
#include "platform/scene/component_type.h"
#include "platform/ui/layout/layout_queue.h"

namespace VRK::Module::Core {

VRK_REGISTER_COMPONENT(ComponentProgressStep);
VRK_REGISTER_COMPONENT(ComponentSelectButton);

void ShowOnly(std::initializer_list<Ref<CanvasGroup>> groups, std::optional<std::size_t> index) {
    for (const auto& group : groups) Utilities::Component::SetActiveCanvasGroup(group, false);
    // With no index, or one past the end, all the groups stay hidden.
    if (index && *index < groups.size()) Utilities::Component::SetActiveCanvasGroup(groups.begin()[*index], true);
}

void ComponentProgressStep::Initialize(int number) {
    if (_numberText) _numberText->SetText(std::to_string(number));
    SetState(ProgressStateType::None);
}

void ComponentProgressStep::SetState(ProgressStateType state) {
    const auto index = static_cast<std::size_t>(state);
    ShowOnly({_stateNoneCanvasGroup, _stateCurrentCanvasGroup, _stateBadCanvasGroup, _stateGoodCanvasGroup,
              _statePerfectCanvasGroup},
             index);
    // Hidden for the three result states: Bad, which is 2, shows the third group without the
    // number.
    Utilities::Component::SetActiveCanvasGroup(_numberCanvasGroup,
                                               state == ProgressStateType::None || state == ProgressStateType::Current);
}

void ComponentSelectButton::Recalculate() {
    if (!_labelText || !_content || !_layoutElement) return;
    // A button just made has not been given its width in the list yet, and a name measured across the template's
    // width would not wrap.
    Service<LayoutQueue>().Flush();
    const float wanted = _labelText->PreferredHeight();
    // Only ever raises the height: a name 60 high in a content 40 high, with a size delta of -10,
    // asks for 71. Initialize calls this after the font size event, so the final font is measured.
    if (wanted > _content->Size().y) _layoutElement->SetPreferredHeight(wanted + std::abs(_content->SizeDelta().y) + 1);
}

// Background and mark share one index, so both lists must match SelectStateType: Error, which is
// 2, picks the third of each.
void ComponentSelectButton::SetState(SelectStateType state) {
    const auto index = static_cast<std::size_t>(state);
    ShowOnly({_stateBgNoneCanvasGroup, _stateBgWarningCanvasGroup, _stateBgErrorCanvasGroup, _stateBgAcceptCanvasGroup},
             index);
    ShowOnly({_stateCircleNoneCanvasGroup, _stateCircleWarningCanvasGroup, _stateCircleErrorCanvasGroup,
              _stateCircleAcceptCanvasGroup},
             index);
}

} // namespace VRK::Module::Core
