/*
 * Tests how coroutines and background work are resumed by the frame loop, and how long that loop
 * sleeps when nothing is happening. The coroutines append to a shared list of lines, so a check on
 * that list shows both what ran and in which order. The loop tests replace the idle wait with a
 * callback that records the requested seconds or moves the test clock by them, so no real time is
 * spent resting.
 */
#include "platform/scene/routine.h"

#include <cmath>
#include <utility>

#include "platform/scene/task.h"
#include "support/runtime_test.h"

namespace VRK::Testing {
namespace {

using testing::ElementsAre;

class RoutineTest : public RuntimeTest {
public:
    // Both parameters are taken by value because they are then kept in the coroutine frame. A
    // reference to a temporary passed through StartRoutine would dangle once the routine suspends.
    Routine NoteAfter(Wait wait, std::string line) {
        co_await wait;
        _lines.push_back(line);
    }

    // Suspends before throwing, so the exception arises on a later resume and not inside the call
    // that started the routine.
    Routine Fail() {
        co_await NextFrame{};
        throw Error("Broken");
    }

    // Mixes directly awaited routines with one started through StartRoutine and awaited by its
    // handle. The exception from Fail passes through the last co_await, so the line after it is
    // not reached.
    Routine Sequence() {
        _lines.emplace_back("begun");
        co_await NoteAfter(EndOfFrame{}, "first end");
        co_await NoteAfter(EndOfFrame{}, "second end");
        co_await StartRoutine(this, NoteAfter(Seconds{0.5f}, "waited"));
        co_await Fail();
        _lines.emplace_back("never");
    }

