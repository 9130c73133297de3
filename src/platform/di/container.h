#pragma once

#include <deque>
#include <functional>
#include <typeindex>
#include <unordered_map>

#include "platform/di/command.h"
#include "platform/di/construct.h"
#include "platform/di/factory.h"
#include "platform/di/life_cycle.h"
#include "platform/di/signal_bus.h"

namespace VRK {

/// Makes and owns a scene's services, models, mediators and commands: one of each, on demand, in any binding order.
/// What it does not bind itself comes from its parent. It binds its own `SignalBus` and `Scene`.
///
///     container.Bind<CacheService>().OnlyAs<ICacheService>().NonLazy();
///     container.BindPool<AssetItemView::Pool>({.Template = "AssetItem", .Group = "TempAssetsContainer"}, 10);
///     container.Declare<ShowHomeScreenCommandSignal, ShowHomeScreenCommand, SweepVideosCommand>();
class Container final : public Owner, public IResolver {
    struct Binding;

public:
    /// Says more about the binding just made.
    template <class T>
    class Binder {
    public:
        Binder(Container& container, Binding& binding) : _container(container), _binding(binding) {}

        /// Also reachable as these.
        template <class... Contracts>
        Binder As() const {
            (_container.AddContract(typeid(Contracts), _binding, &Upcast<T, Contracts>), ...);
            return *this;
        }

        /// Reachable as these, and not as itself.
        template <class... Contracts>
        Binder OnlyAs() const {
            _container._contracts.erase(typeid(T));
            return As<Contracts...>();
        }

        /// Made when the container starts, even if nobody asks for it.
        Binder NonLazy() const {
            _binding.isEager = true;
            return *this;
        }

    private:
        Container& _container;
        Binding& _binding;
    };

    Container(Scene& scene, const Ref<Container>& parent);
    ~Container() override;

    /// A new object, whose constructor's parameters are its dependencies. Its life-cycle roles are seen from its bases.
    template <class T>
    Binder<T> Bind() {
        return BindMade<T>([this] { return Construct<T>(*this); });
    }

    /// The object that `make` returns in a smart pointer.
    template <class T, class Make>
    Binder<T> BindMade(Make make) {
        return AddBinding<T>([make = std::move(make)] { return std::shared_ptr<T>(make()); }, true);
    }

    template <class T>
    Binder<T> BindValue(T value) {
        return BindMade<T>([value = std::move(value)] { return std::make_shared<T>(value); });
    }

    /// Something that outlives the container, such as a service of the runtime.
    template <class T>
    Binder<T> BindExisting(T& object) {
        return AddBinding<T>([&object] { return Unowned(&object); }, false);
    }

    /// A new component on a new object of the scene.
    template <class T>
    Binder<T> BindNewComponent() {
        return AddBinding<T>([this] { return Injected(*CreateHolder(typeid(T)).template Add<T>()); }, false);
    }

    /// The first `T` among the scene's own objects.
    template <class T>
    Binder<T> BindFromScene() {
        return AddBinding<T>([this] { return Unowned(_scene->Top().FindInChildren<T>(Inactive::Include).Get()); },
                             false);
    }

    template <class Factory>
    void BindFactory(TemplateSource source) {
        BindMade<Factory>([=, this] { return std::make_shared<Factory>(*_scene, source); });
    }

    template <class Pool>
    void BindPool(TemplateSource source, int initialSize = 0) {
        BindMade<Pool>([=, this] { return std::make_shared<Pool>(*_scene, source, initialSize); });
    }

    /// Declares a signal on this container's bus, with the commands that it runs, in order.
    template <SignalType Signal, class... Commands>
    void Declare(SignalBus::Subscribers subscribers = SignalBus::Subscribers::Expected) {
        _signals.Declare(typeid(Signal), subscribers);
        BindCommands<Signal, Commands...>();
    }

    /// Adds commands to a signal that is declared before the container starts. They run ahead of any subscriber.
    template <SignalType Signal, class... Commands>
    void BindCommands() {
        (AddCommand(typeid(Signal), typeid(Commands), &MakeCommand<Commands>, &Execute<Signal, Commands>), ...);
    }

