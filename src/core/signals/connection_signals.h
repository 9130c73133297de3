#pragma once

#include "platform/di/signal.h"

/// What happens when a request gets no answer.
namespace VRK::inline Signals {

/// Carries the signal whose request failed, which is fired again when the user retries.
struct CheckInternetConnectionCommandSignal : ISignal {
    AnySignal SignalSource;
    /// The server did answer, with a reply that was of no use.
    bool HasAnswered = false;
};

struct ShowPopupInternetConnectionCommandSignal : ISignal {};
struct HidePopupInternetConnectionCommandSignal : ISignal {};
struct PopupInternetConnectionRetryViewSignal : ISignal {};
struct PopupInternetConnectionExitViewSignal : ISignal {};

} // namespace VRK::inline Signals
