/*
 * Builds scene objects, runs frames and compares the journal that a Probe component writes of its
 * own callbacks. Taking the journal empties it, so a check sees just what was written since the
 * last take. When hangs an action on one callback of a probe, which lets a test destroy objects,
 * throw or unload a scene from inside that callback. The later tests leave the callbacks for
 * cloning, reparenting and scene loading.
 */
#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/routine.h"
#include "support/runtime_test.h"

namespace VRK::Testing {
namespace {

using testing::ElementsAre;

struct Journal {
    std::vector<std::string> lines;
};

std::vector<std::string> TakeJournal() {
    // The exchange hands the lines out and leaves an empty list in one step, so nothing is counted
    // twice by the next take.
    return std::exchange(Service<Journal>().lines, {});
}

/// Writes its callbacks in the journal, and lets a test act inside them.
class Probe : public Component {
public:
    Event<std::string> Called;
    Ref<SceneObject> Target;
    std::vector<Ref<Probe>> Peers;
    bool NotesUpdates = false;

private:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("start"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnUpdate() override {
        if (NotesUpdates) Note("update");
    }

    // The line goes in before the listeners run, so a callback whose listener throws or destroys
    // the object is still in the journal. The name is read first for the same reason.
    void Note(const std::string& callback) {
        Service<Journal>().lines.push_back(Object().Name() + " " + callback);
        Called.Fire(callback);
    }

    // Target and Peers are listed here, and the clone test relies on both being carried over to a
    // copy. Called is not listed, and a copy starts without its listeners.
    VRK_COMPONENT(Probe, Component, Target, Peers)
};

VRK_REGISTER_COMPONENT(Probe);

class SceneTest : public RuntimeTest {
protected:
    static Ref<Probe> MakeProbe(const std::string& name, const Ref<SceneObject>& parent = {}) {
        return SceneObject::Create(name, parent)->Add<Probe>();
    }

    void When(const Ref<Probe>& probe, std::string callback, std::function<void()> action) {
        // Callback and action are copied into the listener, since both parameters are gone when it
        // fires. What an action captures by reference must itself live until the frames have run.
        probe->Called.Add(this, [=](const std::string& called) {
            if (called == callback) action();
        });
    }
};

TEST_F(SceneTest, RunsCallbacksInOrderAndDestroysAtTheEndOfTheFrame) {
    const auto parent = SceneObject::Create("parent");
    // Under an inactive parent the probe is not even told that it was created, so the journal
    // stays empty through a whole frame.
    parent->SetActive(false);
    const auto probe = MakeProbe("a", parent);
    probe->NotesUpdates = true;
    RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre());

    parent->SetActive(true);
    // Activation calls created and enabled at once, while start waits for the next frame.
    EXPECT_THAT(TakeJournal(), ElementsAre("a created", "a enabled"));
    parent->Destroy();
    // The second call must change nothing: disabled and destroyed still come once each below.
    parent->Destroy();
    // Destroy only marks the object. The child can be found until the frame ends, and it still
    // gets its start and update in that frame.
    EXPECT_TRUE(parent->FindChild("a"));
    RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("a start", "a update", "a disabled", "a destroyed"));
    EXPECT_FALSE(probe);
}

TEST_F(SceneTest, AListenerMayDestroyItsOwnObjectOrItsParent) {
    // The child is already marked when its listener destroys the parent at once. In the rounds for
    // "disabled" and "destroyed" that call comes from within the child's own teardown, so the
    // counts below prove that no callback is repeated.
    for (const std::string callback : {"start", "update", "disabled", "destroyed"}) {
        const auto parent = MakeProbe("parent");
        const auto child = MakeProbe("child", parent->Object());
        child->NotesUpdates = true;
        When(child, callback, [&] { parent->Object().DestroyImmediately(); });
        child->Object().Destroy();
        RunFrames();

        const auto journal = TakeJournal();
        EXPECT_FALSE(parent || child) << callback;
        EXPECT_EQ(std::ranges::count(journal, "child disabled"), 1) << callback;
        EXPECT_EQ(std::ranges::count(journal, "child destroyed"), 1) << callback;
        EXPECT_EQ(std::ranges::count(journal, "parent destroyed"), 1) << callback;
    }
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsCallback) {
    When(MakeProbe("a"), "start", [] { throw Error("Broken"); });
    MakeProbe("b");
    // Drops the created and enabled lines, to leave just those of the frame.
    TakeJournal();
    RunFrames();

    EXPECT_THAT(TakeJournal(), ElementsAre("a start", "b start"));
    // The log entry adds the component's type and the object's name to the message. That "b" still
    // started shows that the frame went on.
    EXPECT_THAT(_log.TakeExceptions(), ElementsAre("Broken (Probe on \"a\")"));
}

TEST_F(SceneTest, ACloneRemapsInnerReferencesAndKeepsOuterOnes) {
    const auto outside = MakeProbe("outside");
    const auto root = MakeProbe("root");
    // The dot, space and brackets check that a path takes a name literally.
    const auto inner = MakeProbe("in.ner [1]", root->Object());
    inner->Object().SetActive(false);
    root->Target = inner->Object();
    root->Peers = {inner, outside};
    When(root, "start", [] {});

    // The copy is placed under its own original, yet it must hold only what was there before: one
    // child, not itself again.
    const auto copy = Instantiate(root->Object(), root->Object())->Get<Probe>();
    const auto innerCopy = copy->Object().Get<Probe>("in.ner [1]");
    // Target and the first peer lie inside the cloned tree and lead to the copy's own child. The
    // peer outside the tree stays the same object.
    EXPECT_EQ(copy->Target, &innerCopy->Object());
    EXPECT_THAT(copy->Peers, ElementsAre(innerCopy, outside));
    EXPECT_FALSE(innerCopy->Object().IsActiveSelf());
    EXPECT_EQ(copy->Object().Children().size(), 1u);
    EXPECT_EQ(copy->Called.ListenerCount(), 0u);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    const auto parent = SceneObject::Create("parent");
    parent->SetLocalPosition({1, 0, 0});
    parent->SetLocalEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, -2, 2});
    const auto child = SceneObject::Create("child");
    child->SetPosition({0, 0, 1});

    // The default keeps the world pose, even under a parent that is moved, turned and mirrored
    // along one axis.
    child->SetParent(parent);
    EXPECT_THAT(child->Position(), IsNear(Vector3{0, 0, 1}));
    EXPECT_THAT(child->WorldScale(), IsNear(Vector3{1}));
    child->SetParent(nullptr);
    child->SetParent(parent, Keep::LocalPose);
    // The local (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and moved by
    // the parent's (1, 0, 0), which gives (3, 0, 0).
    EXPECT_THAT(child->Position(), IsNear(Vector3{3, 0, 0}));

    // A scale of zero cannot be undone by division. Whatever position is asked for, the child ends
    // up at the parent's own.
    parent->SetLocalScale({});
    child->SetPosition({5, 5, 5});
    EXPECT_THAT(child->Position(), IsNear(Vector3{1, 0, 0}));
    EXPECT_THAT([&] { parent->SetParent(child); }, FailsWith("inside itself"));
}

