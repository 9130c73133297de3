/*
 * Turns the links of an asset into the list of assets that can be opened from it. The overload
 * that takes only an id looks up the asset's details and passes their links to the other, which
 * filters them in one pass and keeps their order.
 */
#include "viewer/related/related_assets.h"

#include <fmt/format.h>

#include "core/constants/content_constants.h"
#include "platform/base/strings.h"

namespace VRK {

// The comparison is exact and relies on the type having been put in lower case when the list was
// built.
bool RelatedAsset::IsVideo() const {
    return type == AssetTypeConstants::Type_2D_Video || type == AssetTypeConstants::Type_3D_Video;
}

std::vector<RelatedAsset> KnownRelatedAssets(const ViewerContext& viewer, int assetId,
                                             const std::vector<Server::AssociatedAsset>& links, LinkFaults faults) {
    const auto report = [&](std::string message) {
        if (faults == LinkFaults::Reported) viewer.notifier.Report(std::move(message));
    };
    std::vector<RelatedAsset> known;
    for (const Server::AssociatedAsset& link : links) {
        // Links to 5, 7 and 5 give 5 and 7, if both are known.
        if (!viewer.content.HasAssetById(link.AssetId)) {
            report(fmt::format("Missing Associated Content ID: {} -- Name: {} | Model id = {}", link.Id, link.Name,
                               link.ModelId));
        } else if (std::ranges::count(known, link.AssetId, &RelatedAsset::assetId) > 0) {
            // The id in this message is the asset that holds the links, not the linked one.
            report(fmt::format("Already added associated content: {}, assetID: {}", link.Name, assetId));
        } else {
            known.push_back({.assetId = link.AssetId, .type = ToLowerAscii(link.Type)});
        }
    }
    return known;
}

std::vector<RelatedAsset> KnownRelatedAssets(const ViewerContext& viewer, int assetId, LinkFaults faults) {
    // The id must be one that the catalogue knows. An asset without details gives an empty list.
    const auto details = viewer.content.GetAssetById(assetId)->AssetDetail;
    return details ? KnownRelatedAssets(viewer, assetId, details->AssociatedContents, faults)
                   : std::vector<RelatedAsset>{};
}

} // namespace VRK
