/*
 * Gives panels and sub-panels one life cycle: starting makes the controller, connects it, starts
 * it and then hides the whole, and stopping runs the controller's clean-up before the hiding. A
 * panel's controller hands both steps on to the contents that it finds by walking the fields of
 * the view's record, so a content that the record does not list is not started by it. The same
 * walk adds the logging listeners and later empties the listener lists. Controllers keep bare
 * pointers to the view and model, which is why connecting has to come before starting.
 */
#pragma once

#include "core/diagnostics/debug.h"
#include "modules/framework/orientation/screen_orientation_controller.h"
#include "modules/framework/ui/ui_components.h"
#include "platform/serial/record.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/rect_transform.h"

/// Module screens are panels ("components", found and started by the module) made of sub-panels ("contents", started
/// by the panel that holds them). Each owns a view, a record of its controls set in the template, and makes its own
/// controller when it starts. Every panel and content starts hidden; the states show what they use.
namespace VRK::Module::Core {

/// How a panel or content is shown and hidden: a hidden one is clear, takes no pointer and lies one parent's width to
/// the right. A missing group or rectangle is skipped.
class Visibility {
public:
    // Only the reference is kept, so the owner may still be under construction here, as it is when
    // a panel passes `*this`. The owner must outlive this object.
    explicit Visibility(const VRK::Component& owner) : _owner(owner) {}

    Ref<RectTransform> Rect() const;
    Ref<CanvasGroup> Group() const;

    bool Interactable() const;
    void SetInteractable(bool isInteractable) const;
    void Set(bool isVisible) const;
    void AnchorShown() const;
    void AnchorHidden() const;

private:
    const VRK::Component& _owner;
    // Mutable because the const getters fill them at the first use.
    mutable Ref<RectTransform> _rect;
    mutable Ref<CanvasGroup> _group;
};

/// A panel of a module scene, started and stopped by the module.
class ComponentBase : public ControllerBase, public IScreenOrientationChange {
public:
    Ref<RectTransform> rectTransform() const { return _visibility.Rect(); }
    Ref<CanvasGroup> canvasGroup() const { return _visibility.Group(); }
    bool Interactable() const { return _visibility.Interactable(); }
    void SetInteractable(bool isInteractable) const { _visibility.SetInteractable(isInteractable); }

    void ShowComponent() { SetVisibility(true); }
    void HideComponent() { SetVisibility(false); }
    void SetStateComponent(bool isActive) { SetVisibility(isActive); }

    void ScreenOrientationToLandscape() override {}
    void ScreenOrientationToPortrait() override {}

    // Only the anchors are set, so the panel has its full place while its controller starts. The
    // alpha and the pointer settings wait for the hiding that ends the start in `ComponentVCBase`.
    void Initialize() override { _visibility.AnchorShown(); }
    void Release() override {
        SetVisibility(false);
        _visibility.AnchorHidden();
    }

protected:
    void SetVisibility(bool isVisible) { _visibility.Set(isVisible); }

private:
    Visibility _visibility{*this};

    VRK_FIELDS(ComponentBase, ControllerBase)
};

namespace Content {

/// What the panel that holds it starts and stops; the module never sees it.
class SceneObjectControllerBase : public VRK::Component,
                                  public Interfaces::IInitializable,
                                  public Interfaces::IReleasable {
public:
    void Initialize() override {}
    void Release() override {}

    VRK_FIELDS(SceneObjectControllerBase, VRK::Component)
};

} // namespace Content

/// A sub-panel: a layout of a panel, or a part of one.
class ContentBase : public Content::SceneObjectControllerBase {
public:
    Ref<RectTransform> rectTransform() const { return _visibility.Rect(); }
    Ref<CanvasGroup> canvasGroup() const { return _visibility.Group(); }
    bool Interactable() const { return _visibility.Interactable(); }
    void SetInteractable(bool isInteractable) const { _visibility.SetInteractable(isInteractable); }

    // Virtual, unlike those of a panel, so that a content can do more when it is shown or hidden.
    // `SetStateComponent` goes through them, and so the hiding at the end of a start reaches an
    // override too.
    virtual void ShowComponent() { SetVisibility(true); }
    virtual void HideComponent() { SetVisibility(false); }
    void SetStateComponent(bool isActive) { isActive ? ShowComponent() : HideComponent(); }

