/*
 * Builds and edits the list of controls that Tab walks. Rebuilding, refreshing and inserting share
 * one search of the scenes, which leaves out what cannot be used at the moment, while `Clean` puts
 * a milder test to a list that already exists.
 */
#include "ui/navigation/tab_order.h"

#include "core/constants/scene_constants.h"
#include "platform/scene/runtime.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/controls/scrollbar.h"
#include "ui/navigation/current_scene.h"
#include "ui/navigation/selectable_tags.h"

namespace VRK::Views {

namespace {

bool IsGone(const Ref<Selectable>& control) {
    return !control || !control->IsActiveAndEnabled() || control->Object().Find<SelectableTagIgnore>();
}

// Stricter than `IsGone`, which is all that `Clean` applies: a control already in the order keeps
// its place while its canvas group is locked, but a locked one is not gathered.
bool IsLeftOut(const Ref<Selectable>& control) {
    if (IsGone(control) || control.As<Scrollbar>() || control->GetNavigation() == Navigation::None) return true;
    return control->Object().Name() == "Blocker" || !CanvasGroup::EffectOn(control->Object()).isInteractable;
}

ControlList FindAllSelectableOnScreen() {
    const Ref<Scene> current = CurrentScene();
    const Ref<Scene> main = Service<World>().FindScene(SceneNameConstants::Main);
    ControlList controls;
    // When the main scene is the current one, searching both would list each control twice.
    if (main && main != current) controls = main->Top().FindAllInChildren<Selectable>();
    std::ranges::copy(current->Top().FindAllInChildren<Selectable>(), std::back_inserter(controls));
    std::erase_if(controls, IsLeftOut);
    return controls;
}

} // namespace

void TabOrder::Rebuild() {
    _putAside.clear();
    _controls = FindAllSelectableOnScreen();
}

void TabOrder::Refresh() {
    _putAside.clear();
    ControlList found = FindAllSelectableOnScreen();
    // With A and B in the order, finding just A changes nothing, while finding A and C makes the
    // order A, C.
    if (!std::ranges::all_of(found, [this](const auto& each) { return Contains(each); })) _controls = std::move(found);
}

ControlList TabOrder::InsertNewAfter(const Ref<Selectable>& control) {
    ControlList appeared = FindAllSelectableOnScreen();
    std::erase_if(appeared, [this](const auto& each) { return Contains(each); });
    // A control outside the layer has index -1, which gives position 0, the front. With A, B in
    // the order and X new, inserting after A gives A, X, B.
    _controls.insert(_controls.begin() + (IndexIn(_controls, control) + 1), appeared.begin(), appeared.end());
    return appeared;
}

void TabOrder::Swap(const ControlList& controls) {
    // While a list is swapped in, the argument is ignored.
    if (IsSwapped()) {
        _controls = std::exchange(_putAside, {});
    } else {
        _putAside = std::exchange(_controls, controls);
    }
}

void TabOrder::Clean(ControlList& controls) {
    std::erase_if(controls, IsGone);
}

} // namespace VRK::Views
