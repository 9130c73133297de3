#include "platform/scene/runtime.h"

#include <chrono>
#include <thread>

#include "platform/base/error.h"
#include "platform/scene/routine_scheduler.h"
#include "platform/scene/task.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace VRK {

namespace {
thread_local Runtime* current = nullptr;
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

Runtime& Runtime::Current() {
    if (!current) throw Error("There is no runtime on this thread");
    return *current;
}

void Runtime::RunFrame() {
    FrameTimer& timer = Get<FrameTimer>();
    timer.BeginFrame(Get<IClock>().Now());
    for (const Event<>& phase : _phases) {
        if (&phase == &On(Phase::FixedUpdate)) {
            while (timer.TakeFixedStep()) phase.FireGuarded();
        } else {
            phase.FireGuarded();
        }
    }
}

void Runtime::Run() {
    using namespace std::chrono_literals;
    auto due = std::chrono::steady_clock::now();
    while (!_isQuitting) {
        RunFrame();
        due = std::max(due + 1'000'000'000ns / _targetFrameRate, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(due);
    }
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
