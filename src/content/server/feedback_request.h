#pragma once

#include <optional>
#include <string>

#include "content/catalogue/category_path.h"

namespace VRK::Models {

/// What a user has to say about an asset.
struct FeedbackRequest {
    /// The id of the asset's file.
    int AssetContentId = 0;
    /// Where in the catalogue the user is; none while no grade is selected.
    std::optional<CategoryPath> Place;
    std::string Message;
    std::string Status = "New";
    /// The same for each try of one feedback, so that the server keeps it once; none for a server to keep each.
    std::string Key;
};

} // namespace VRK::Models
