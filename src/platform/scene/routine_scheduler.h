#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/routine.h"
#include "platform/scene/runtime.h"

namespace VRK {

namespace Detail {

/// A started routine, with the chain of routines that it awaits.
struct RunningRoutine : std::enable_shared_from_this<RunningRoutine> {
    RunningRoutine(Lifetime hostLifetime, Routine routine);

    bool IsWanted() const { return !isOver && host.IsAlive(); }
    /// Runs to the next wait.
    void Resume();
    bool IsDue(Phase phase) const;

    Lifetime host;
    Routine outermost;
    Routine::Frame innermost;
    Wait wait;
    std::int64_t waitFrame = 0;
    double waitGameTime = 0;
    double waitRealTime = 0;
    std::uint64_t waitOrder = 0;
    bool isOver = false;
};

} // namespace Detail

/// Resumes the routines of one phase in the order in which they began to wait.
class RoutineScheduler : public Owner {
public:
    RoutineScheduler();

    RoutineHandle Start(const Owner& host, Routine routine);
    void StopAllOf(const Owner& host);
    /// Drops every routine where it stands.
    void Abandon();
    /// How long until a routine is due, as near as the clock allows: 0 for one that waits a frame or asks every
    /// frame; none while there is no routine.
    std::optional<double> SecondsUntilDue() const;

private:
    void Step(Detail::RunningRoutine& routine);
    void ResumeDue(Phase phase);

    std::vector<std::shared_ptr<Detail::RunningRoutine>> _routines;
    std::uint64_t _waitCount = 0;
};

} // namespace VRK
