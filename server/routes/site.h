#pragma once

#include "server/catalogue/shelf.h"
#include "server/library/translations.h"
#include "server/users/user_store.h"

namespace VRK::Serving {

/// All that the handlers share.
struct Site {
    using Handler = Reply (*)(Site&, const Request&);
    /// Runs only for those who are signed in.
    using UserHandler = Reply (*)(Site&, const Request&, const AccountRecord& user);

    Site(std::string origin, const std::vector<Path>& libraries, const Path& dataFolder, const Path& cacheFolder);

    void Get(std::string_view path, auto handler) { router.Get(path, Bind(handler)); }
    void Post(std::string_view path, auto handler) { router.Post(path, Bind(handler)); }
    /// The asset whose id is in a field. Refuses the request when there is none.
    const AssetRecord& AssetOf(const Request& request, const std::string& field) const;

    const Library library;
    const Translations translations;
    Router router;
    SignIns signIns;
    UserStore users;
    Shelf shelf;

private:
    Router::Handler Bind(Handler handler);
    Router::Handler Bind(UserHandler handler);
};

/// The reply of a request that has nothing to tell but that it was carried out.
Reply Done();

void AddResourceRoutes(Site& site);
void AddSignInRoutes(Site& site);
void AddCatalogueRoutes(Site& site);
void AddNoteRoutes(Site& site);
/// The map picture and the address look-up of the sky view, which ask for the key.
void AddMapRoutes(Site& site, const std::string& key);
void AddUserContentRoutes(Site& site);
void AddSpeechRoutes(Site& site, const std::string& key);
void AddWebPages(Site& site);

} // namespace VRK::Serving
