#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

#include "platform/base/callback.h"
#include "platform/scene/fwd.h"

namespace VRK {

/// What a routine can wait for, besides another `Routine`, a `RoutineHandle` and `InBackground`.
struct NextFrame {};
/// After the frame is drawn. Asked for at that point, it means the end of the next frame.
struct EndOfFrame {};
struct FixedStep {};
/// Of game time. Like the two below, it never ends in the frame in which it began.
struct Seconds {
    float count;
};
struct RealSeconds {
    float count;
};
/// Asks once a frame.
struct Until {
    explicit Until(std::function<bool()> isReady) : condition(std::move(isReady)) {}
    std::function<bool()> condition;
};

using Wait = std::variant<NextFrame, EndOfFrame, FixedStep, Seconds, RealSeconds, Until>;

/// Watches or stops a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Detail::RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<Detail::RunningRoutine> _routine;
};

/// A function that runs over several frames. It does nothing until it is given to `StartRoutine` or awaited.
///
///     Routine Splash::Count() { co_await Seconds{1}; Hide(); }
///
/// Take arguments by value, and write no routine as a capturing lambda: both would be gone after the first wait. A
/// routine whose host has died is destroyed later, so the destructors of its locals must not touch the host.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend struct Detail::RunningRoutine;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

namespace Detail {

struct WaitAwaiter : std::suspend_always {
    void await_suspend(Routine::Frame frame);
    Wait wait;
};

struct FinalAwaiter : std::suspend_always {
    std::coroutine_handle<> await_suspend(Routine::Frame frame) const noexcept;
};

} // namespace Detail

class Routine::promise_type {
public:
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    Detail::FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { exception = std::current_exception(); }

    Detail::RunningRoutine* running = nullptr;
    Frame caller;
    std::exception_ptr exception;
};

Detail::WaitAwaiter operator co_await(Wait wait);
/// Waits until that routine has ended or been stopped.
Detail::WaitAwaiter operator co_await(RoutineHandle routine);

/// Runs a routine to its first wait, at once. It goes on while its host is inactive and is dropped when the host dies.
/// An exception ends the routine and is logged.
RoutineHandle StartRoutine(const Owner* host, Routine routine);
void StopRoutines(const Owner* host);

namespace Detail {
Routine RunAfter(Wait wait, Callback<> action);
} // namespace Detail

/// Calls a method or a function once, later: `Defer(this, EndOfFrame{}, &View::Refresh)`.
template <class O, class F>
RoutineHandle Defer(O* owner, Wait wait, F action) {
    return StartRoutine(owner, Detail::RunAfter(std::move(wait), {owner, std::move(action)}));
}

} // namespace VRK
