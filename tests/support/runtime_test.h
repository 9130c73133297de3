#pragma once

#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "support/log_watch.h"
#include "support/matchers.h"

namespace VRK::Testing {

/// A test with a runtime on a virtual clock. It fails on any logged exception that it does not take from `_log`, and it
/// can own listeners and routines.
class RuntimeTest : public testing::Test, public Owner {
protected:
    static constexpr double FrameTime = 1.0 / 60;

    RuntimeTest();

    void RunFrames(int count = 1);
    void RunFor(double seconds);
    /// Runs frames, leaving real time to background work. Throws when the condition is still false after a minute.
    void RunUntil(const std::function<bool()>& condition);
    /// Runs frames until no background work is left, and one more.
    void Settle();

    LogWatch _log;
    Runtime _runtime;
    VirtualClock& _clock = _runtime.Provide<IClock, VirtualClock>();
    World& _world = _runtime.Get<World>();
};

} // namespace VRK::Testing
