/*
 * Moves the focus through the Tab order in `_layer`, and renews that order as controls are used
 * and scenes load. `BeginFrame` runs in the input phase and notes the Tab claim and the focused
 * control, which `Tick` then uses to handle a press or a Tab. The effects of a press are deferred,
 * so that the controls it opens can appear first. `_history` gives Tab a place to go on from when
 * the focus is lost, and `_insertion` remembers the controls that a tagged control has added.
 */
#include "ui/navigation/keyboard_navigation_mediator.h"

#include "core/constants/scene_constants.h"
#include "core/signals/accessibility_signals.h"
#include "platform/scene/runtime.h"
#include "platform/scene/world.h"
#include "platform/ui/controls/dropdown.h"
#include "ui/navigation/current_scene.h"
#include "ui/navigation/navigation_input.h"
#include "ui/navigation/selectable_tags.h"
#include "ui/widgets/component_button_triggers.h"

namespace VRK::Views {

namespace {

constexpr float SwapDelay = 0.1f;

struct ServedScene {
    std::string_view name;
    bool refreshesOnSelect = false;
};

constexpr ServedScene ServedScenes[] = {
    {SceneNameConstants::Main, true},        {SceneNameConstants::Module3DModel},
    {SceneNameConstants::Module2DVideo},     {SceneNameConstants::Module3DVideo},
    {SceneNameConstants::ModuleQuiz},        {SceneNameConstants::ModulePuzzle, true},
    {SceneNameConstants::ModuleSolarSystem}, {SceneNameConstants::ModuleClassification},
    {SceneNameConstants::ModuleDrawingTool}, {SceneNameConstants::ModulePlexa},
};

/// Null when the current scene is not served.
const ServedScene* CurrentServedScene() {
    // The result points into the constant table, so it stays valid after the scene has changed.
    const auto* found = std::ranges::find(ServedScenes, CurrentScene().Name(), &ServedScene::name);
    return found == std::end(ServedScenes) ? nullptr : found;
}

} // namespace

void KeyboardNavigationMediator::Initialize() {
    _signals.Subscribe<FocusKeyboardNavigationSignal>(this, &KeyboardNavigationMediator::OnPanelFocus);
    Service<World>().SceneLoaded.Add(this, &KeyboardNavigationMediator::OnSceneLoaded);
    Runtime::Current().On(Phase::Input).Add(this, &KeyboardNavigationMediator::BeginFrame);
}

void KeyboardNavigationMediator::BeginFrame() {
    // In a scene that is not served the claim is empty, which also makes `Tick` return at once.
    _tabClaim = CurrentServedScene() ? Service<EventSystem>().ClaimTab() : nullptr;
    _focusedBefore = FocusedControl();
    _panels.ReleaseAbandoned();
}

void KeyboardNavigationMediator::Tick() {
    if (!_tabClaim) return;
    if (WasSubmitPressed(_input) || WasPointerReleased(_input)) OnControlUsed(_focusedBefore);
    if (const int direction = TabDirection(_input)) SelectNext(direction);
}

void KeyboardNavigationMediator::SetForceSelectable(const Ref<Selectable>& control, bool isClear) {
    // An unknown control may have appeared since the last refresh, so the order is read again
    // before the control is given up. A swapped layer is left as it is.
    if (!_layer.Contains(control) && !_layer.IsSwapped()) _layer.Refresh();
    // A control that is in the layer and active, but not usable, neither gets the focus nor clears
    // it, whatever `isClear` says.
    if (_layer.Contains(control) && control->IsActiveAndEnabled()) {
        if (control->IsUsable()) MoveFocusTo(control);
    } else if (isClear) {
        Service<EventSystem>().Select({});
    }
}

void KeyboardNavigationMediator::OnSceneLoaded() {
    Defer(this, EndOfFrame{}, [this] {
        _layer.Refresh();
        Clean();
    });
}

void KeyboardNavigationMediator::OnPanelFocus(const FocusKeyboardNavigationSignal& signal) {
    if (!signal.FocusCanvasGroup) return;
    signal.IsOnFocus ? _panels.Take(*signal.FocusCanvasGroup) : _panels.Release(signal.FocusCanvasGroup);
}

void KeyboardNavigationMediator::SelectNext(int direction) {
    // An earlier Tab may still be retrying, and would move the focus a second time.
    _retry.Stop();
    Clean();

    // Controls also appear unasked, when a reply arrives: look for them before Tab would start over without them.
    const int index = IndexIn(_layer.Controls(), FocusedControl());
    // Among five controls, index 4 with direction 1 is at the edge, as is index 0 with -1. A focus
    // outside the layer has index -1 and counts as an edge too.
    const bool isAtEdge = index < 0 || index + direction < 0 || index + direction >= std::ssize(_layer.Controls());
    if (_layer.Controls().empty() || (isAtEdge && !_layer.IsSwapped())) _layer.Refresh();

    if (!TryStep(direction)) _retry = StartRoutine(this, RetryStep(direction));
}

bool KeyboardNavigationMediator::TryStep(int direction) {
    const ControlList& controls = _layer.Controls();
    const int next = NextIndexIn(controls, IndexIn(controls, StartingControl()), direction,
                                 [](const Selectable& control) { return control.IsUsable(); });
    // Passes a copy of the reference, because `MoveFocusTo` can refresh the layer and so replace
    // the list that `controls` refers to.
    if (next >= 0) MoveFocusTo(Ref(controls[next]));
    return next >= 0;
}

Routine KeyboardNavigationMediator::RetryStep(int direction) {
    // Tries again at the end of each frame while there are controls but none is usable, for
    // instance during a transition. It ends when a step succeeds, when another Tab or a used
    // control stops it, or when the layer is empty, which clears the focus.
    while (!_layer.Controls().empty()) {
        co_await EndOfFrame{};
        _layer.Refresh();
        Clean();
        if (TryStep(direction)) co_return;
    }
    Service<EventSystem>().Select({});
}

Ref<Selectable> KeyboardNavigationMediator::StartingControl() {
    if (const Ref<Selectable> focused = FocusedControl(); _layer.Contains(focused)) return focused;
    TabOrder::Clean(_history);
    return _history.empty() ? nullptr : _history.back();
}

void KeyboardNavigationMediator::MoveFocusTo(const Ref<Selectable>& control) {
    Select(control);
    // Comes after the selection, so that an event fired on leaving the inserted controls finds the
    // focus already moved.
    CheckInsertedLayer(control);
    if (const auto tag = control->Object().Find<SelectableTagScrollable>())
        tag->ScrollRectToSelection(control->GetRect());
}

void KeyboardNavigationMediator::Select(const Ref<Selectable>& control) {
    control->Select();
    // Keeps a control in the history once, at its latest place: after A, B and C, selecting A
    // again leaves B, C, A.
    std::erase_if(_history, [&](const auto& earlier) { return !earlier || earlier == control; });
    _history.push_back(control);

    const Ref<SelectableTag> tag = control->Object().Find<SelectableTag>();
    const ServedScene* scene = CurrentServedScene();
    if ((tag && tag->GenerateLayerOnSelect) || (scene && scene->refreshesOnSelect)) _layer.Refresh();
}

void KeyboardNavigationMediator::CheckInsertedLayer(const Ref<Selectable>& focused) {
    if (!_insertion || !_insertion->IsInvokeOnOutLayer || _insertion->Layer.empty()) return;
    if (IndexIn(_insertion->Layer, focused) >= 0) return;
    // The member is emptied before the event fires, so a handler that moves the focus does not set
    // it off again.
    std::exchange(_insertion, {})->OnOutLayerEvent.Fire();
    _layer.Refresh();
}

void KeyboardNavigationMediator::OnControlUsed(const Ref<Selectable>& control) {
    _retry.Stop();
    Clean();
    if (_layer.Controls().empty()) _layer.Refresh();

    // A drop-down has its entries inserted behind it and its tags are not looked at. Waiting for
    // the end of the frame gives the list time to open.
    if (control.As<Dropdown>()) {
        Defer(this, EndOfFrame{}, [this, control] { InsertToLayer(control); });
    } else if (control.As<Clickable>() || control.As<Module::Core::UIComponent::ComponentButtonTriggers>()) {
        Defer(this, EndOfFrame{}, [this, control] { ApplyTags(control); });
    }
}

void KeyboardNavigationMediator::ApplyTags(const Ref<Selectable>& control) {
    const auto tags = control ? control->Object().FindAll<SelectableTag>() : std::vector<Ref<SelectableTag>>{};
    // Also the way taken when the control has gone by the end of the frame.
    if (tags.empty()) _layer.Refresh();
    for (const Ref<SelectableTag>& tag : tags) LayerOperation(tag, control);
}

void KeyboardNavigationMediator::LayerOperation(const Ref<SelectableTag>& tag, const Ref<Selectable>& control) {
    if (tag->GenerateLayerOnInteraction || tag.As<SelectableTagGenerate>()) {
        // Deferred, so the rebuild comes after an insertion or a layer change that the same tag
        // makes below.
        Defer(this, EndOfFrame{}, [this] { _layer.Rebuild(); });
    }

    if (const auto swap = tag.As<SelectableTagSwap>()) {
        Defer(this, RealSeconds{SwapDelay}, [this, target = swap->SwapTo] { SwapSelectable(target); });
    } else if (const auto insertion = tag.As<SelectableTagGenerateInsert>()) {
        // Has to be set before `InsertToLayer`, which records the new controls in it.
        _insertion = insertion;
        InsertToLayer(control);
    } else if (const auto layer = tag.As<SelectableTagLayer>()) {
        _layer.Swap(layer->Layer);
    }
}

void KeyboardNavigationMediator::InsertToLayer(const Ref<Selectable>& control) {
    const ControlList appeared = _layer.InsertNewAfter(control);
    if (_insertion) {
        ControlList& inserted = _insertion->Layer;
        // A drop-down inside the inserted controls adds its entries to them.
        if (control && &control->Object() == &_insertion->Object()) {
            // Starts the list anew, with or without the control itself. If it is included and two
            // controls appear, the list holds three; a drop-down among them that then opens with
            // four entries skips this step and makes it seven.
            inserted.assign(_insertion->IsInsertMySelectable ? 1 : 0, control);
        }
        std::ranges::copy(appeared, std::back_inserter(inserted));
    }
    Clean();
    // Gives the focus back to the control if opening the new ones took it away. `Select` is used
    // rather than `MoveFocusTo`, so this does not count as leaving the inserted controls.
    if (control && control->IsUsable() && !control->IsSelected()) Select(control);
}

void KeyboardNavigationMediator::SwapSelectable(const Ref<Selectable>& control) {
    // Selects the control directly, so it is not entered in the history. Without a target the
    // layer is still refreshed.
    if (control) control->Select();
    _layer.Refresh();
}

void KeyboardNavigationMediator::Clean() {
    _layer.Clean();
    if (_insertion) TabOrder::Clean(_insertion->Layer);
}

} // namespace VRK::Views
