/*
 * Turns a list of parts into answer buttons and keeps the landscape and portrait copies of that
 * list in step. Filling a list destroys its old buttons, makes one per part and files it in a map
 * under the address of the part's record. Later marking and scrolling go through that map, so a
 * caller must pass the very records that the list was filled with. The outer controller repeats
 * each call on whichever of the two copies exist, and a turn of the screen only swaps which one is
 * shown.
 */
#include "modules/quiz/scroll_parts.h"

#include "modules/framework/kit/ui_states.h"
#include "modules/framework/utilities/utilities.h"
#include "modules/quiz/module_controller.h"
#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"

namespace VRK::Quiz {

// The puzzle has a list of the same names.
VRK_REGISTER_COMPONENT(ContentScrollParts, "Quiz.ContentScrollParts");
VRK_REGISTER_COMPONENT(ComponentScrollParts, "Quiz.ComponentScrollParts");

using Module::Core::SelectStateType;

void ContentScrollPartsController::Initialize(const PartArray& parts, const PickAction& select) {
    // The old buttons go before the map is cleared and refilled, so an empty `parts` or a lacking
    // template leaves an empty list, not the last one.
    Dispose();
    SubDataToController.clear();
    const auto& view = View();
    // A new list begins at its first name, wherever the last one was left.
    if (view.ScrollRect) {
        view.ScrollRect->SetVerticalPosition(1);
        view.ScrollRect->SetHorizontalPosition(0);
    }
    const Ref<SceneObject> buttonTemplate =
        Module::Core::Utilities::Resources::GetSceneObject(Constants::Templates::PATH_TEMPLATE_BUTTON_SELECT_COMPONENT);
    if (parts.empty() || !buttonTemplate || !view.ScrollContent) return;
    for (const PartRef& part : parts) {
        const Ref<SceneObject> made = Instantiate(*buttonTemplate, view.ScrollContent);
        made->SetLocalScale(Vector3{1});
        const auto button = made->FindInChildren<Button>(Inactive::Include);
        if (!button) continue;
        // The handler holds its own copies of `select` and `part`, so the record lives as long as
        // the handler does, even if the caller drops its array.
        button->Initialize(part->ModelName, this, [select, part] { select(part); });
        SubDataToController[part.get()] = button;
    }
}

// A part without a button in this list is passed over. The lookup is by address, so another record
// of the same name finds nothing.
void ContentScrollPartsController::SetState(const PartRef& part, int type) const {
    const auto found = SubDataToController.find(part.get());
    if (found != SubDataToController.end() && found->second)
        found->second->SetState(static_cast<SelectStateType>(type));
}

// The ends are pinned so that the first and last names scroll fully into view. Between them the
// result is (index + 0.5) / count: index 1 of 4 gives 0.125 + 0.25 = 0.375. A single entry gives
// 0, by the first test, which also keeps a count of zero from the division.
float ContentScrollPartsController::ScrollPositionOf(int index, int count) {
    if (index <= 0) return 0;
    if (index >= count - 1) return 1;
    return std::clamp(0.5f / static_cast<float>(count) + static_cast<float>(index) / static_cast<float>(count), 0.0f,
                      1.0f);
}

void ContentScrollPartsController::ShowInTabControl(const PartRef& part) const {
    const auto found = SubDataToController.find(part.get());
    const auto& view = View();
    if (found == SubDataToController.end() || !found->second || !view.ScrollRect || !view.ScrollContent) return;
    // The place comes from the order of the children, since the map is sorted by address and says
    // nothing of the order on screen.
    const auto& buttons = view.ScrollContent->Children();
    const SceneObject* entry = &found->second->Object();
    int index = 0;
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        // The button may be the child itself or lie deeper inside the copied template, so both are
        // tested.
        if (entry == buttons[static_cast<std::size_t>(i)].Get() ||
            entry->IsWithin(*buttons[static_cast<std::size_t>(i)]))
            index = i;
    }
    const float v = ScrollPositionOf(index, static_cast<int>(buttons.size()));
    // The vertical position runs from 1 at the top to 0 at the bottom, hence the reversal: 0.375
    // down the list becomes 0.625.
    view.ScrollRect->SetVerticalPosition(1 - v);
    view.ScrollRect->SetHorizontalPosition(v);
}

void ContentScrollPartsController::ResetState() const {
    for (const auto& [part, button] : SubDataToController) {
        if (button) button->SetState(SelectStateType::None);
    }
}

void ContentScrollPartsController::Dispose() {
    const auto& content = View().ScrollContent;
    if (!content) return;
    // Works on a copy of the child list, from the back, so that destroying a child can't disturb
    // the walk.
    const auto children = content->Children();
    for (auto each = children.rbegin(); each != children.rend(); ++each) (*each)->Destroy();
}

void ContentScrollPartsController::Localize(const Translations& translations, std::string_view titleKey) const {
    if (View().TitleText) View().TitleText->SetText(TextOf(translations, titleKey));
}

Ref<Selectable> ContentScrollPartsController::GetFirstTabControl() const {
    const auto& content = View().ScrollContent;
    if (!content || content->Children().empty()) return nullptr;
    return content->Children().front()->FindInChildren<Selectable>();
}

void ComponentScrollPartsController::Initialize(const ModelQuizManager&, const PartArray& parts,
                                                const PickAction& select) {
    // Both lists get the same records and the same action, so one later call can mark a part in
    // each of them.
    Each([&](ContentScrollPartsController& list) { list.Initialize(parts, select); });
}

void ComponentScrollPartsController::SetState(const PartRef& part, int type) const {
    Each([&](ContentScrollPartsController& list) { list.SetState(part, type); });
}

void ComponentScrollPartsController::ShowInTabControl(const PartRef& part) const {
    Each([&](ContentScrollPartsController& list) { list.ShowInTabControl(part); });
}

void ComponentScrollPartsController::ResetState() const {
    Each([&](ContentScrollPartsController& list) { list.ResetState(); });
}

void ComponentScrollPartsController::Dispose() const {
    Each([&](ContentScrollPartsController& list) { list.Dispose(); });
}

void ComponentScrollPartsController::Localize(const Translations& translations, std::string_view titleKey) const {
    Each([&](ContentScrollPartsController& list) { list.Localize(translations, titleKey); });
}

void ComponentScrollParts::ScreenOrientationToLandscape() {
    // The other layout is hidden first, so the two are not shown together during the change.
    if (View().Portrait) View().Portrait->HideComponent();
    if (View().Landscape) View().Landscape->ShowComponent();
}

void ComponentScrollParts::ScreenOrientationToPortrait() {
    if (View().Landscape) View().Landscape->HideComponent();
    if (View().Portrait) View().Portrait->ShowComponent();
}

} // namespace VRK::Quiz
