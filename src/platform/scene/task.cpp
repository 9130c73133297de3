/*
 * Runs each task on its own thread, which then queues its id under the mutex; `RunContinuations`
 * takes the whole queue and runs the continuations without holding the lock.
 */
#include "platform/scene/task.h"

namespace VRK {

TaskDispatcher::TaskDispatcher() {
    Runtime::Current().On(Phase::Completions).Add(this, &TaskDispatcher::RunContinuations);
}

void TaskDispatcher::Start(std::function<void()> work, std::function<void()> continuation) {
    const int id = _nextId++;
    Task& task = _tasks[id] = {std::move(work), std::move(continuation), Runtime::Current().MarkBusy()};
    task.thread = std::jthread([this, id, &task] {
        Guarded(task.work);
        const std::scoped_lock lock(_mutex);
        _finished.push_back(id);
    });
}

void TaskDispatcher::Abandon() {
    // Destroying the tasks joins their threads, so no id can arrive after this. The mutex must not
    // be held here, or a thread about to queue its id would never end.
    _tasks.clear();
    _finished.clear();
}

void TaskDispatcher::RunContinuations() {
    std::vector<int> finished;
    {
        const std::scoped_lock lock(_mutex);
        finished.swap(_finished);
    }
    for (const int id : finished) Guarded(_tasks.extract(id).mapped().continuation);
}

} // namespace VRK