    void Initialize() override { _visibility.AnchorShown(); }
    // Hides directly and not through `HideComponent`, so an override of that does not run on
    // release. What it does must be undone elsewhere if the release needs it.
    void Release() override {
        SetVisibility(false);
        _visibility.AnchorHidden();
    }

protected:
    void SetVisibility(bool isVisible) { _visibility.Set(isVisible); }

private:
    Visibility _visibility{*this};

    VRK_FIELDS(ContentBase, Content::SceneObjectControllerBase)
};

namespace Detail {

/// Walks the members of a view record: `visit(name, member)` for each.
template <class TView, class Visit>
void ForEachControl(TView& view, Visit&& visit) {
    // A view that is no record is passed over without an error: it gets no logging, its listeners
    // are not emptied and its contents are not started.
    if constexpr (Record<TView>) {
        // `field` is a pointer to a member, so the visitor gets the view's own control and not a
        // copy, and listeners added to it stay.
        ForEachField<TView>([&](const char* name, auto field) { visit(name, view.*field); });
    }
}

// These sort the members of a view at compile time. A `Ref` to a class derived from `ContentBase`
// counts, and so does a vector of such refs; a `Ref<Label>` does not. The class must be complete
// here, so a view's contents need their definitions and not just forward declarations.
template <class T>
inline constexpr bool IsContentRef = false;
template <class T>
inline constexpr bool IsContentRef<Ref<T>> = std::is_base_of_v<ContentBase, T>;
template <class T>
inline constexpr bool IsContentList = false;
template <class T>
inline constexpr bool IsContentList<std::vector<T>> = IsContentRef<T>;

/// Logs each use of the view's buttons and toggles, for a developer following a module.
template <class TView>
void AddDebuggerToButtons(Owner& owner, const std::type_info& controller, TView& view) {
    // With debugging off this returns before any listener is added.
    if constexpr (!Debug::IsEnabled) return;
    ForEachControl(view, [&](const char* name, auto& member) {
        using Member = std::decay_t<decltype(member)>;
        // The type information lives as long as the program, so the listeners may keep a reference
        // to it. They copy `log` itself, since it is gone when this function returns.
        const auto log = [&controller, name](std::string_view title) {
            Debug::Log(controller, title, name, Color{0.5f, 0.5f, 0.5f}, Color{0, 0, 0}, Color{0.5f, 0.5f, 0.5f});
        };
        if constexpr (std::is_same_v<Member, UIComponent::ComponentButton>) {
            member.AddListener(&owner, [log] { log("onClick"); });
        } else if constexpr (std::is_same_v<Member, Ref<UIComponent::ComponentButtonTriggers>>) {
            if (member) member->OnPointerDownEvent.Add(&owner, [log] { log("onClickTriggers"); });
        } else if constexpr (std::is_same_v<Member, UIComponent::ComponentToggle>) {
            member.AddListener(&owner, [log](bool isOn) { log(isOn ? "onToggle:True" : "onToggle:False"); });
        }
    });
}

/// Empties the handler lists of the view's buttons and toggles, those that others added included.
template <class TView>
void RemoveAllListeners(TView& view) {
    ForEachControl(view, [](const char*, auto& member) {
        using Member = std::decay_t<decltype(member)>;
        // The kinds of control here are the ones that `AddDebuggerToButtons` listens to. A new
        // kind needs a branch in both, or its listeners outlast the release.
        if constexpr (std::is_same_v<Member, UIComponent::ComponentButton> ||
                      std::is_same_v<Member, UIComponent::ComponentToggle>) {
            member.RemoveAllListeners();
        } else if constexpr (std::is_same_v<Member, Ref<UIComponent::ComponentButtonTriggers>>) {
            if (member) member->OnPointerDownEvent.Clear();
        }
    });
}

// `step` is called through a pointer to a virtual method, so each content runs its own override.
// Contents are visited in the order of the record's fields, and those of a list in the order of
// the list; empty refs are skipped.
template <class TView>
void ForEachContent(TView& view, void (ContentBase::*step)()) {
    ForEachControl(view, [step](const char*, auto& member) {
        using Member = std::decay_t<decltype(member)>;
        if constexpr (IsContentRef<Member>) {
            if (member) ((*member).*step)();
        } else if constexpr (IsContentList<Member>) {
            for (const auto& each : member) {
                if (each) ((*each).*step)();
            }
        }
    });
}

} // namespace Detail

// Controllers: plain objects that a panel or content makes when it starts.

/// The controller of a panel: it starts and stops the contents of the panel's view.
template <class TView>
class ComponentControllerBase : public Owner, public Interfaces::IInitializable, public Interfaces::IReleasable {
public:
    // The view is not owned. It must be connected before `Initialize` or `View` is used, and must
    // outlive the controller.
    void Connect(TView& view) { _view = &view; }
    TView& View() const { return *_view; }

