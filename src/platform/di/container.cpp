/*
 * Turns bindings into objects on demand and takes them through start, initialization, ticking and
 * disposal. A request finds a contract, makes the binding's object if there is none yet, and casts
 * it to the type asked for; an unknown type goes on to the parent. Start must come before
 * Initialize, which uses the objects with roles without making them. Dispose ends lifetimes, and
 * the destructor frees the memory.
 */
#include "platform/di/container.h"

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/scene/runtime.h"

namespace VRK {

Container::Container(Scene& scene, const Ref<Container>& parent)
    : _scene(scene), _parent(parent), _signals(parent ? &parent->_signals : nullptr) {
    BindExisting(_signals);
    BindExisting(scene);
}

// Pops from the back because later objects may refer to earlier ones; a vector's own destruction
// promises no such order.
Container::~Container() {
    while (!_objects.empty()) _objects.pop_back();
}

void* Container::Resolve(const std::type_info& type) {
    void* object = TryResolve(type);
    if (!object) throw Error("Nothing is bound to {}", TypeName(type));
    return object;
}

void* Container::TryResolve(const std::type_info& type) {
    const auto contract = _contracts.find(type);
    if (contract != _contracts.end()) return contract->second.cast(Materialize(*contract->second.binding));
    return _parent ? _parent->TryResolve(type) : nullptr;
}

void Container::Start() {
    for (const CommandBinding& binding : _commands) {
        // The listener keeps a reference into _commands, so adding a command after this could
        // leave it dangling. The command is made when its signal first arrives, then reused.
        Listeners::Function run = [this, &binding](const void* signal) {
            binding.execute(*static_cast<Owner*>(Materialize(*binding.command)),
                            *static_cast<const AnySignal*>(signal));
        };
        _signals.Add(*binding.signal, {*this, run}, run);
    }
    for (Binding& binding : _bindings) {
        if (binding.isEager) Materialize(binding);
    }
    for (Binding& binding : _bindings) {
        if (binding.toInitializable || binding.toTickable || binding.toDisposable) Materialize(binding);
    }
}

void Container::Initialize() {
    _isInitialized = true;
    for (const Binding& binding : _bindings) {
        if (binding.toTickable) _tickables.push_back(static_cast<ITickable*>(binding.toTickable(binding.object)));
        if (!binding.toInitializable || !IsAlive()) continue;
        Guarded([&] { static_cast<IInitializable*>(binding.toInitializable(binding.object))->Initialize(); });
    }
    Runtime::Current().On(Phase::Tick).Add(this, &Container::Tick);
}

void Container::Tick() {
    for (ITickable* tickable : _tickables) {
        if (IsAlive()) Guarded([&] { tickable->Tick(); });
    }
}

void Container::Dispose() {
    for (auto binding = _bindings.rbegin(); _isInitialized && binding != _bindings.rend(); ++binding) {
        if (!binding->toDisposable) continue;
        Guarded([&] { static_cast<IDisposable*>(binding->toDisposable(binding->object))->Dispose(); });
    }
    _isInitialized = false;

    // Bindings whose object was never made, and existing or scene objects, which have no toOwner,
    // are passed over.
    for (const Binding& binding : _bindings) {
        if (binding.object && binding.toOwner) static_cast<Owner*>(binding.toOwner(binding.object))->EndLifetime();
    }
    EndLifetime();
}

void Container::AddContract(const std::type_info& type, Binding& binding, Cast cast) {
    if (!_contracts.try_emplace(type, Contract{&binding, cast}).second)
        throw Error("{} is bound twice", TypeName(type));
}

void Container::AddCommand(const std::type_info& signal, const std::type_info& command, Owner* (*make)(IResolver&),
                           void (*execute)(Owner&, const AnySignal&)) {
    // Contracts and commands point at bindings, and a deque keeps those addresses valid as it
    // grows at the end.
    Binding& binding = _bindings.emplace_back(Binding{
        .type = &command,
        .make = [this, make] { return std::shared_ptr<Owner>(make(*this)); },
        .toOwner = RoleOf<Owner, Owner>(),
    });
    _commands.push_back({&signal, &binding, execute});
}

SceneObject& Container::CreateHolder(const std::type_info& component) const {
    return *_scene->CreateObject(TypeName(component));
}

void* Container::Materialize(Binding& binding) {
    if (binding.object) return binding.object;
    // If A needs B and B needs A, A's flag is still set when B asks for it, so this throws instead
    // of recursing without end.
    if (std::exchange(binding.isBeingMade, true)) {
        throw Error("{} depends on itself: break the cycle with Lazy", TypeName(*binding.type));
    }

    try {
        binding.object = _objects.emplace_back(binding.make()).get();
    } catch (const std::exception& failure) {
        // Cleared so that a later request tries again instead of reporting a cycle.
        binding.isBeingMade = false;
        throw Error("{}, for {}", failure.what(), TypeName(*binding.type));
    }
    binding.isBeingMade = false;
    if (!binding.object) throw Error("The scene has no {}", TypeName(*binding.type));
    return binding.object;
}

} // namespace VRK
