/*
 * Links coroutine frames to the scheduler through a shared RunningRoutine. Awaiting another
 * routine switches straight into its frame, and its end switches straight back to the caller.
 * Awaiting a wait records the frame and the start times, then returns control to whoever resumed
 * the routine.
 */
#include "platform/scene/routine.h"

#include "platform/scene/routine_scheduler.h"
#include "platform/scene/time.h"

namespace VRK {

bool RoutineHandle::IsRunning() const {
    const auto routine = _routine.lock();
    return routine && routine->IsWanted();
}

void RoutineHandle::Stop() const {
    if (const auto routine = _routine.lock()) routine->isOver = true;
}

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

Routine::Frame Routine::await_suspend(Frame caller) const {
    // Handed down at each level, so a wait deep inside nested routines is recorded on the one
    // object that the scheduler steps.
    _frame.promise().running = caller.promise().running;
    _frame.promise().caller = caller;
    return _frame;
}

void Routine::await_resume() const {
    // An exception that ended the awaited routine continues here, in the caller, which may catch
    // it.
    if (_frame.promise().exception) std::rethrow_exception(_frame.promise().exception);
}

void Detail::WaitAwaiter::await_suspend(Routine::Frame frame) {
    RunningRoutine& running = *frame.promise().running;
    running.innermost = frame;
    running.wait = std::move(wait);
    running.waitFrame = Time::Frame();
    running.waitGameTime = Time::Now();
    running.waitRealTime = Time::RealNow();
}

std::coroutine_handle<> Detail::FinalAwaiter::await_suspend(Routine::Frame frame) const noexcept {
    const auto& promise = frame.promise();
    // The outermost routine has no caller, and a stopped one must not run on in its caller; both
    // hand control back to the scheduler.
    if (promise.caller && promise.running->IsWanted()) return promise.caller;
    return std::noop_coroutine();
}

Detail::WaitAwaiter operator co_await(Wait wait) {
    return {.wait = std::move(wait)};
}

Detail::WaitAwaiter operator co_await(RoutineHandle routine) {
    // The handle is weak, so a routine that has already been destroyed also counts as ended.
    return {.wait = Until([routine = std::move(routine)] { return !routine.IsRunning(); })};
}

RoutineHandle StartRoutine(const Owner* host, Routine routine) {
    return Service<RoutineScheduler>().Start(*host, std::move(routine));
}

void StopRoutines(const Owner* host) {
    Service<RoutineScheduler>().StopAllOf(*host);
}

Routine Detail::RunAfter(Wait wait, Callback<> action) {
    co_await std::move(wait);
    action();
}

} // namespace VRK
