#pragma once

#include <typeindex>
#include <unordered_map>

#include "core/fwd.h"
#include "modules/fwd.h"
#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/scene/component_type.h"
#include "platform/scene/world.h"

/// The skeleton of a module scene. Every controller of the scene is a component derived from `ControllerBase`; one
/// `ModuleControllerBase` finds them all when the module starts, initializes them and then itself, and releases them
/// when its scene goes. States hand over with `ActiveState<T>()`.

namespace VRK::Module::Core {

namespace Interfaces {

class IInitializable {
public:
    virtual void Initialize() = 0;

protected:
    ~IInitializable() = default;
};

class IReleasable {
public:
    virtual void Release() = 0;

protected:
    ~IReleasable() = default;
};

} // namespace Interfaces

/// What the module starts and stops: states, panels and the module's own controllers. Its set-up belongs in
/// `Initialize` and its tear-down in `Release`, never in its constructor or its component callbacks.
class ControllerBase : public Component, public Interfaces::IInitializable, public Interfaces::IReleasable {
public:
    void Initialize() override {}
    void Release() override {}

    VRK_FIELDS(ControllerBase, Component)
};

/// Holds the controllers of its scene, one of each exact class, in the order in which the scene lists them.
class SceneControllerBase : public Component, public Interfaces::IInitializable, public Interfaces::IReleasable {
public:
    void Initialize() override;
    void Release() override;

    /// The controller of exactly class `T`; a base class finds none of its subclasses.
    template <class T>
    Ref<T> Get() const {
        const auto entry = _index.find(typeid(T));
        return entry == _index.end() ? nullptr : _controllers[entry->second].template As<T>();
    }

    template <class T>
    bool TryGet(Ref<T>& controller) const {
        controller = Get<T>();
        return static_cast<bool>(controller);
    }

    /// Those of its controllers that follow the screen's shape, in table order.
    std::vector<Ref<IScreenOrientationChange>> GetScreenOrientationChanges() const;

    /// Whether the module has started and not yet stopped.
    bool IsRunning() const { return _isRunning; }

protected:
    /// Finds, initializes and starts. A controller that fails to initialize is logged and stays in the table.
    void OnStart() override;
    /// Its own `Initialize` threw.
    virtual void OnStartFailed() {}
    /// Releases the controllers in the reverse of their start, and then itself.
    void OnDestroyed() override;

private:
    void ConnectControllers();

    std::vector<Ref<ControllerBase>> _controllers;
    std::unordered_map<std::type_index, std::size_t> _index;
    bool _isRunning = false;

    VRK_FIELDS(SceneControllerBase, Component)
};

class StateControllerBase;

/// The root of a module: it holds the current state, and switches the other scenes' cameras off while it runs. When it
/// stops it gives back the cameras, the sky, the ambient light and the screen's orientation as they were.
class ModuleControllerBase : public SceneControllerBase {
public:
    /// The module controller of the loaded scenes, if there is one. Nothing is made when there is none.
    static Ref<ModuleControllerBase> Instance() { return ConnectInstance<ModuleControllerBase>(); }

    /// The one `T` of the loaded scenes, kept until it dies; the first found, with a warning, when there are several.
    template <class T>
    static Ref<T> ConnectInstance() {
        Ref<T>& instance = Service<InstanceOf<T>>().instance;
        if (!instance) instance = FindOnly<T>();
        return instance;
    }

    void Initialize() override;
    void Release() override;

    /// Leaves the current state for the state of exactly class `T`. A class that the scene lacks is logged, and the
    /// current state goes on.
    template <class T>
    void ActiveState() {
        ChangeState(Get<T>(), typeid(T));
    }

    Ref<StateControllerBase> CurrentState() const { return _currentState; }

    /// Tells the user that the module cannot go on, in words of the translation key, and goes home. Safe to call at
    /// any moment of the start, also before `Initialize` has run.
    void Abandon(std::string_view reasonKey, std::string_view why);

    /// Shows the home screen and unloads the module's scene.
    void CloseModule();
    /// The same through `entryPoint`, the one a state was given in its scene; the scene's own when it was given none.
    void CloseModule(const Ref<Common::ModuleEntryPoint>& entryPoint);

protected:
    void OnStartFailed() override;

    /// Has the panels of the scene follow the screen's shape, each told the present one at once, until the module
    /// stops. Nothing in a scene without an orientation controller.
    void FollowScreenOrientation();

private:
    template <class T>
    struct InstanceOf {
        Ref<T> instance;
    };

    static std::vector<Ref<Component>> FindAllLive(bool (*isOne)(const Component&));

    template <class T>
    static Ref<T> FindOnly() {
        const auto found = FindAllLive([](const Component& each) { return dynamic_cast<const T*>(&each) != nullptr; });
        if (found.size() > 1) {
            Log::Warning(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening the scene might fix it.");
        }
        return found.empty() ? nullptr : found.front().template As<T>();
    }

    void ChangeState(const Ref<StateControllerBase>& state, const std::type_info& type);

    /// What the module may change of the application's look, and gives back as it was.
    struct Surroundings {
        std::shared_ptr<Material> sky;
        Color ambient;
        ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    };

    Ref<StateControllerBase> _currentState;
    std::vector<std::pair<Ref<Camera>, bool>> _defaultCamerasOutOfScene;
    std::optional<Surroundings> _surroundings;
    bool _isAbandoned = false;
    bool _isFollowingOrientation = false;

    VRK_FIELDS(ModuleControllerBase, SceneControllerBase)
};

/// One step of a module. It wires its handlers when it is entered and removes the same ones when it is left.
class StateControllerBase : public ControllerBase {
public:
    virtual void EnterState();
    virtual void ExitState();

protected:
    /// The module of this state's scene.
    ModuleControllerBase& Module() const;

    /// A panel or controller of the module that the state cannot do without: a scene that lacks it is broken, and the
    /// fault says which.
    template <class T>
    Ref<T> Required() const {
        const Ref<T> found = Module().Get<T>();
        if (!found) throw Error("The scene of {} has no {}", Object().Name(), typeid(T).name());
        return found;
    }
    /// Shows or hides panels together; a panel that is absent is passed over.
    static void Show(std::initializer_list<ComponentBase*> panels, bool isShown);

    /// The module of this state's scene, as the module's own class.
    template <class T>
    T& ModuleAs() const {
        auto* module = dynamic_cast<T*>(&Module());
        if (!module) throw Error("The module of \"{}\" is no {}", Object().GetScene().Name(), typeid(T).name());
        return *module;
    }

    template <class T>
    Ref<T> GetState() const {
        return Module().Get<T>();
    }

    template <class T>
    bool TryGetState(Ref<T>& state) const {
        return Module().TryGet(state);
    }

    template <class T>
    void ActiveState() const {
        Module().ActiveState<T>();
    }

private:
    mutable Ref<ModuleControllerBase> _module;

    VRK_FIELDS(StateControllerBase, ControllerBase)
};

} // namespace VRK::Module::Core
