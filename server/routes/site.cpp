/*
 * Sets up the state that the handlers share and adapts them to the router. Bind supplies the site
 * and, where a handler asks for it, the signed-in account.
 */
#include "server/routes/site.h"

namespace VRK::Serving {

// Members are built in the order of their declaration, so library, router and signIns exist before
// the shelf that takes them.
Site::Site(std::string origin, const std::vector<Path>& libraries, const Path& dataFolder, const Path& cacheFolder)
    : library(libraries),
      router(std::move(origin)),
      users(dataFolder, library),
      shelf(library, router, signIns, cacheFolder) {}

const AssetRecord& Site::AssetOf(const Request& request, const std::string& field) const {
    const AssetRecord* asset = library.FindAsset(request.Number(field));
    if (!asset) throw Refusal(Status::NotFound, "There is no such asset");
    return *asset;
}

Router::Handler Site::Bind(Handler handler) {
    // The handler keeps this pointer, so the site must stay in place while its router serves.
    return [this, handler](const Request& request) { return handler(*this, request); };
}

Router::Handler Site::Bind(UserHandler handler) {
    return [this, handler](const Request& request) { return handler(*this, request, signIns.UserOf(request)); };
}

Reply Done() {
    return Json(Server::ResponseBase{.Success = true});
}

} // namespace VRK::Serving
