#include "app/features/features.h"
#include "core/signals/search_signals.h"

namespace VRK::Core {

void InstallSearch(GameInstaller& app) {
    app.Declare<SearchChangedViewSignal>();
    app.Bindings.Declare<HideSearchInputViewSignal>(SignalBus::Subscribers::Optional);

    app.On<GetSearchAssetsCommandSignal>();
    app.On<ParseSearchResultsCommandSignal>();
    app.On<ShowSearchAssetsCommandSignal>();
}

} // namespace VRK::Core
