#pragma once

#include "viewer/mediator/viewer_context.h"

namespace VRK {

/// An asset that another asset, or one of its labels, leads to.
struct RelatedAsset {
    int assetId = 0;
    /// In lower case.
    std::string type;

    /// It opens in a module of its own, over the viewer.
    bool IsVideo() const;
};

/// Whether the links that are left out are reported. The viewer reports them; a second reader of the same links does
/// not.
enum class LinkFaults { Reported, Ignored };

/// Those of the links that the catalogue knows, each once.
std::vector<RelatedAsset> KnownRelatedAssets(const ViewerContext& viewer, int assetId,
                                             const std::vector<Server::AssociatedAsset>& links,
                                             LinkFaults faults = LinkFaults::Reported);
/// The same for the links of the asset as a whole.
std::vector<RelatedAsset> KnownRelatedAssets(const ViewerContext& viewer, int assetId,
                                             LinkFaults faults = LinkFaults::Reported);

} // namespace VRK
