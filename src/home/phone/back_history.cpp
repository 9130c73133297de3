/*
 * Records the taps that lead down the catalogue, and fires them again to go back one level or to
 * repeat the whole way. A repeated tap is heard by Add like a new one, so GoBack and Replay take
 * taps off the list before they fire them.
 */
#include "home/phone/back_history.h"

#include "core/signals/activity_signals.h"
#include "core/signals/browsing_signals.h"

namespace VRK::Views {

// Subscribes Add to each type in the pack; a tap of a type that is not listed cannot be returned
// to.
template <SignalType... Taps>
void BackHistory::Record() {
    (_signals.Subscribe<Taps>(this, &BackHistory::Add), ...);
}

BackHistory::BackHistory(SignalBus& signals, Models::ContentModel& content) : _signals(signals), _content(content) {
    Record<GradeMenuItemClickViewSignal, SubjectMenuItemClickViewSignal, TopicItemClickViewSignal,
           SubtopicItemClickViewSignal, ActivityItemClickViewSignal, ActivityQuizClickViewSignal,
           ActivityPuzzleClickViewSignal, ActivityMultipleQuizItemClickViewSignal,
           ActivityMultiplePuzzlesItemClickViewSignal, ActivityClassificationItemClickViewSignal>();
}

void BackHistory::Add(const AnySignal& tap) {
    // The taps of an earlier way down name nodes that this grade does not have.
    if (tap.Is<GradeMenuItemClickViewSignal>()) Clear();
    _taps.push_back(tap);
}

bool BackHistory::GoBack() {
    // The last tap made the level on show, so the one before it is repeated. From grade, subject,
    // topic, the topic is dropped and the subject is taken off and fired, which records it again
    // and leaves grade, subject. A lone tap leaves nothing to repeat, hence false.
    if (!_taps.empty()) _taps.pop_back();
    if (_taps.empty()) return false;

    const AnySignal previous = _taps.back();
    _taps.pop_back();
    Repeat(previous);
    return true;
}

void BackHistory::Replay() {
    // Loops over the list that was taken out, because each repeated tap is added to _taps
    // meanwhile.
    for (const AnySignal& tap : std::exchange(_taps, {})) Repeat(tap);
}

void BackHistory::Repeat(const AnySignal& tap) {
    // A level is built only when its selection changes.
    if (tap.Is<GradeMenuItemClickViewSignal>()) _content.ClearSelectedCategories();
    if (tap.Is<SubjectMenuItemClickViewSignal>()) _content.SetSelectedSubject(nullptr);
    if (tap.Is<TopicItemClickViewSignal>()) _content.SetSelectedTopic(nullptr);
    if (tap.Is<SubtopicItemClickViewSignal>()) _content.SetSelectedSubtopic(nullptr);
    _signals.Fire(tap);
}

} // namespace VRK::Views
