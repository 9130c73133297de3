#pragma once

#include "content/catalogue/content_model.h"
#include "platform/di/signal_bus.h"

namespace VRK::Views {

/// The taps that led from the list of grades to what is on show. A level is returned to by firing its tap again.
class BackHistory : public Owner {
public:
    BackHistory(SignalBus& signals, Models::ContentModel& content);

    /// False when that leads to the list of grades, which is for the caller to show.
    bool GoBack();
    /// Goes all the way down again from the list of grades.
    void Replay();
    void Clear() { _taps.clear(); }

private:
    template <SignalType... Taps>
    void Record();
    void Add(const AnySignal& tap);
    void Repeat(const AnySignal& tap);

    SignalBus& _signals;
    Models::ContentModel& _content;
    std::vector<AnySignal> _taps;
};

} // namespace VRK::Views
