#pragma once

#include <string>

#include "platform/base/ref.h"
#include "platform/di/signal.h"

namespace VRK::Views {
class AssetItemView;
} // namespace VRK::Views

/// Asset tiles, favourites and recent items. A grade id of -1 means no grade.
namespace VRK::inline Signals {

struct AssetItemClickViewSignal : ISignal {
    int AssetId = 0;
    int GradeId = -1;
};

/// Selects an asset and starts the module that shows it.
struct AssetItemClickCommandSignal : ISignal {
    int Id = 0;
    int GradeId = 0;
};

struct MoreDropdownClickViewSignal : ISignal {
    int Id = 0;
    bool IsToggleOn = false;
    /// A list of favourites can hold one asset twice, under two grades.
    Ref<Views::AssetItemView> AssetItem;
};

struct FavouriteToggleClickViewSignal : ISignal {
    int GradeId = 0;
    int AssetId = 0;
    bool IsAdded = false;
};

struct AddToFavouritesCommandSignal : ISignal {
    int GradeId = 0;
    int AssetId = 0;
};

struct RemoveFromFavouritesCommandSignal : ISignal {
    int GradeId = 0;
    int AssetId = 0;
};

struct SaveAddedFavouriteAssetCommandSignal : ISignal {
    int GradeId = 0;
    int AssetId = 0;
    std::string Response;
};

struct RemovedFromFavouritesCommandSignal : ISignal {
    int GradeId = 0;
    int AssetId = 0;
    std::string Response;
};

struct UpdateRecentAssetCommandSignal : ISignal {
    int GradeId = 0;
    int AssetId = 0;
    std::string Response;
};

struct AddRecentAssetCommandSignal : ISignal {};

} // namespace VRK::inline Signals