    // A controller that overrides this has to call it, or the contents of its view never start and
    // have no controllers of their own. After it they are started and hidden.
    void Initialize() override {
        // `typeid` of the object gives the derived class, so the log names the actual controller.
        Detail::AddDebuggerToButtons(*this, typeid(*this), *_view);
        Detail::ForEachContent(*_view, &ContentBase::Initialize);
    }
    // The listeners go first, so nothing that a content does while it stops can reach a handler on
    // this view's buttons.
    void Release() override {
        Detail::RemoveAllListeners(*_view);
        Detail::ForEachContent(*_view, &ContentBase::Release);
    }

protected:
    void DebugLog(std::string_view title, std::string_view infoName) const {
        Debug::Log(typeid(*this), title, infoName, Color{0.5f, 0.5f, 0.5f}, Color{0, 0, 0}, Color{0.5f, 0.5f, 0.5f});
    }

private:
    TView* _view = nullptr;
};

namespace Content {

// Neither helper is called from here: a derived controller that holds a view calls them itself, as
// the two below with a view do.
class ControllerBase : public Owner, public Interfaces::IInitializable, public Interfaces::IReleasable {
public:
    void Initialize() override {}
    void Release() override {}

protected:
    template <class TView>
    void AddDebuggerToButtons(TView& view) {
        Detail::AddDebuggerToButtons(*this, typeid(*this), view);
    }
    template <class TView>
    void RemoveAllListeners(TView& view) {
        Detail::RemoveAllListeners(view);
    }
};

} // namespace Content

class ContentControllerBase : public Content::ControllerBase {};

// Logs and empties the listeners of its view, but unlike a panel's controller does not start or
// stop contents listed in it. A content nested in another one needs its holder to do that.
template <class TView>
class ContentControllerWithViewBase : public Content::ControllerBase {
public:
    void Connect(TView& view) { _view = &view; }
    TView& View() const { return *_view; }

    void Initialize() override { AddDebuggerToButtons(*_view); }
    void Release() override { RemoveAllListeners(*_view); }

private:
    TView* _view = nullptr;
};

// Starting and stopping do nothing with the model here; the content that owns it takes care of
// both.
template <class TModel>
class ContentControllerWithModelBase : public Content::ControllerBase {
public:
    void Connect(TModel& model) { _model = &model; }
    TModel& Model() const { return *_model; }

private:
    TModel* _model = nullptr;
};

// The two `Connect` overloads are told apart by type alone, so the model and the view must be
// different types. `Initialize` already uses the view.
template <class TModel, class TView>
class ContentControllerWithModelViewBase : public Content::ControllerBase {
public:
    void Connect(TModel& model) { _model = &model; }
    void Connect(TView& view) { _view = &view; }
    TModel& Model() const { return *_model; }
    TView& View() const { return *_view; }

    void Initialize() override { AddDebuggerToButtons(*_view); }
    void Release() override { RemoveAllListeners(*_view); }

private:
    TModel* _model = nullptr;
    TView* _view = nullptr;
};

namespace Detail {

// Decided at compile time by the interface and not by the method: a model or view that has an
// `Initialize` but does not derive from `IInitializable` is left alone.
template <class T>
void InitializeIfItCan(T& part) {
    if constexpr (std::is_base_of_v<Interfaces::IInitializable, T>) part.Initialize();
}
template <class T>
void ReleaseIfItCan(T& part) {
    if constexpr (std::is_base_of_v<Interfaces::IReleasable, T>) part.Release();
}

} // namespace Detail

// Panels and contents that own a view (set in the template), a model and a controller.

template <class TView, class TController>
    requires std::is_base_of_v<ComponentControllerBase<TView>, TController>
class ComponentVCBase : public ComponentBase {
public:
    // Read-only from outside; the controller changes the controls through the reference that it
    // was connected with.
    const TView& View() const { return _view; }
    // Must not be called before `Initialize`, which makes the controller. It stays valid after
    // `Release`, until the next start replaces it.
    TController& Controller() const { return *_controller; }