    Routine Compute() {
        // Characters 27 to 29 of the 30 are left, so the result is "xxx".
        Outcome<std::string> text = co_await InBackground([word = std::string(30, 'x')] { return word.substr(27); });
        _lines.push_back(text.Take());
    }

protected:
    std::vector<std::string> _lines;
};

TEST_F(RoutineTest, TheLoopWaitsForEventsOnceAllIsAtRestButNotPastTheFirstRoutineDue) {
    std::vector<double> waits;
    _runtime.SetTargetFrameRate(1000);
    // Records the wait without advancing the clock, so a requested rest does not itself bring a
    // routine closer to being due.
    _runtime.SetIdleWait([&](double seconds) { waits.push_back(seconds); });
    const auto frames = [&](int count, bool isAwake) {
        for (int i = 0; i < count; ++i) {
            _runtime.RunFrame();
            if (isAwake) _runtime.KeepAwake();
            _runtime.WaitForNextFrame();
        }
    };

    frames(100, true);
    // Twelve quiet frames still run at the frame rate; the two after them each ask for the full
    // one-second rest.
    frames(12, false);
    EXPECT_TRUE(waits.empty()) << "At the frame rate for a moment after the last change";
    frames(2, false);
    EXPECT_THAT(waits, ElementsAre(1.0, 1.0));

    waits.clear();
    StartRoutine(this, NoteAfter(RealSeconds{0.1f}, "later"));
    frames(1, false);
    // The tolerance is needed because 0.1f widened to double is not exactly 0.1. The polling wait
    // below is matched exactly.
    EXPECT_THAT(waits, ElementsAre(testing::DoubleNear(0.1, 1e-6)));

    waits.clear();
    StartRoutine(this, NoteAfter(Until([] { return false; }), "never"));
    frames(1, false);
    EXPECT_THAT(waits, ElementsAre(0.1)) << "A routine that asks every frame is asked less often at rest";
    frames(1, true);
    // One awake frame restarts the count, and eleven quiet frames stay within the twelve allowed
    // above, so no second wait is recorded.
    frames(11, false);
    EXPECT_THAT(waits, ElementsAre(0.1)) << "and at the frame rate after a change";
}

TEST_F(RoutineTest, WhatMovesOfItsOwnKeepsTheLoopAwakeAtItsOwnRate) {
    _runtime.SetTargetFrameRate(1000);
    std::vector<double> waits;
    _runtime.SetIdleWait([&](double seconds) { waits.push_back(seconds); });
    for (int i = 0; i < 30; ++i) {
        _runtime.RunFrame();
        _runtime.KeepAwake(500);
        // A new picture in each frame asks for no more than the motion's rate.
        _runtime.ShowedChange();
        _runtime.WaitForNextFrame();
    }
    EXPECT_TRUE(waits.empty());
    // Without KeepAwake and ShowedChange the loop has to come to rest within these 14 frames.
    for (int i = 0; i < 14; ++i) {
        _runtime.RunFrame();
        _runtime.WaitForNextFrame();
    }
    EXPECT_FALSE(waits.empty()) << "at rest once it stops";
}

TEST_F(RoutineTest, APictureThatAWakeAskedForKeepsTheLoopAwakeOnlyForAFrameOrTwo) {
    _runtime.SetTargetFrameRate(1000);
    int rests = 0;
    _runtime.SetIdleWait([&](double seconds) {
        // Resting moves the clock by the requested time, so the next frame finds the wake due.
        _clock.Advance(seconds);
        ++rests;
    });
    // A stopwatch that shows each second as it comes; something else that changes the picture in a frame of its own,
    // counted from the last rest; and input.
    double shown = 0;
    int frame = 0;
    int changesAt = 0;
    bool isTouched = false;
    _runtime.On(Phase::Input).Add(this, [&] {
        if (std::exchange(isTouched, false)) _runtime.KeepAwake();
    });
    // Asks for the next whole second: at 3.25 the fraction is 0.25, so the wake is due in 0.75.
    _runtime.On(Phase::Update).Add(this, [&] { _runtime.WakeIn(1 - std::fmod(Time::Now(), 1.0)); });
    _runtime.On(Phase::Render).Add(this, [&] {
        ++frame;
        const bool isNewSecond = std::floor(Time::Now()) != std::exchange(shown, std::floor(Time::Now()));
        if (isNewSecond || frame == changesAt) _runtime.ShowedChange();
    });
    // Runs frames 1 ms apart until the idle wait is called, and returns how many were rendered,
    // including the one that led to the rest. Numbering restarts at 1, so a changesAt of 0 matches
    // no frame.
    const auto framesUntilRest = [&] {
        frame = 0;
        const int restsBefore = rests;
        while (rests == restsBefore) {
            _clock.Advance(0.001);
            _runtime.RunFrame();
            _runtime.WaitForNextFrame();
        }
        return frame;
    };

    // The first count is discarded, as it includes the start-up frames and does not begin at a
    // wake.
    framesUntilRest();
    EXPECT_EQ(framesUntilRest(), 3) << "the second's picture, and two frames for what it set off";
    changesAt = 1;
    EXPECT_EQ(framesUntilRest(), 3) << "with a change that comes at the wake";

    changesAt = 0;
    isTouched = true;
    const int touched = framesUntilRest();
    EXPECT_GT(touched, 12) << "at the frame rate for a moment after input";
    changesAt = 5;
    isTouched = true;
    // The input falls in frame 1 and the change in frame 5, so the same awake period starts four
    // frames later.
    EXPECT_EQ(framesUntilRest(), touched + 4) << "and for as long after a change that no wake asked for";
}

TEST_F(RoutineTest, GameTimeCountsTheLoopsRestsThoughNotItsStalls) {
    _runtime.SetIdleWait([&](double seconds) { _clock.Advance(seconds); });
    int fixedSteps = 0;
    _runtime.On(Phase::FixedUpdate).Add(this, [&] { ++fixedSteps; });
    const auto frame = [&] {
        // Waits before running, so the time rested is already on the clock when the frame measures
        // it.
        _runtime.WaitForNextFrame();
        _runtime.RunFrame();
    };
    for (int i = 0; i < 20; ++i) frame();
    const double before = Time::Now();
    StartRoutine(this, NoteAfter(Seconds{2.5f}, "game"));
    fixedSteps = 0;
    frame();
    EXPECT_NEAR(Time::Now() - before, 1.0, 1e-6) << "A rest of the longest wait, all of it";
    // Seventeen steps fit the third of a second that a stall is cut to below: at fifty steps a
    // second, 1/3 s is about 16.7 steps.
    EXPECT_LE(fixedSteps, 17) << "Not the fifty fixed steps of the rest";
    frame();
    EXPECT_THAT(_lines, ElementsAre());
    // The rests add up to 1.0, 2.0 and then 2.5, the last one shortened to the half second the
    // routine still needs.
    frame();
    EXPECT_THAT(_lines, ElementsAre("game")) << "A wait in game time is not stretched by the rests";
    EXPECT_NEAR(Time::Now() - before, 2.5, 1e-6);

    // The clock jumps outside the idle wait, so the frame takes the five seconds for a stall and
    // counts a third of a second.
    _clock.Advance(5);
    _runtime.RunFrame();
    EXPECT_NEAR(Time::Now() - before, 2.5 + 1.0 / 3, 1e-5) << "A stall is cut";
}

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndEndsAtAnException) {
    const RoutineHandle routine = StartRoutine(this, Sequence());
    EXPECT_THAT(_lines, ElementsAre("begun"));
    RunFrames();
    EXPECT_EQ(_lines.back(), "first end");
    RunFor(0.5);
    // The half-second wait begins only after the second end of frame, so it is not yet over here.
    EXPECT_EQ(_lines.back(), "second end");
    RunFor(0.2);
    EXPECT_EQ(_lines.back(), "waited");

    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(_log.TakeExceptions(), ElementsAre("Broken"));
}

TEST_F(RoutineTest, OnlyRealSecondsPassWhileTheGameIsFrozen) {
    Time::SetScale(0);
    StartRoutine(this, NoteAfter(Seconds{0.1f}, "game"));
    StartRoutine(this, NoteAfter(FixedStep{}, "fixed"));
    StartRoutine(this, NoteAfter(RealSeconds{0.1f}, "real"));
    RunFor(1);
    EXPECT_THAT(_lines, ElementsAre("real"));

    Time::SetScale(1);
    RunFor(0.1);
    // The real second spent frozen counts for neither wait: the fixed step comes first, and the
    // game wait still needs its full 0.1.
    EXPECT_THAT(_lines, ElementsAre("real", "fixed", "game"));
}

TEST_F(RoutineTest, DeferredWorkIsDroppedWithItsOwnerOrWhenStopped) {
    auto owner = std::make_unique<Owner>();
    StartRoutine(owner.get(), NoteAfter(NextFrame{}, "routine"));
    RunInBackground(
        owner.get(), [] {}, [this] { _lines.emplace_back("task"); });
    StartRoutine(owner.get(), Compute());
    StartRoutine(this, NoteAfter(NextFrame{}, "stopped")).Stop();
    // The owner goes while its routine, task and awaited computation are pending. They write to
    // the fixture's list, which outlives it, so work that still ran would show up as a line.
    owner.reset();
    Settle();

    EXPECT_THAT(_lines, ElementsAre());
}

TEST_F(RoutineTest, ATaskContinuesOnceOnTheMainThreadAlsoAfterAFailure) {
    RunInBackground(
        this, []() -> int { throw Error("Broken"); },
        [this, main = std::this_thread::get_id()](Outcome<int>& outcome) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            EXPECT_FALSE(outcome);
            _lines.push_back(outcome.Reason());
        });
    // Settling before the second start fixes the order of the two lines. The exact match also
    // shows that neither continuation ran twice.
    Settle();
    StartRoutine(this, Compute());
    Settle();

    EXPECT_THAT(_lines, ElementsAre("Broken", "xxx"));
}

} // namespace
} // namespace VRK::Testing
