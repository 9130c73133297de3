#pragma once

#include "content/catalogue/content_model.h"

namespace VRK::Models {

/// Turns the server's catalogue into the client's tree, whose nodes keep the records. It touches nothing else, so it
/// may run on any thread. Throws when the catalogue lacks something that the screens rely on.
ContentModel::ContentModelStruct BuildCatalogue(const Server::ContentRoot& root);

} // namespace VRK::Models
