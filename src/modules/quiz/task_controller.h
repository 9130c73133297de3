#pragma once

#include <deque>

#include "modules/framework/core/event_action.h"
#include "modules/framework/data/activity_data.h"
#include "platform/base/callback.h"

namespace VRK::Quiz {

using Module::Core::EventAction;
using Module::Core::Data::ModelPartData;
using PartRef = std::shared_ptr<ModelPartData>;
using PartArray = std::vector<PartRef>;

/// Drives one run of a quiz: the parts still to be asked in a random order, the attempts used on the current one and
/// the three result lists. It knows nothing of the screen. Each event that moves the run on carries a continuation,
/// which the state runs once its popup is done; a continuation outlives nothing, since it dies with the task.
///
/// Parts are compared by identity: an answer is right only when it is the very record at the head of the queue.
class TaskController : public Owner {
public:
    using Next = Callback<>;

    /// `parts` in the order of the models; `numberOfAttempts` wrong answers end a part (0 and 1 alike end it at the
    /// first).
    TaskController(const PartArray& parts, int numberOfAttempts);

    const int NumberTasks;
    /// Every asked part by name, for the list of names.
    const PartArray TaskArray;
    const int NumberOfAttempts;

    const std::deque<PartRef>& TaskQueue() const { return _queue; }
    const PartArray& ExcellentAnswerList() const { return _excellent; }
    const PartArray& GoodAnswerList() const { return _good; }
    const PartArray& WrongAnswerList() const { return _wrong; }
    int UsedAttempts() const { return _usedAttempts; }

    /// Announces the head, or the end when nothing is left.
    void CallTaskEvent();
    /// Hands in one answer: the tapped part or the picked name, or null for neither.
    void ProgressCorrectAnswer(const PartRef& answer);
    /// Files the head and moves on.
    void NextTask();

    EventAction<PartRef, bool, Next> ProgressWellDoneEvent;
    EventAction<PartRef, int, Next> ProgressWrongAnswerEvent;
    EventAction<PartRef, Next> ProgressCorrectAnswerEvent;
    EventAction<PartRef> NextTaskEvent;
    EventAction<PartArray, PartArray, PartArray> EndGameEvent;

    /// By `ModelName`, in the user's collation; equal names keep their order.
    static PartArray SortAlphabetically(const PartArray& parts);
    /// A uniform random order.
    static std::deque<PartRef> GenerateRandomTasks(const PartArray& parts);

private:
    void RaiseEndGame() const;
    void AfterWrongAnswer();

    std::deque<PartRef> _queue;
    PartArray _excellent;
    PartArray _good;
    PartArray _wrong;
    int _usedAttempts = 0;
};

} // namespace VRK::Quiz