    void Initialize() override {
        ComponentBase::Initialize();
        _controller = std::make_unique<TController>();
        _controller->Connect(_view);
        _controller->Initialize();
        // Comes last, so a panel ends hidden even if its controller showed it while starting.
        HideComponent();
    }
    void Release() override {
        // The check lets a panel be released that was never started.
        if (_controller) _controller->Release();
        ComponentBase::Release();
    }

protected:
    // Declared before the controller, so it is destroyed after it and the controller's pointer
    // holds to the end.
    TView _view;
    std::unique_ptr<TController> _controller;

    // Only the view is listed, since the controller is made at each start and has nothing to be
    // set in the template.
    VRK_FIELDS(ComponentVCBase, ComponentBase, _view)
};

// For a content without controls or data of its own: nothing is connected, so the controller needs
// no `Connect`.
template <class TController>
class ContentCBase : public ContentBase {
public:
    TController& Controller() const { return *_controller; }

    void Initialize() override {
        ContentBase::Initialize();
        _controller = std::make_unique<TController>();
        _controller->Initialize();
        SetStateComponent(false);
    }
    void Release() override {
        if (_controller) _controller->Release();
        ContentBase::Release();
    }

protected:
    std::unique_ptr<TController> _controller;

    VRK_FIELDS(ContentCBase, ContentBase)
};

template <class TView, class TController>
class ContentVCBase : public ContentBase {
public:
    const TView& View() const { return _view; }
    TController& Controller() const { return *_controller; }

    void Initialize() override {
        ContentBase::Initialize();
        _controller = std::make_unique<TController>();
        _controller->Connect(_view);
        // The view is started ahead of the controller, which can then rely on it in its own
        // `Initialize`.
        Detail::InitializeIfItCan(_view);
        _controller->Initialize();
        SetStateComponent(false);
    }
    void Release() override {
        // Not guarded by a check as the controller is, so a view's `Release` has to bear being
        // called without a start.
        Detail::ReleaseIfItCan(_view);
        if (_controller) _controller->Release();
        ContentBase::Release();
    }

protected:
    TView _view;
    std::unique_ptr<TController> _controller;

    VRK_FIELDS(ContentVCBase, ContentBase, _view)
};

template <class TModel, class TController>
class ContentMCBase : public ContentBase {
public:
    TModel& Model() const { return *_model; }
    TController& Controller() const { return *_controller; }

    void Initialize() override {
        ContentBase::Initialize();
        // A new model at each start, so nothing from an earlier run is carried over.
        _model = std::make_unique<TModel>();
        _controller = std::make_unique<TController>();
        _controller->Connect(*_model);
        Detail::InitializeIfItCan(*_model);
        _controller->Initialize();
        SetStateComponent(false);
    }
    void Release() override {
        // The model lives on after its release, and the controller can still reach it while it
        // stops.
        if (_model) Detail::ReleaseIfItCan(*_model);
        if (_controller) _controller->Release();
        ContentBase::Release();
    }

protected:
    std::unique_ptr<TModel> _model;
    std::unique_ptr<TController> _controller;

    VRK_FIELDS(ContentMCBase, ContentBase)
};

// The controller needs a `Connect` for the model and another for the view, as
// `ContentControllerWithModelViewBase` has.
template <class TModel, class TView, class TController>
class ContentMVCBase : public ContentBase {
public:
    TModel& Model() const { return *_model; }
    const TView& View() const { return _view; }
    TController& Controller() const { return *_controller; }

    void Initialize() override {
        ContentBase::Initialize();
        _model = std::make_unique<TModel>();
        _controller = std::make_unique<TController>();
        _controller->Connect(*_model);
        _controller->Connect(_view);
        // Both pointers are set before anything starts. The model is started first, then the view,
        // and the controller last, when it can use them both.
        Detail::InitializeIfItCan(*_model);
        Detail::InitializeIfItCan(_view);
        _controller->Initialize();
        SetStateComponent(false);
    }
    void Release() override {
        // Stopped in the order of the start and not in reverse: when the controller's `Release`
        // runs, the model and the view have already had theirs, so it must not count on what those
        // let go.
        if (_model) Detail::ReleaseIfItCan(*_model);
        Detail::ReleaseIfItCan(_view);
        if (_controller) _controller->Release();
        ContentBase::Release();
    }

protected:
    // The controller stands last so that it is destroyed first, while the model and view that it
    // points to still exist.
    std::unique_ptr<TModel> _model;
    TView _view;
    std::unique_ptr<TController> _controller;

    VRK_FIELDS(ContentMVCBase, ContentBase, _view)
};

} // namespace VRK::Module::Core