TEST_F(SceneTest, LoadsLaterInTheStatedOrderAndReportsFailures) {
    const auto note = [](std::string line) { return [line] { Service<Journal>().lines.push_back(line); }; };
    _world.DefineScene("Good", [&](Scene& scene) {
        MakeProbe("a", scene.Top());
        scene.Ready.Add(this, note("ready"));
    });
    _world.DefineScene("Bad", [](Scene&) { throw Error("Broken"); });
    _world.SceneLoaded.Add(this, note("loaded"));

    std::vector<bool> results;
    for (const char* name : {"Unknown", "Bad", "Good"}) {
        _world.LoadScene(name, {this, [&](const Ref<Scene>& scene) { results.push_back(bool(scene)); }});
    }
    // LoadScene only queues the request, so nothing is there until a frame runs.
    EXPECT_FALSE(_world.FindScene("Good"));
    RunFrames();

    // The setup function builds the objects first. Then come the world's event, the scene's own,
    // and at last the start of the new objects.
    EXPECT_THAT(TakeJournal(), ElementsAre("a created", "a enabled", "loaded", "ready", "a start"));
    EXPECT_THAT(results, ElementsAre(false, false, true));
    EXPECT_FALSE(_world.FindScene("Bad"));
    // A setup that throws is logged. An unknown name shows up just as an empty scene in its
    // callback.
    EXPECT_THAT(_log.TakeExceptions(), ElementsAre("Broken"));
}

TEST_F(SceneTest, ASceneMayBeUnloadedTwiceFromItsOwnCallback) {
    const std::size_t objectsBefore = _world.ObjectCount();
    Ref<Probe> first;
    Ref<Probe> second;
    Ref<Probe> survivor;
    _world.DefineScene("Module", [&](Scene& scene) {
        first = MakeProbe("first", scene.Top());
        second = MakeProbe("second", scene.Top());
        survivor = MakeProbe("survivor", scene.Top());
    });
    const auto scene = _world.LoadSceneNow("Module");
    // Moved to another scene, this probe must outlive the unloading and accounts for the one extra
    // object at the end.
    survivor->Object().MoveToScene(_world.PersistentScene());

    int unloads = 0;
    bool wasFirstValid = false;
    _world.SceneUnloaded.Add(this, [&] { ++unloads; });
    // Three requests to unload meet here: a deferred one, an immediate one inside it, and another
    // from the teardown that this starts. The event may still come only once.
    When(first, "start", [&] {
        scene->Unload();
        scene->UnloadImmediately();
    });
    When(second, "destroyed", [&] {
        // While one object is told of its destruction, its neighbour in the scene can still be
        // reached.
        wasFirstValid = bool(first);
        scene->UnloadImmediately();
    });
    RunFrames(2);

    EXPECT_EQ(unloads, 1);
    EXPECT_TRUE(wasFirstValid);
    EXPECT_TRUE(survivor && !first && !scene);
    EXPECT_EQ(_world.ObjectCount(), objectsBefore + 1);
}

} // namespace
} // namespace VRK::Testing
