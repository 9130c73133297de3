/*
 * Drives the runtime on its virtual clock: the other methods come down to RunFrames, which moves
 * the clock before it runs a frame, while RunUntil measures its limit in real time.
 */
#include "support/runtime_test.h"

#include <thread>

#include "platform/base/error.h"

namespace VRK::Testing {

using namespace std::chrono_literals;

RuntimeTest::RuntimeTest() {
    _runtime.RunFrame();
}

void RuntimeTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        _clock.Advance(FrameTime);
        _runtime.RunFrame();
    }
}

void RuntimeTest::RunFor(double seconds) {
    // Rounds to whole frames: 0.2 seconds are 12 frames, 0.005 are none.
    RunFrames(static_cast<int>(std::lround(seconds / FrameTime)));
}

void RuntimeTest::RunUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw Error("Waited in vain");
        if (_runtime.IsBusy()) std::this_thread::sleep_for(4ms);
        RunFrames();
    }
}

void RuntimeTest::Settle() {
    RunUntil([this] { return !_runtime.IsBusy(); });
    RunFrames();
}

} // namespace VRK::Testing
