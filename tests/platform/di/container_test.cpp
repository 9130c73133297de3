/*
 * Tests the dependency container and its signal bus inside real scenes. Load composes a scene
 * around a container and returns that container; the bound classes, commands and subscribers then
 * write lines to one shared Journal, and the order of those lines is what most tests compare. The
 * journal is bound in the scene "Main" alone, so a module that needs it must be loaded after Main
 * and finds it through its parent.
 */
#include "platform/di/container.h"

#include "platform/scene/component_type.h"
#include "platform/scene/routine.h"
#include "platform/templates/templates.h"
#include "support/runtime_test.h"

namespace VRK::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Journal {
    // Empties the journal as it reads it, so a later Take would show new lines only.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    std::vector<std::string> lines;
};

struct PingSignal : ISignal {
    int Number = 0;
};
struct PongSignal : ISignal {};

class CountCommand : public ICommand {
public:
    explicit CountCommand(Journal& journal) : _journal(journal) {}
    // The count belongs to the object, so the number in the line tells whether two bindings share
    // one command or have one each.
    void Execute() override { _journal.lines.push_back(fmt::format("count {}", ++_count)); }

private:
    Journal& _journal;
    int _count = 0;
};

class EchoCommand : public ICommandWithParameters<PingSignal> {
public:
    EchoCommand(Journal& journal, SignalBus& signals) : _journal(journal), _signals(signals) {}
    void Execute(const PingSignal& signal) override {
        // Fired before its own line is written, so whatever the nested signal causes stands ahead
        // of "echo" in the journal.
        _signals.Fire(PongSignal{});
        _journal.lines.push_back(fmt::format("echo {}", signal.Number));
    }

private:
    Journal& _journal;
    SignalBus& _signals;
};

// Never bound. A constructor that asks for it by pointer gets null, and one that asks by reference
// cannot be built.
struct Unbound {};

template <int Id>
class Mediator : public Owner, public IInitializable, public ITickable, public IDisposable {
public:
    // The two mediators refer to each other. Lazy puts off the lookup until the twin is used;
    // plain references would make a circle that cannot be built.
    Mediator(Journal& journal, Lazy<Mediator<1 - Id>> twin, const Unbound* optional) : Twin(twin), _journal(journal) {
        EXPECT_EQ(optional, nullptr);
    }
    void Initialize() override { Note("initialize"); }
    void Tick() override { Note("tick"); }
    void Dispose() override { Note("dispose"); }
    void Note(std::string_view what) { _journal.lines.push_back(fmt::format("{} {}", what, Id)); }

    Lazy<Mediator<1 - Id>> Twin;

private:
    Journal& _journal;
};

class BaseView : public Component {
public:
    void Inject(SignalBus& signals) { Bus = &signals; }
    SignalBus* Bus = nullptr;

    VRK_FIELDS(BaseView, Component)
};

class Tile : public BaseView {
public:
    // Hides the Inject of BaseView as far as C++ is concerned, yet the container must call both:
    // the factory test checks Bus, which only the base sets.
    void Inject(Journal& journal) { _journal = &journal; }
    void Construct(std::string title) { _title = std::move(title); }
    void OnDespawned() { _journal->lines.emplace_back("despawned"); }

private:
    // Uses the journal and the title, so injection and Construct must come first. A pooled tile
    // gets no Construct here and writes "created " with an empty title.
    void OnCreated() override { _journal->lines.push_back("created " + _title); }

    Journal* _journal = nullptr;
    std::string _title;

    VRK_COMPONENT(Tile, BaseView)
};

VRK_REGISTER_COMPONENT(Tile);

class ContainerTest : public RuntimeTest {
public:
    void OnPing(const PingSignal& signal) { _journal.lines.push_back(fmt::format("heard {}", signal.Number)); }

protected:
    ~ContainerTest() override {
        // Objects in the scene hold references to _journal, a member of this class. The scene is
        // therefore unloaded here, before the members are destroyed.
        if (const auto main = _world.FindScene("Main")) main->UnloadImmediately();
    }

    Container& Load(const std::string& name, const std::function<void(Container&)>& install) {
        // The lambdas hold name and install by reference, so the scene has to be loaded before
        // this function returns.
        _world.DefineScene(name, [&](Scene& scene) {
            Compose(scene, [&](Container& container) {
                if (name == "Main") container.BindExisting(_journal);
                install(container);
            });
        });
        return *_world.LoadSceneNow(name)->Resolver().As<Container>();
    }

