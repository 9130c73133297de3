#pragma once

#include "content/popups/no_connection_texts.h"
#include "platform/base/event.h"
#include "platform/di/signal.h"

namespace VRK::Models {

/// Whether the no-connection popup is wanted, and what its retry button does.
class PopupModel {
public:
    bool ShowInternetConnection() const { return _showInternetConnection; }
    void SetShowInternetConnection(bool show) {
        if (std::exchange(_showInternetConnection, show) != show) OnShowInternetConnectionChanged.Fire(show);
    }

    /// Lets the overlay forget its progress.
    void Reset() const { OnResetChanged.Fire(); }

    Event<> OnResetChanged;
    Event<bool> OnShowInternetConnectionChanged;
    /// Repeats the step that failed last.
    AnySignal InternetConnectionRetrySource;
    /// Why it failed, as the popup tells it.
    ConnectionProblem Problem = ConnectionProblem::NoConnection;

private:
    bool _showInternetConnection = false;
};

} // namespace VRK::Models
