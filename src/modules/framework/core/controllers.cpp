/*
 * Starts a module scene, runs its states and puts the application back when the scene goes.
 * Starting collects the active controllers of the loaded scenes into a table, initializes them in
 * table order and then the module itself; destruction runs the same way backwards, and only after
 * a start that got as far as setting the running flag. The module's own start saves the
 * surroundings that its release gives back. States are fetched from that table by exact class, and
 * a change leaves the old state before it enters the new one.
 */
#include "modules/framework/core/controllers.h"

#include "content/popups/failure_keys.h"
#include "content/popups/notifier.h"
#include "core/diagnostics/debug.h"
#include "core/screens/module_entry_point.h"
#include "modules/framework/component/component_base.h"
#include "modules/framework/orientation/screen_orientation_controller.h"
#include "platform/base/type_name.h"
#include "platform/render/rendering.h"

namespace VRK::Module::Core {

// The scene controller

void SceneControllerBase::Initialize() {
    Debug::LogGreen(this, Object().GetScene().Name(), "Initialize");
}

void SceneControllerBase::Release() {
    Debug::LogGreen(this, Object().GetScene().Name(), "Release");
}

// The list is built anew from the table at each call. The table is filled at the start and not
// changed afterwards, so adding and removing work from the same controllers.
std::vector<Ref<IScreenOrientationChange>> SceneControllerBase::GetScreenOrientationChanges() const {
    std::vector<Ref<IScreenOrientationChange>> changes;
    for (const Ref<ControllerBase>& controller : _controllers) {
        if (auto change = controller.As<IScreenOrientationChange>()) changes.push_back(std::move(change));
    }
    return changes;
}

void SceneControllerBase::OnStart() {
    ConnectControllers();
    for (const Ref<ControllerBase>& controller : _controllers) {
        if (!Guarded([&] { controller->Initialize(); })) {
            const ControllerBase& failed = *controller;
            Debug::LogError(this, "Initialize", fmt::format("{} failed to start", QualifiedTypeName(typeid(failed))));
        }
    }
    // Set before the module's own `Initialize`, so that a start that fails there is still released
    // by `OnDestroyed`.
    _isRunning = true;
    if (!Guarded([this] { Initialize(); })) OnStartFailed();
}

void SceneControllerBase::OnDestroyed() {
    // Clearing the flag first makes a second call do nothing, and a scene destroyed before it
    // started has nothing to release.
    if (!std::exchange(_isRunning, false)) return;
    // In the reverse of their start, so that none is left holding one that has been released.
    for (auto each = _controllers.rbegin(); each != _controllers.rend(); ++each) {
        // Each release is guarded by itself, so that one that throws does not keep the rest from
        // running.
        if (*each) Guarded([&] { (*each)->Release(); });
    }
    Guarded([this] { Release(); });
}

void SceneControllerBase::ConnectControllers() {
    for (const Ref<Scene>& scene : Service<World>().Scenes()) {
        for (const Ref<ControllerBase>& controller : scene->Top().FindAllInChildren<ControllerBase>(Inactive::Skip)) {
            const ControllerBase& found = *controller;
            // The index given is the position that `push_back` is about to fill: the third new
            // class gets 2. Nothing is erased from `_controllers`, so the stored positions stay
            // right. The key is the object's dynamic class, hence the reference passed to
            // `typeid`.
            const auto [entry, isNew] = _index.try_emplace(typeid(found), _controllers.size());
            if (isNew) {
                _controllers.push_back(controller);
            } else {
                // The second one stays out of the table, so this class neither initializes nor
                // releases it.
                Debug::LogError(this, "Connect",
                                fmt::format("A second {} is left out", QualifiedTypeName(typeid(found))));
            }
        }
    }
}

// The module controller

std::vector<Ref<Component>> ModuleControllerBase::FindAllLive(bool (*isOne)(const Component&)) {
    // The walk is shared by the templates of the header, which pass their class test as a plain
    // function; a lambda with captures would not convert to it.
    std::vector<Ref<Component>> found;
    for (const Ref<Scene>& scene : Service<World>().Scenes()) {
        for (const Ref<Component>& each : scene->Top().FindAllInChildren<Component>(Inactive::Skip)) {
            if (isOne(*each)) found.push_back(each);
        }
    }
    return found;
}

void ModuleControllerBase::Initialize() {
    SceneControllerBase::Initialize();
    const Rendering& rendering = Service<Rendering>();
    _surroundings = {rendering.Sky(), rendering.Ambient(), Service<Device>().Orientation()};
    for (const Ref<Camera>& camera : Service<Rendering>().Cameras()) {
        if (&camera->Object().GetScene() == &Object().GetScene()) continue;
        // The camera's state is noted before it is switched off. One that was already disabled is
        // kept as false and so is not turned on by `Release`.
        _defaultCamerasOutOfScene.emplace_back(camera, camera->IsEnabled());
        camera->SetEnabled(false);
    }
}

void ModuleControllerBase::FollowScreenOrientation() {
    const auto orientation = ScreenOrientationController::Instance();
    // The flag is set only once an orientation controller is found, so a call made too early can
    // be repeated, while a repeated call after success adds nothing twice.
    if (!orientation || std::exchange(_isFollowingOrientation, true)) return;
    orientation->AddScreenOrientationChange(GetScreenOrientationChanges());
}

void ModuleControllerBase::Release() {
    if (const auto orientation = ScreenOrientationController::Instance();
        orientation && std::exchange(_isFollowingOrientation, false)) {
        orientation->RemoveScreenOrientationChange(GetScreenOrientationChanges());
    }
    for (const auto& [camera, wasEnabled] : _defaultCamerasOutOfScene) {
        // A camera may have gone with its own scene in the meantime.
        if (camera) camera->SetEnabled(wasEnabled);
    }
    // Empty when `Initialize` did not get as far as saving them; there is then nothing to give
    // back.
    if (_surroundings) {
        Rendering& rendering = Service<Rendering>();
        rendering.SetSky(_surroundings->sky);
        rendering.SetAmbient(_surroundings->ambient);
        Service<Device>().SetOrientation(_surroundings->orientation);
    }
    SceneControllerBase::Release();
}

void ModuleControllerBase::ChangeState(const Ref<StateControllerBase>& state, const std::type_info& type) {
    if (!state) {
        Debug::LogErrorRed(type, "This state does not exist.");
        // The state shown stays entered: left, it would hide its panels and leave the module with no way out.
        return;
    }
    if (_currentState) _currentState->ExitState();
    // Stored before `EnterState`, so that a state that switches on from within its own entry is
    // itself the one that is left. Entering the current state again leaves it first and then
    // enters it.
    _currentState = state;
    state->EnterState();
    if (const auto orientation = ScreenOrientationController::Instance()) orientation->RecalculateScreenOrientation();
}

void ModuleControllerBase::Abandon(std::string_view reasonKey, std::string_view why) {
    // The flag goes up before anything else, so that further failures while closing show no second
    // message.
    if (std::exchange(_isAbandoned, true)) return;
    Log::Warning("The module of \"{}\" cannot go on: {}", Object().GetScene().Name(), why);
    Object().GetScene().Resolver()->Resolve<Services::Notifier>().ShowFailure(reasonKey);
    CloseModule();
}

void ModuleControllerBase::OnStartFailed() {
    Abandon(FailureKeys::Module, "its start failed");
}

void ModuleControllerBase::CloseModule() {
    CloseModule(nullptr);
}

void ModuleControllerBase::CloseModule(const Ref<Common::ModuleEntryPoint>& entryPoint) {
    if (entryPoint) {
        // The given entry point comes first, then the scene's own, even an inactive one; without
        // either the scene is just unloaded.
        entryPoint->CloseModule();
    } else if (const auto entry =
                   Object().GetScene().Top().FindInChildren<Common::ModuleEntryPoint>(Inactive::Include)) {
        entry->CloseModule();
    } else {
        Object().GetScene().Unload();
    }
}

// States

void StateControllerBase::EnterState() {
    Debug::LogBlue(this, "EnterState");
}

void StateControllerBase::ExitState() {
    Debug::LogBlue(this, "ExitState");
}

ModuleControllerBase& StateControllerBase::Module() const {
    // Looked up at the first use and kept; the search is repeated when the kept reference is
    // empty. Inactive objects count too, so a state can reach its module while that is switched
    // off.
    if (!_module) _module = Object().GetScene().Top().FindInChildren<ModuleControllerBase>(Inactive::Include);
    if (!_module) throw Error("The scene \"{}\" has no module controller", Object().GetScene().Name());
    return *_module;
}

void StateControllerBase::Show(std::initializer_list<ComponentBase*> panels, bool isShown) {
    for (auto* panel : panels) {
        if (panel) panel->SetStateComponent(isShown);
    }
}

} // namespace VRK::Module::Core