    Journal _journal;
};

TEST_F(ContainerTest, RunsRolesInBindingOrderAndEndsLifetimesWithTheScene) {
    Load("Main", [](Container&) {});
    Container& module = Load("Module", [](Container& container) {
        container.Bind<Mediator<0>>();
        container.Bind<Mediator<1>>().As<ITickable>();
    });
    auto& first = module.Resolve<Mediator<0>>();
    // Only the second binding answers to ITickable by name. The first still ticks, because its
    // roles are found without As.
    EXPECT_EQ(&*first.Twin, &module.Resolve<ITickable>());
    RunFrames();

    // Waits for the next frame, but its owner ends with the scene first, so "late" must not appear
    // in the journal.
    Defer(&first, NextFrame{}, [&] { first.Note("late"); });
    _world.FindScene("Module")->Unload();
    RunFrames(2);
    // Disposal runs in the reverse of binding order, and nothing ticks once the unloading has been
    // asked for.
    EXPECT_THAT(_journal.Take(),
                ElementsAre("initialize 0", "initialize 1", "tick 0", "tick 1", "dispose 1", "dispose 0"));
}

TEST_F(ContainerTest, NamesWhatIsMissingOrCircular) {
    struct Needy {
        explicit Needy(Unbound&) {}
    };
    // Declared ahead because Hen names Egg in its constructor before Egg is defined.
    struct Egg;
    struct Hen {
        explicit Hen(Egg&) {}
    };
    struct Egg {
        explicit Egg(Hen&) {}
    };
    // Binding builds none of these, so the scene loads and the errors come from Resolve.
    Container& main = Load("Main", [](Container& container) {
        container.Bind<Needy>();
        container.Bind<Hen>();
        container.Bind<Egg>();
    });

    EXPECT_THAT([&] { main.Resolve<Needy>(); }, FailsWith("Nothing is bound to Unbound, for "));
    EXPECT_THAT([&] { main.Resolve<Hen>(); }, FailsWith("Hen depends on itself"));
}

TEST_F(ContainerTest, CommandsRunFirstInOrderWithOneObjectPerBinding) {
    SignalBus& signals = Load("Main", [](Container& container) {
                             container.Declare<PingSignal, EchoCommand, CountCommand>();
                             container.Declare<PongSignal, CountCommand>();
                         }).Signals();
    signals.Subscribe<PingSignal>(this, &ContainerTest::OnPing);

    signals.Fire(PongSignal{});
    signals.Fire(PingSignal{.Number = 7});
    // The first Pong gives "count 1". Ping then runs EchoCommand, whose nested Pong gives "count
    // 2" before "echo 7". The CountCommand bound to Ping is another object and starts at 1, and
    // subscribers come after the commands.
    EXPECT_THAT(_journal.Take(), ElementsAre("count 1", "count 2", "echo 7", "count 1", "heard 7"));
}

TEST_F(ContainerTest, AFiringSkipsWhoeverLeavesOrJoinsDuringItAndEndsAtAnError) {
    SignalBus signals;
    signals.Declare(typeid(PingSignal), SignalBus::Subscribers::Expected);
    // This handler is subscribed first, so it acts before OnPing is reached. Each number picks one
    // way to disturb the firing in progress.
    signals.Subscribe<PingSignal>(this, [&](const PingSignal& signal) {
        if (signal.Number == 1) signals.Subscribe<PingSignal>(this, &ContainerTest::OnPing);
        if (signal.Number == 2) signals.Fire(PingSignal{.Number = 20});
        if (signal.Number == 3) throw Error("Out of order");
        if (signal.Number == 4) signals.Unsubscribe<PingSignal>(this, &ContainerTest::OnPing);
    });

    signals.Fire(PingSignal{.Number = 1});
    signals.Fire(PingSignal{.Number = 2});
    EXPECT_THAT([&] { signals.Fire(PingSignal{.Number = 3}); }, FailsWith("Out of order"));
    signals.Fire(PingSignal{.Number = 4});
    // 1 is not heard because OnPing joined during it, 3 because the error stopped the firing, and
    // 4 because OnPing had just left. The nested 20 finishes before 2 reaches OnPing.
    EXPECT_THAT(_journal.Take(), ElementsAre("heard 20", "heard 2"));
}

