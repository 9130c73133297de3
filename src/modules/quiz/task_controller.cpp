/*
 * Runs the quiz as a queue whose head is the part being asked. An answer only raises an event; the
 * head stays until the continuation handed out with that event is run, which files the part by the
 * attempts used and announces the next. When the queue is empty, the end is raised with the three
 * result lists sorted by name.
 */
#include "modules/quiz/task_controller.h"

#include <algorithm>

#include "platform/scene/random.h"
#include "platform/text/unicode.h"

namespace VRK::Quiz {

TaskController::TaskController(const PartArray& parts, int numberOfAttempts)
    : NumberTasks(static_cast<int>(parts.size())),
      TaskArray(SortAlphabetically(parts)),
      NumberOfAttempts(numberOfAttempts),
      _queue(GenerateRandomTasks(parts)) {}

PartArray TaskController::SortAlphabetically(const PartArray& parts) {
    PartArray sorted = parts;
    // The lambda returns a reference, so the name of a null part needs a string that outlives the
    // call.
    static const std::string none;
    SortByName(sorted, [](const PartRef& part) -> const std::string& { return part ? part->ModelName : none; });
    return sorted;
}

std::deque<PartRef> TaskController::GenerateRandomTasks(const PartArray& parts) {
    PartArray left = parts;
    // Each draw takes its part out of `left`, so an entry is asked once.
    std::deque<PartRef> queue;
    while (!left.empty()) {
        const auto index = static_cast<std::size_t>(Random::Range(0, static_cast<int>(left.size())));
        queue.push_back(left[index]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return queue;
}

void TaskController::CallTaskEvent() {
    if (_queue.empty()) return RaiseEndGame();
    NextTaskEvent.Invoke(_queue.front());
}

void TaskController::RaiseEndGame() const {
    EndGameEvent.Invoke(SortAlphabetically(_excellent), SortAlphabetically(_good), SortAlphabetically(_wrong));
}

void TaskController::ProgressCorrectAnswer(const PartRef& answer) {
    if (_queue.empty()) return RaiseEndGame();
    const PartRef head = _queue.front();
    if (answer && answer == head) {
        ProgressWellDoneEvent.Invoke(head, _usedAttempts == 0, Next(this, &TaskController::NextTask));
        return;
    }
    // A null answer lands here too and costs an attempt. With three allowed, the first wrong
    // answer reports two left.
    ++_usedAttempts;
    ProgressWrongAnswerEvent.Invoke(answer, std::max(0, NumberOfAttempts - _usedAttempts),
                                    Next(this, &TaskController::AfterWrongAnswer));
}

void TaskController::AfterWrongAnswer() {
    // While attempts remain, nothing is raised and the same head stays open for another answer.
    if (_queue.empty() || _usedAttempts < NumberOfAttempts) return;
    ProgressCorrectAnswerEvent.Invoke(_queue.front(), Next(this, &TaskController::NextTask));
}

void TaskController::NextTask() {
    if (_queue.empty()) return RaiseEndGame();
    // Copied before the pop, which would leave a reference dangling.
    const PartRef head = _queue.front();
    _queue.pop_front();
    // With three attempts, none used is excellent, one or two is good, three is wrong.
    if (_usedAttempts == 0) {
        _excellent.push_back(head);
    } else if (_usedAttempts < NumberOfAttempts) {
        _good.push_back(head);
    } else {
        _wrong.push_back(head);
    }
    // Cleared before the next part is announced, so that a handler answering at once starts from
    // zero.
    _usedAttempts = 0;
    CallTaskEvent();
}

} // namespace VRK::Quiz
