#pragma once

#include <string>
#include <vector>

#include "platform/di/signal.h"

/// Searching the catalogue.
namespace VRK::inline Signals {

/// An empty value means that the search was closed.
struct SearchChangedViewSignal : ISignal {
    std::string SearchValue;
};

struct GetSearchAssetsCommandSignal : ISignal {
    std::string SearchValue;
    std::string CultureCode;
};

/// A JSON array of asset ids.
struct ParseSearchResultsCommandSignal : ISignal {
    std::string Response;
};

struct ShowSearchAssetsCommandSignal : ISignal {
    std::vector<int> FoundedAssetIds;
};

struct HideSearchInputViewSignal : ISignal {};

} // namespace VRK::inline Signals
