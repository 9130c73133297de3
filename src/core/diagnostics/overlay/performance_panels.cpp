/*
 * Measures the frame rate and the memory in use in two endless routines and writes them to labels.
 * Each routine starts when its counter is activated and is stopped when it is deactivated. The
 * combined panel has no routine of its own and passes each call on to both counters.
 */
#include "core/diagnostics/overlay/performance_panels.h"

#include "platform/scene/component_type.h"
#include "platform/scene/time.h"

namespace VRK::Module::DeveloperDebugging {

namespace {
constexpr Seconds UpdatePeriod{0.5f};
} // namespace

VRK_REGISTER_COMPONENT(ComponentFPSCounter);
VRK_REGISTER_COMPONENT(ComponentMemoryCounter);
VRK_REGISTER_COMPONENT(ComponentPerformanceData);

Routine ComponentFPSCounterController::UpdateCounter() {
    while (true) {
        const double startTime = Time::RealNow();
        const std::int64_t startFrame = Time::Frame();
        co_await UpdatePeriod;
        // Divides by the time that really passed, as the wait may overrun the period. For example,
        // 30 frames in 0.5 s give 60, and 29 in 0.51 s give 56, since the fraction is dropped.
        UpdateValue(static_cast<int>(static_cast<double>(Time::Frame() - startFrame) / (Time::RealNow() - startTime)));
    }
}

void ComponentFPSCounterController::UpdateValue(int fps) {
    constexpr int WarningLevel = 50;
    constexpr int CriticalLevel = 20;
    // Indexed by FpsLevel, so the order must match the enum's.
    constexpr std::array Colors{"7299ffff", "ece058ff", "f95b5bff"};

    // Stores the new rate and skips the label when it hasn't changed.
    if (std::exchange(_currentFps, fps) == fps) return;
    // 50 and up is Normal, 21 to 49 Warning, 1 to 20 Critical; 0 matches no branch.
    if (fps >= WarningLevel) {
        _currentFpsLevel = FpsLevel::Normal;
    } else if (fps > CriticalLevel) {
        _currentFpsLevel = FpsLevel::Warning;
    } else if (fps > 0) {
        _currentFpsLevel = FpsLevel::Critical;
    }
    View.DisplayText->SetText(
        fmt::format("<color=#{}>FPS: {}</color>", Colors[static_cast<std::size_t>(_currentFpsLevel)], fps));
}

Routine ComponentMemoryCounterController::UpdateCounter() {
    while (true) {
        // Measures before waiting, so the label is filled at once; the frame rate needs a full
        // period first.
        UpdateValue(MeasureMemory());
        co_await UpdatePeriod;
    }
}

void ComponentMemoryCounterController::UpdateValue(const MemoryUse& use) const {
    const auto megabytes = [this](std::int64_t bytes) {
        constexpr int Megabyte = 1 << 20;
        // With 1572864 bytes, the precise form gives "1.50" and the other "1", as integer division
        // drops the rest.
        return View.IsPrecise ? fmt::format("{:.2f}", static_cast<double>(bytes) / Megabyte)
                              : fmt::to_string(bytes / Megabyte);
    };
    View.DisplayText->SetText(fmt::format("MEM TOTAL: {} MB  MEM ALLOC: {} MB  MEM HEAP: {} MB", megabytes(use.total),
                                          megabytes(use.allocated), megabytes(use.heap)));
}

void ComponentPerformanceDataController::Initialize() {
    // Makes the counters' controllers; without this, Controller() would throw when a counter is
    // activated.
    View.FPSCounter->Initialize();
    View.MemoryCounter->Initialize();
}

void ComponentPerformanceDataController::Release() {
    View.FPSCounter->Release();
    View.MemoryCounter->Release();
}

void ComponentPerformanceData::Activate() {
    // Replaces the base's version, which would find no UpdateCounter in this panel's controller
    // and start nothing.
    Controller().View.FPSCounter->Activate();
    Controller().View.MemoryCounter->Activate();
}

void ComponentPerformanceData::Deactivate() {
    Controller().View.FPSCounter->Deactivate();
    Controller().View.MemoryCounter->Deactivate();
}

} // namespace VRK::Module::DeveloperDebugging
