/*
 * Steps started routines in three phases of the frame: fixed update, routines and end of frame.
 * Start runs a routine to its first wait; after that, ResumeDue resumes it whenever its recorded
 * wait is due. Stopping only marks a routine as over, and ResumeDue later drops the marked ones
 * from the list.
 */
#include "platform/scene/routine_scheduler.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/time.h"

namespace VRK {

using Detail::RunningRoutine;

RunningRoutine::RunningRoutine(Lifetime hostLifetime, Routine routine)
    : host(std::move(hostLifetime)), outermost(std::move(routine)), innermost(outermost._frame) {
    // The frames keep this raw pointer, so the object must stay at one address; Start allocates it
    // with make_shared.
    innermost.promise().running = this;
}

void RunningRoutine::Resume() {
    innermost.resume();
    // A nested routine's end does not count, since its caller goes on within the same resume.
    if (!outermost._frame.done()) return;

    isOver = true;
    if (const auto exception = outermost._frame.promise().exception) Log::Exception(exception);
}

bool RunningRoutine::IsDue(Phase phase) const {
    if (std::holds_alternative<EndOfFrame>(wait)) return phase == Phase::EndOfFrame;
    if (std::holds_alternative<FixedStep>(wait)) return phase == Phase::FixedUpdate;
    // The remaining kinds are checked in the Routines phase alone, and not in the frame in which
    // they began.
    if (phase != Phase::Routines || Time::Frame() == waitFrame) return false;

    // Forgives small errors in summed frame times: a wait of 0.5 begun at 2.0 ends at 2.4999995
    // instead of taking another frame.
    constexpr double Rounding = 1e-6;
    if (const auto* game = std::get_if<Seconds>(&wait)) return Time::Now() + Rounding >= waitGameTime + game->count;
    if (const auto* real = std::get_if<RealSeconds>(&wait))
        return Time::RealNow() + Rounding >= waitRealTime + real->count;
    if (const auto* until = std::get_if<Until>(&wait)) return until->condition();
    return true;
}

RoutineScheduler::RoutineScheduler() {
    for (const Phase phase : {Phase::FixedUpdate, Phase::Routines, Phase::EndOfFrame}) {
        Runtime::Current().On(phase).Add(this, [this, phase] { ResumeDue(phase); });
    }
}

RoutineHandle RoutineScheduler::Start(const Owner& host, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(host.GetLifetime(), std::move(routine));
    // Listed before its first step, so that StopRoutines called within that step reaches it too.
    _routines.push_back(running);
    if (running->IsWanted()) Step(*running);
    return RoutineHandle(running);
}

void RoutineScheduler::StopAllOf(const Owner& host) {
    const Lifetime lifetime = host.GetLifetime();
    // Marks without destroying, because a routine may be stopping itself while its frame is
    // running.
    for (const auto& routine : _routines) routine->isOver |= routine->host == lifetime;
}

void RoutineScheduler::Abandon() {
    // The list is already empty when the routines are destroyed at the closing brace, so
    // destructors of their locals may start or stop routines.
    const auto abandoned = std::exchange(_routines, {});
}

std::optional<double> RoutineScheduler::SecondsUntilDue() const {
    std::optional<double> soonest;
    for (const auto& routine : _routines) {
        if (!routine->IsWanted()) continue;
        // Stays zero for untimed waits, which count as due at once.
        double seconds = 0;
        if (const auto* game = std::get_if<Seconds>(&routine->wait)) {
            seconds = routine->waitGameTime + game->count - Time::Now();
        } else if (const auto* real = std::get_if<RealSeconds>(&routine->wait)) {
            seconds = routine->waitRealTime + real->count - Time::RealNow();
        }
        soonest = std::min(soonest.value_or(seconds), std::max(seconds, 0.0));
    }
    return soonest;
}

void RoutineScheduler::Step(RunningRoutine& routine) {
    routine.Resume();
    // Numbered after the step: if A starts B during its own step, B gets 1 and A gets 2, and B is
    // resumed first.
    routine.waitOrder = ++_waitCount;
}

void RoutineScheduler::ResumeDue(Phase phase) {
    // The snapshot also keeps a dropped routine's destructors from running while the list is being changed.
    auto snapshot = _routines;
    std::ranges::sort(snapshot, {}, [](const auto& routine) { return routine->waitOrder; });
    for (const auto& routine : snapshot) {
        // A coroutine's own exceptions are stored in its promise, so this guard is for what IsDue
        // throws, such as an Until condition. That routine alone is then over.
        const bool hasSurvived = Guarded([&] {
            if (routine->IsWanted() && routine->IsDue(phase)) Step(*routine);
        });
        routine->isOver |= !hasSurvived;
    }
    // Taken again to include routines started during the loop, so those already over are likewise
    // destroyed after the erasure.
    snapshot = _routines;
    std::erase_if(_routines, [](const auto& routine) { return !routine->IsWanted(); });
}

} // namespace VRK
