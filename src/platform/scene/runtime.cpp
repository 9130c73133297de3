#include "platform/scene/runtime.h"

#include <chrono>
#include <limits>
#include <thread>
#include <utility>

#include "platform/base/error.h"
#include "platform/scene/routine_scheduler.h"
#include "platform/scene/task.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace VRK {

namespace {

thread_local Runtime* current = nullptr;

/// Frames at rest before the loop waits for more than a frame: time for what reacts a little late.
constexpr int RestingFramesBeforeWaiting = 12;
/// The same after a picture that a wake asked for: what the woken routine or clock set off shows in the next frame.
constexpr int RestingFramesAfterWake = 2;
/// A last resort for what checks the clock in its updates without saying so through `WakeIn`.
constexpr double LongestIdleWait = 1;
/// How often a routine that asks every frame is resumed at rest, where nothing that it could wait for moves.
constexpr double PollingAtRest = 0.1;
/// How much earlier than asked a frame may begin and still count as woken: the clock that asked may round otherwise.
constexpr double WakeTolerance = 0.001;

} // namespace

Runtime::Runtime() {
    if (current) throw Error("A runtime exists already");
    current = this;

    // In this order within a phase, ahead of all other services: components before routines.
    Provide<IClock, SteadyClock>();
    Provide<FrameTimer>();
    Provide<World>();
    Provide<RoutineScheduler>();
    Provide<TaskDispatcher>();
}

Runtime::~Runtime() {
    // These hold the application's objects, whose destructors may still need any service.
    Get<World>().UnloadEverything();
    Get<TaskDispatcher>().Abandon();
    Get<RoutineScheduler>().Abandon();

    while (!_services.empty()) {
        const std::shared_ptr<void> service = std::move(_services.back());
        _services.pop_back();
        std::erase_if(_servicesByType, [&](const auto& entry) { return entry.second == service.get(); });
    }
    current = nullptr;
}

bool Runtime::Exists() {
    return current != nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw Error("There is no runtime on this thread");
    return *current;
}

void Runtime::RunFrame() {
    _isAwake = _hasShownChange = false;
    _pacedRate = 0;
    _wakeIn = LongestIdleWait;
    _frameStart = Get<IClock>().Now();
    // Only a wait for the next frame asks for a wake: frames run one after another wake nothing.
    _isWoken = _frameStart + WakeTolerance >= std::exchange(_wakeDue, std::numeric_limits<double>::infinity());
    FrameTimer& timer = Get<FrameTimer>();
    timer.BeginFrame(_frameStart, std::exchange(_rested, 0));
    for (const Event<>& phase : _phases) {
        if (&phase == &On(Phase::FixedUpdate)) {
            while (timer.TakeFixedStep()) phase.FireGuarded();
        } else {
            phase.FireGuarded();
        }
    }
}

void Runtime::Run() {
    while (!_isQuitting) {
        RunFrame();
        WaitForNextFrame();
    }
}

void Runtime::WaitForNextFrame() {
    using namespace std::chrono_literals;
    const bool isPaced = _pacedRate > 0 && !_isAwake && !IsBusy();
    const auto frame = 1'000'000'000ns / (isPaced ? std::min(_pacedRate, _targetFrameRate) : _targetFrameRate);
    const auto now = std::chrono::steady_clock::now();
    _due = std::max(_due + frame, now);
    // A picture that a wake asked for, such as a stopwatch's next second, asks for only a frame or two after it.
    const bool isAwake = _isAwake || _pacedRate > 0 || IsBusy() || (_hasShownChange && !_isWoken);
    _restingFrames = isAwake ? 0 : _restingFrames + 1;
    if (_hasShownChange && _isWoken)
        _restingFrames = std::min(_restingFrames, RestingFramesBeforeWaiting + 1 - RestingFramesAfterWake);
    const double routineDue = Get<RoutineScheduler>().SecondsUntilDue().value_or(LongestIdleWait);
    const double dueIn = std::min(routineDue > 0 ? routineDue : PollingAtRest, _wakeIn);
    // A routine that asks every frame wakes none: its frames come whatever they show.
    _wakeDue = _frameStart + std::min(routineDue > 0 ? routineDue : LongestIdleWait, _wakeIn);
    if (_restingFrames <= RestingFramesBeforeWaiting || dueIn * 1s <= frame) return std::this_thread::sleep_until(_due);

    const IClock& clock = Get<IClock>();
    const double restFrom = clock.Now();
    // What asked for a wake counted from the frame's start, as the wake's own time does.
    const double seconds = std::max(std::min(dueIn, LongestIdleWait) - (restFrom - _frameStart), 0.0);
    if (_idleWait) {
        _idleWait(seconds);
    } else {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
    _rested += clock.Now() - restFrom;
    _due = std::chrono::steady_clock::now();
}

void Runtime::Quit() {
    if (_quitVeto.use_count() > 1) return;
    if (!std::exchange(_isQuitting, true)) Quitting.FireGuarded();
}

void* Runtime::Find(const std::type_info& type) const {
    const auto entry = _servicesByType.find(type);
    return entry == _servicesByType.end() ? nullptr : entry->second;
}

void Runtime::Add(const std::type_info& type, std::shared_ptr<void> service) {
    _servicesByType[type] = service.get();
    _services.push_back(std::move(service));
}

void Runtime::ThrowMissing(const std::type_info& type) {
    throw Error("The runtime was given no {}", TypeName(type));
}

} // namespace VRK
