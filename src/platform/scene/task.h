#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/scene/routine.h"
#include "platform/scene/runtime.h"

namespace VRK {

/// What a background task gave: its result, or the exception that ended it.
template <class T>
class Outcome {
public:
    template <class Work>
    void Capture(Work& work) {
        try {
            if constexpr (std::is_void_v<T>) {
                work();
                _result.emplace();
            } else {
                _result.emplace(work());
            }
        } catch (...) {
            _failure = std::current_exception();
        }
    }

    explicit operator bool() const { return _result.has_value(); }
    /// Why the task failed; empty when it did not.
    std::string Reason() const { return _failure ? MessageOf(_failure) : ""; }

    /// Moves the result out, or throws what the task threw.
    T Take() {
        if (_failure) std::rethrow_exception(_failure);
        if constexpr (!std::is_void_v<T>) return std::move(_result).value();
    }

private:
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> _result;
    std::exception_ptr _failure;
};

/// Gives each task a thread, and runs the continuations on the main thread in the order in which the tasks ended.
class TaskDispatcher : public Owner {
public:
    TaskDispatcher();

    /// Both functions are destroyed on the main thread.
    void Start(std::function<void()> work, std::function<void()> continuation);
    /// Waits for the running tasks and drops their continuations.
    void Abandon();

private:
    struct Task {
        std::function<void()> work;
        std::function<void()> continuation;
        Runtime::BusyToken busy;
        std::jthread thread;
    };

    void RunContinuations();

    std::mutex _mutex;
    std::vector<int> _finished;
    std::map<int, Task> _tasks;
    int _nextId = 0;
};

/// Runs `work` on a thread of its own, then calls `then(Outcome<Result>&)` on the main thread: exactly once, also after
/// a failure, unless the owner has died. `work` must capture values and touch nothing else.
template <class O, class Work, class Then>
void RunInBackground(O* owner, Work work, Then then) {
    using Result = Outcome<std::invoke_result_t<Work&>>;
    const auto outcome = std::make_shared<Result>();
    const auto task = std::make_shared<Work>(std::move(work));
    Service<TaskDispatcher>().Start([outcome, task] { outcome->Capture(*task); },
                                    [outcome, done = Callback<Result&>(owner, std::move(then))] { done(*outcome); });
}

/// For work that nobody waits for. A failure is logged.
inline void RunInBackground(std::function<void()> work) {
    Service<TaskDispatcher>().Start(std::move(work), [] {});
}

/// Lets a routine wait for a task: `Outcome<Bytes> file = co_await InBackground([path] { return ReadFile(path); });`
template <class T>
class [[nodiscard]] InBackground {
public:
    template <class Work>
    explicit InBackground(Work work) {
        RunInBackground(&Service<TaskDispatcher>(), std::move(work),
                        [slot = _slot](Outcome<T>& outcome) { *slot = std::move(outcome); });
    }

    bool await_ready() const { return _slot->has_value(); }
    void await_suspend(Routine::Frame frame) const {
        operator co_await(Until([slot = _slot] { return slot->has_value(); })).await_suspend(frame);
    }
    Outcome<T> await_resume() const { return std::move(**_slot); }

private:
    std::shared_ptr<std::optional<Outcome<T>>> _slot = std::make_shared<std::optional<Outcome<T>>>();
};

template <class Work>
InBackground(Work) -> InBackground<std::invoke_result_t<Work&>>;

} // namespace VRK