    /// The same for a command whose named method runs in place of `Execute`.
    template <SignalType Signal, class Command, void (Command::*Method)()>
    void BindCommandMethod() {
        AddCommand(typeid(Signal), typeid(Command), &MakeCommand<Command>,
                   [](Owner& command, const AnySignal&) { (static_cast<Command&>(command).*Method)(); });
    }

    using IResolver::Resolve;
    using IResolver::TryResolve;
    void* Resolve(const std::type_info& type) override;
    void* TryResolve(const std::type_info& type) override;

    SignalBus& Signals() { return _signals; }

    /// Subscribes the commands, then makes the objects that are not lazy. Binding is over.
    void Start();
    /// Initializes the objects with that role, and begins to tick.
    void Initialize();
    /// Disposes of the objects, then ends their lifetimes. Their memory lasts as long as the container's.
    void Dispose();

private:
    using Cast = void* (*)(void*);

    struct Binding {
        const std::type_info* type = nullptr;
        std::function<std::shared_ptr<void>()> make;
        Cast toOwner = nullptr;
        Cast toInitializable = nullptr;
        Cast toTickable = nullptr;
        Cast toDisposable = nullptr;
        void* object = nullptr;
        bool isEager = false;
        bool isBeingMade = false;
    };

    struct Contract {
        Binding* binding;
        Cast cast;
    };

    struct CommandBinding {
        const std::type_info* signal;
        Binding* command;
        void (*execute)(Owner&, const AnySignal&);
    };

    template <class From, class To>
    static void* Upcast(void* object) {
        return static_cast<To*>(static_cast<From*>(object));
    }

    template <class T, class Role>
    static Cast RoleOf() {
        if constexpr (std::is_convertible_v<T*, Role*>) return &Upcast<T, Role>;
        return nullptr;
    }

    static std::shared_ptr<void> Unowned(void* object) { return {std::shared_ptr<void>(), object}; }

    template <class T>
    std::shared_ptr<void> Injected(T& component) {
        component.InjectFrom(*this);
        return Unowned(&component);
    }

    template <class T>
    Binder<T> AddBinding(std::function<std::shared_ptr<void>()> make, bool isOwned) {
        Binding& binding = _bindings.emplace_back(Binding{.type = &typeid(T), .make = std::move(make)});
        if (isOwned) {
            binding.toOwner = RoleOf<T, Owner>();
            binding.toInitializable = RoleOf<T, IInitializable>();
            binding.toTickable = RoleOf<T, ITickable>();
            binding.toDisposable = RoleOf<T, IDisposable>();
        }
        return Binder<T>(*this, binding).template As<T>();
    }

    template <class Command>
    static Owner* MakeCommand(IResolver& resolver) {
        return Detail::ConstructWith<Command>(resolver, std::index_sequence<>{});
    }

    template <class Signal, class Command>
    static void Execute(Owner& owner, const AnySignal& signal) {
        auto& command = static_cast<Command&>(owner);
        if constexpr (requires { command.Execute(signal); }) {
            command.Execute(signal);
        } else if constexpr (std::is_base_of_v<ICommand, Command>) {
            command.Execute();
        } else {
            command.Execute(*signal.As<Signal>());
        }
    }

    void AddContract(const std::type_info& type, Binding& binding, Cast cast);
    void AddCommand(const std::type_info& signal, const std::type_info& command, Owner* (*make)(IResolver&),
                    void (*execute)(Owner&, const AnySignal&));
    SceneObject& CreateHolder(const std::type_info& component) const;
    void* Materialize(Binding& binding);
    void Tick();

    Ref<Scene> _scene;
    Ref<Container> _parent;
    SignalBus _signals;
    std::deque<Binding> _bindings;
    std::unordered_map<std::type_index, Contract> _contracts;
    std::vector<CommandBinding> _commands;
    std::vector<std::shared_ptr<void>> _objects; ///< In the order made, so dependencies first.
    std::vector<ITickable*> _tickables;
    bool _isInitialized = false;
};

/// Gives a scene that is being built its container, as a child of the active scene's. `install` makes the bindings; the
/// container then starts and injects the scene's components. It is initialized when the scene is ready, and disposed of
/// when the scene unloads.
Container& Compose(Scene& scene, const std::function<void(Container&)>& install);

} // namespace VRK