TEST_F(ContainerTest, AKeptSignalIsFiredAgainUnderItsOwnClassEvenIfReplacedMeanwhile) {
    SignalBus& signals = Load("Main", [](Container& container) { container.Declare<PingSignal>(); }).Signals();
    AnySignal kept = PingSignal{.Number = 7};
    // Replaces the signal while it is being fired. The next subscriber must still get the 7, so
    // the bus cannot go on reading from kept.
    signals.Subscribe<PingSignal>(this, [&] { kept = PongSignal{}; });
    signals.Subscribe<PingSignal>(this, &ContainerTest::OnPing);

    signals.Fire(kept);
    EXPECT_THAT(_journal.Take(), ElementsAre("heard 7"));
}

TEST_F(ContainerTest, AModuleBusAsksItselfBeforeItsParent) {
    Load("Main", [](Container& container) {
        container.Declare<PingSignal, EchoCommand>();
        container.Declare<PongSignal, CountCommand>();
    });
    SignalBus& module = Load("Module", [](Container& container) { container.Declare<PingSignal>(); }).Signals();

    module.Fire(PingSignal{});
    module.Fire(PongSignal{});
    // The module declares Ping itself, so the firing stays there and the parent's EchoCommand does
    // not run. Pong is unknown to the module and goes up to Main, which counts it once.
    EXPECT_THAT(_journal.Take(), ElementsAre("count 1"));
    EXPECT_THAT(_log.Text(), HasSubstr("Fired signal 'PingSignal' but no subscriptions found!"));
}

TEST_F(ContainerTest, TheBusRefusesMisuse) {
    SignalBus signals;
    signals.Declare(typeid(PingSignal), SignalBus::Subscribers::Optional);
    signals.Fire(PingSignal{});
    // TryFire passes over an undeclared signal in silence, where Fire throws.
    signals.TryFire(PongSignal{});
    EXPECT_EQ(_log.Text(), "");

    EXPECT_THAT([&] { signals.Fire(PongSignal{}); }, FailsWith("Fired undeclared signal 'PongSignal'!"));
    EXPECT_THAT([&] { signals.Unsubscribe<PingSignal>(this, &ContainerTest::OnPing); },
                FailsWith("Called unsubscribe"));
    signals.Subscribe<PingSignal>(this, &ContainerTest::OnPing);
    EXPECT_THAT([&] { signals.Subscribe<PingSignal>(this, &ContainerTest::OnPing); }, FailsWith("twice"));
}

TEST_F(ContainerTest, FactoriesAndPoolsInjectBeforeCreation) {
    const TemporaryFolder folder;
    WriteFileAtomically(folder / "templates/TilePC.yaml", "Tile: {}");
    _runtime.Provide<Templates>(folder.GetPath());
    Container& main = Load("Main", [](Container& container) {
        container.BindFactory<ViewFactory<Tile, std::string>>(
            {.Template = "TilePC", .Name = "Named", .Group = "UI/Popups"});
        container.BindPool<ViewPool<Tile>>({.Template = "TilePC", .Group = "Spare"}, 2);
    });

    const auto made = main.Resolve<ViewFactory<Tile, std::string>>().Create("heart");
    EXPECT_EQ(made->Object().FullPath(), "UI/Popups/Named");
    EXPECT_EQ(made->Bus, &main.Signals());

    auto& pool = main.Resolve<ViewPool<Tile>>();
    const auto lent = pool.Spawn(made->Object());
    pool.Despawn(lent);
    // Giving the same tile back twice must not list it twice: the pool still has 2 free, not 3.
    pool.Despawn(lent);
    EXPECT_EQ(pool.FreeCount(), 2u);
    EXPECT_EQ(lent->Object().FullPath(), "Spare/TilePC");
    EXPECT_EQ(pool.Spawn(), lent);
    // The pool starts with two tiles, but just one "created " appears: a spare tile is not created
    // until it is first lent, and lending it again does not repeat that.
    EXPECT_THAT(_journal.Take(), ElementsAre("created heart", "created ", "despawned"));
}

} // namespace
} // namespace VRK::Testing
