#pragma once

#include <functional>
#include <typeindex>

#include "modules/framework/component/component_base.h"
#include "modules/framework/ui/ui_components.h"
#include "platform/render/screen.h"
#include "platform/scene/resolver.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/rect_transform.h"

/// The small controller framework of the multilayer module's screens and list rows. A controller is a component on the
/// root of its template; it holds a view record of the template's controls and, for a list row, a model record of the
/// row's data. It is initialized once, when the scene's container injects it, and disposed of when its object goes.
namespace VRK::Gui::Core {

class ControllerBase : public Component {
public:
    /// Keeps the scene's container. The injection methods of derived classes run after this one, so the controller
    /// starts only once they all have.
    void Inject(Scene& scene);

    virtual void Initialize() {}
    virtual void Dispose() {}

    IResolver& Container() const { return *_container; }

    /// A copy of the template of the application's own, under the controller's object.
    template <class T>
    Ref<T> InstantiateTemplate(std::string_view templateName) {
        return InstantiateTemplate<T>(templateName, Ref<SceneObject>(&Object()));
    }
    /// The copy is injected before it is moved under `parent`, at local position zero and scale one. Throws when there
    /// is no such template or it has no `T`.
    template <class T>
    Ref<T> InstantiateTemplate(std::string_view templateName, const Ref<SceneObject>& parent) {
        const Ref<SceneObject> copy = InstantiateObject(templateName, parent);
        const auto component = copy->Find<T>();
        if (!component) throw Error("The template \"{}\" has no {} on its root", templateName, typeid(T).name());
        return component;
    }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Ref<SceneObject> InstantiateObject(std::string_view templateName, const Ref<SceneObject>& parent) const;

    IResolver* _container = nullptr;
    bool _isDisposed = false;

    VRK_FIELDS(ControllerBase, Component)
};

/// Shows and hides its object through the canvas group on it and, for a screen, its anchors: a hidden screen lies one
/// screen width to the right.
class UiControllerBase : public ControllerBase {
public:
    void Initialize() override { SetVisibility(_isVisibility); }

    void SetStateComponent(bool active) {
        _isVisibility = active;
        SetVisibility(active);
    }
    void ShowComponent() { SetStateComponent(true); }
    void HideComponent() { SetStateComponent(false); }
    bool IsVisible() const { return _isVisibility; }

    void SetVisibility(bool visible);
    void SetAnchor(Vector2 anchorMin, Vector2 anchorMax);

    virtual bool UseAnchor() const { return false; }

protected:
    Ref<RectTransform> Rect();
    Ref<CanvasGroup> Group();

private:
    Ref<RectTransform> _rectTransform;
    Ref<CanvasGroup> _canvasGroup;
    bool _isLookedUp = false;
    bool _isVisibility = true;

    VRK_FIELDS(UiControllerBase, ControllerBase, _isVisibility)
};

/// A controller with a view record of its template: it also follows the screen's shape.
template <class TView>
class UiViewControllerBase : public UiControllerBase {
public:
    const TView& View() const { return _view; }

    virtual void ScreenOrientationToLandscape() {}
    virtual void ScreenOrientationToPortrait() {}

    /// For a developer following the module: logs each use of the view's buttons, press-and-hold buttons and toggles
    /// in debug builds. No screen calls it.
    void AddDebuggerToButtons() { Module::Core::Detail::AddDebuggerToButtons(*this, typeid(*this), _view); }
    /// Empties the handler lists of the same controls, those that others added included.
    void RemoveAllListeners() { Module::Core::Detail::RemoveAllListeners(_view); }

protected:
    /// Calls the hook of the shape when the screen's shape changed since the last call; a square screen calls none.
    void OnValidateScreenOrientation(Vector2Int size) {
        const bool fits = !_lastIsPortrait.has_value() || size.x == size.y || (*_lastIsPortrait == (size.x < size.y));
        if (size == _lastSize && fits) return;
        if (size.x == size.y) return;
        _lastIsPortrait = size.x < size.y;
        _lastSize = size;
        *_lastIsPortrait ? ScreenOrientationToPortrait() : ScreenOrientationToLandscape();
    }
    void OnEnabled() override {
        Screen& screen = Service<Screen>();
        OnValidateScreenOrientation(screen.Size());
        screen.Resized.Add(this, [this](Vector2Int size) { OnValidateScreenOrientation(size); });
    }

    TView _view;

private:
    std::optional<bool> _lastIsPortrait;
    Vector2Int _lastSize{0, 0};

    VRK_FIELDS(UiViewControllerBase, UiControllerBase, _view)
};

/// A row: its model is the row's data, set by the list that makes it.
template <class TModel, class TView>
class UiModelViewControllerBase : public UiViewControllerBase<TView> {
public:
    TModel& Model() { return _model; }
    const TModel& Model() const { return _model; }

protected:
    TModel _model;

    VRK_FIELDS(UiModelViewControllerBase, UiViewControllerBase<TView>)
};

/// A screen of the module, anchored.
class GuiControllerBase : public UiControllerBase {
public:
    bool UseAnchor() const override { return true; }
    VRK_FIELDS(GuiControllerBase, UiControllerBase)
};

template <class TView>
class GuiViewControllerBase : public UiViewControllerBase<TView> {
public:
    bool UseAnchor() const override { return true; }
    VRK_FIELDS(GuiViewControllerBase, UiViewControllerBase<TView>)
};

/// Drives several buttons as one, in their order.
class MultiButton {
public:
    MultiButton() = default;
    explicit MultiButton(std::vector<Ref<Button>> buttons) : _buttons(std::move(buttons)) {}

    bool Contains(const Ref<Button>& button) const { return std::ranges::count(_buttons, button) > 0; }
    /// The click of the first button only, or of every button.
    void Invoke(bool isFirst) const;

private:
    std::vector<Ref<Button>> _buttons;
};

/// Keeps several toggles in one state: switching one switches the others. The first one's state at construction is
/// the group's.
class MultiToggle {
public:
    MultiToggle() = default;
    MultiToggle(Owner* owner, std::vector<Ref<Toggle>> toggles);

    bool isOn() const { return _state->isOn; }
    /// Every toggle to the state; each one that changes raises its change.
    void SetIsOn(bool value) const;
    bool Contains(const Ref<Toggle>& toggle) const { return std::ranges::count(_state->toggles, toggle) > 0; }
    /// Raises the change of every toggle with its group's state, or with a value, changing none.
    void Invoke() const { Invoke(_state->isOn); }
    void Invoke(bool value) const;

private:
    /// Shared with the toggles' listeners, so that a copy of the group stays in step.
    struct State {
        std::vector<Ref<Toggle>> toggles;
        bool isOn = false;
    };
    static void Call(State& state, bool value);

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace VRK::Gui::Core
