/*
 * Starts and disposes of controllers, shows and hides their objects, and runs groups of buttons or
 * toggles as one. Visibility goes through a canvas group and a rectangle that are looked up
 * together on first use. A toggle group shares one state record with the listeners it adds, and
 * Call brings the other toggles into line after a change.
 */
#include "modules/multilayer/gui_core/gui_core.h"

#include "modules/framework/utilities/utilities.h"
#include "platform/render/screen.h"
#include "platform/scene/instantiate.h"

namespace VRK::Gui::Core {

void ControllerBase::Inject(Scene& scene) {
    _container = scene.Resolver().Get();
}

void ControllerBase::OnCreated() {
    Initialize();
}

void ControllerBase::OnDestroyed() {
    if (!std::exchange(_isDisposed, true)) Dispose();
}

Ref<SceneObject> ControllerBase::InstantiateObject(std::string_view templateName,
                                                   const Ref<SceneObject>& parent) const {
    const auto original = Module::Core::Utilities::Resources::GetSceneObject(templateName);
    if (!original) throw Error("There is no template \"{}\"", templateName);
    const Ref<SceneObject> copy = Instantiate(*original, parent);
    copy->SetLocalPosition(Vector3(0));
    copy->SetLocalScale(Vector3(1));
    return copy;
}

Ref<RectTransform> UiControllerBase::Rect() {
    // The flag, not the result, marks the search as done, so a missing component is not searched
    // for again. Group relies on this call to fill _canvasGroup.
    if (!std::exchange(_isLookedUp, true)) {
        _rectTransform = Object().Find<RectTransform>();
        _canvasGroup = Object().Find<CanvasGroup>();
    }
    return _rectTransform;
}

Ref<CanvasGroup> UiControllerBase::Group() {
    Rect();
    return _canvasGroup;
}

void UiControllerBase::SetVisibility(bool visible) {
    Module::Core::Utilities::Component::SetActiveCanvasGroup(Group(), visible);
    if (UseAnchor()) visible ? SetAnchor({0, 0}, {1, 1}) : SetAnchor({1, 0}, {2, 1});
}

void UiControllerBase::SetAnchor(Vector2 anchorMin, Vector2 anchorMax) {
    if (const auto rect = Rect()) rect->SetAnchors(anchorMin, anchorMax);
}

void MultiButton::Invoke(bool isFirst) const {
    for (const auto& button : _buttons) {
        if (button) button->Clicked.Fire();
        if (isFirst) return;
    }
}

MultiToggle::MultiToggle(Owner* owner, std::vector<Ref<Toggle>> toggles) {
    std::erase(toggles, nullptr);
    _state->toggles = std::move(toggles);
    if (_state->toggles.empty()) return;
    _state->isOn = _state->toggles.front()->IsOn();
    // Aligned before the listeners are added and without raising a change.
    for (const auto& toggle : _state->toggles) toggle->SetOnSilently(_state->isOn);
    for (const auto& toggle : _state->toggles) {
        toggle->ValueChanged.Add(owner, [state = _state](bool value) { Call(*state, value); });
    }
}

void MultiToggle::SetIsOn(bool value) const {
    for (const auto& toggle : _state->toggles) {
        if (toggle) toggle->SetOn(value);
    }
}

void MultiToggle::Call(State& state, bool value) {
    if (value == state.isOn) return;
    // Stored before the toggles are switched, which ends the recursion: in an off group of A and
    // B, switching A on sets B on, B's change calls back with true, and that already equals isOn.
    state.isOn = value;
    for (const auto& toggle : state.toggles) {
        if (toggle) toggle->SetOn(value);
    }
}

// The group's own listener hears this too, so a value other than isOn also switches the toggles
// through Call; a value equal to isOn only reaches the other listeners.
void MultiToggle::Invoke(bool value) const {
    for (const auto& toggle : _state->toggles) {
        if (toggle) toggle->ValueChanged.Fire(value);
    }
}

} // namespace VRK::Gui::Core
