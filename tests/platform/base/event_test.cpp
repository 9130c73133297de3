/*
 * Checks the ties between events, callbacks and the owners of their listeners. Each listener
 * belongs to an Owner, and once that object is gone, a reference to it tests false and a callback
 * falls silent. The tests then change an event while it fires, by adding, removing, killing or
 * throwing from within a listener.
 */
#include "platform/base/event.h"

#include "platform/base/error.h"
#include "platform/base/ref.h"
#include "support/log_watch.h"
#include "support/matchers.h"

namespace VRK::Testing {
namespace {

struct Counter : Owner {
    void Add(int amount) { total += amount; }
    void Count() { ++total; }

    int total = 0;
};

TEST(Ref, TestsFalseAndThrowsOnceItsTargetIsGone) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> ref = *counter;
    const Ref<Owner> base = ref;
    EXPECT_EQ(base.As<Counter>(), ref);

    counter.reset();
    EXPECT_FALSE(ref);
    EXPECT_EQ(base, nullptr);
    EXPECT_THAT([&] { ref->Count(); }, FailsWith("destroyed"));
}

TEST(Event, KnowsAListenerByOwnerAndMethod) {
    Event<int> event;
    Counter first;
    Counter second;
    event.Add(&first, &Counter::Add);
    event.Add(&first, &Counter::Add);
    event.Add(&first, &Counter::Count);
    event.Add(&second, &Counter::Add);
    event.Fire(10);
    event.Remove(&first, &Counter::Add);
    event.Fire(100);

    // The second Add of the same method is ignored, so the first event gives 10 + 1 and the second
    // only 1, which is 12. Count takes no argument, and the event's number is dropped for it.
    EXPECT_EQ(first.total, 12);
    EXPECT_EQ(second.total, 110);
}

TEST(Event, SkipsListenersAddedRemovedOrKilledWhileItFires) {
    Event<> event;
    Counter first;
    Counter removed;
    Counter added;
    auto killed = std::make_unique<Counter>();
    // This listener runs first and changes the list for those after it. On the second firing it
    // runs again, and adding the same method once more has no effect, so the added listener counts
    // 1.
    event.Add(&first, [&] {
        event.Remove(&removed, &Counter::Count);
        event.Add(&added, &Counter::Count);
        killed.reset();
    });
    event.Add(&removed, &Counter::Count);
    event.Add(killed.get(), &Counter::Count);

    event.Fire();
    EXPECT_EQ(removed.total + added.total, 0);
    event.Fire();
    EXPECT_EQ(added.total, 1);
}

TEST(Event, MayBeDestroyedByItsOwnListener) {
    auto event = std::make_unique<Event<std::string>>();
    Counter counter;
    std::string heard;
    // Forty characters do not fit inside the string object itself, so they are on the heap.
    // Reading them after the event is destroyed works only if the listener that is running is kept
    // alive until it returns. The second listener is not called any more.
    event->Add(&counter, [&, suffix = std::string(40, '!')](const std::string& text) {
        event.reset();
        heard = text + suffix.front();
    });
    event->Add(&counter, &Counter::Count);

    event->Fire("bye");
    EXPECT_EQ(heard, "bye!");
    EXPECT_EQ(counter.total, 0);
}

TEST(Event, StopsAtAnExceptionUnlessGuarded) {
    LogWatch log;
    Event<> event;
    Counter counter;
    event.Add(&counter, [] { throw Error("Broken"); });
    event.Add(&counter, &Counter::Count);

    EXPECT_THAT([&] { event.Fire(); }, FailsWith("Broken"));
    EXPECT_EQ(counter.total, 0);
    // FireGuarded logs the exception and goes on, so the second listener gets its turn.
    event.FireGuarded();
    EXPECT_EQ(counter.total, 1);
    EXPECT_THAT(log.TakeExceptions(), testing::ElementsAre("Broken"));
}

TEST(Callback, IsDroppedWithItsOwner) {
    auto counter = std::make_unique<Counter>();
    const Callback<int> callback{counter.get(), &Counter::Add};
    callback(3);
    EXPECT_EQ(counter->total, 3);

    counter.reset();
    EXPECT_FALSE(callback);
    // Calling it without its owner does nothing, unlike a Ref, which throws.
    callback(3);
}

} // namespace
} // namespace VRK::Testing
