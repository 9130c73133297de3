#pragma once

#include "content/server/records/metadata.h"

namespace VRK::Models {

/// What the client uses of the platform's metadata. It arrives after each login, silently.
struct MetaDataModel {
    /// The link that the user menu offers.
    std::optional<Server::LinkResource> Link;
    /// Culture code to the link's caption.
    std::map<std::string, std::string> LinkLocal;
    /// How many recently viewed assets are listed.
    int MaxRecent = 0;
};

} // namespace VRK::Models
