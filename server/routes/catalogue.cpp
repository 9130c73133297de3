/*
 * Answers requests about the catalogue and about what a user marks in it. The reading handlers
 * build their replies afresh from the site's library and shelf. The favourite and recent handlers
 * turn the request into a listing, a grade with an asset, and edit the signed-in user's data
 * inside the user store's Change. Failed look-ups end in a NotFound refusal.
 */
#include <algorithm>

#include "platform/text/unicode.h"
#include "server/catalogue/activities.h"
#include "server/catalogue/tree.h"
#include "server/paths.h"
#include "server/routes/site.h"

namespace VRK::Serving {

namespace {

Reply Catalogue(Site& site, const Request&, const AccountRecord& user) {
    const Server::ContentRoot root{.Grades = ListGrades(site.library, site.shelf, user, site.users.Of(user)),
                                   .Activities = ListActivities(site.library, site.shelf)};
    return Json(Server::ContentResponse{{.Success = true}, root});
}

Reply AssetDetails(Site& site, const Request& request, const AccountRecord&) {
    // The reply is a JSON array even though it holds the details of one asset.
    return Json(std::vector{site.shelf.Details(site.AssetOf(request, "assetId"))});
}

// Gives the ids of the assets whose name, in the request's language, contains the term. Both sides
// are trimmed and lowercased, so " HEART " finds "Human heart".
Reply Search(Site& site, const Request& request, const AccountRecord&) {
    const auto folded = [](std::string_view text) { return ToLower(Trim(text)); };
    const std::string term = folded(request.Field("searchTerm"));
    std::vector<int> ids;
    for (const AssetRecord& asset : site.library.Assets()) {
        if (Contains(folded(In(request.Field("languageCode"), asset.name)), term)) ids.push_back(asset.id);
    }
    return Json(ids);
}

// The asset is looked up and not merely read as a number, so an unknown id is refused before the
// user's data is touched.
Listing ListingOf(const Site& site, const Request& request) {
    return {request.Number("GradeID"), site.AssetOf(request, "AssetID").id};
}

// Routes take plain function pointers, which can't carry a captured flag, so the template argument
// tells adding from removing.
template <bool IsFavourite>
Reply SetFavourite(Site& site, const Request& request, const AccountRecord& user) {
    const Listing listing = ListingOf(site, request);
    site.users.Change(user, [&](UserData& data) {
        // Erasing first keeps a listing from standing twice: adding A to [A, B] gives [B, A].
        // Removing one that is absent changes nothing.
        std::erase(data.favourites, listing);
        if (IsFavourite) data.favourites.push_back(listing);
    });
    return Done();
}

Reply AddRecent(Site& site, const Request& request, const AccountRecord& user) {
    const Listing listing = ListingOf(site, request);
    site.users.Change(user, [&](UserData& data) {
        // Visits are compared by listing and not by time, so a repeated visit replaces the older
        // one and moves to the end.
        std::erase_if(data.visits, [&](const Visit& visit) { return visit.listing == listing; });
        data.visits.push_back({listing, DateTime::Now()});
    });
    return Done();
}

Reply Activity(Site& site, const Request& request, const AccountRecord&) {
    for (const Server::ActivityModel& group : ListActivities(site.library, site.shelf)) {
        const auto& items = *group.ActivityItem;
        // Ids are sought group by group, and the first match is encoded while the temporary list
        // still lives.
        const auto item = std::ranges::find(items, request.Number("activityId"), &Server::ActivityItem::itemId);
        if (item != items.end()) return Json(*item);
    }
    throw Refusal(Status::NotFound, "There is no such activity");
}

Reply Classification(Site& site, const Request& request, const AccountRecord&) {
    const auto& all = site.library.Classifications();
    const auto found = std::ranges::find(all, request.Number("classificationId"), &ClassificationRecord::id);
    if (found == all.end()) throw Refusal(Status::NotFound, "There is no such classification");
    return Json(Server::Classification::ClassificationResponse{{.Success = true}, DetailsOf(*found, site.library)});
}

// Takes no account, so it is bound as a handler that needs no sign-in.
Reply RecognitionTargets(Site& site, const Request&) {
    return Json(site.shelf.Targets());
}

} // namespace

void AddCatalogueRoutes(Site& site) {
    site.Get(ServerPaths::Catalogue, Catalogue);
    site.Get(ServerPaths::AssetDetails, AssetDetails);
    site.Get(ServerPaths::Search, Search);
    site.Post(ServerPaths::AddFavourite, &SetFavourite<true>);
    site.Post(ServerPaths::RemoveFavourite, &SetFavourite<false>);
    site.Post(ServerPaths::AddRecent, AddRecent);
    site.Get(ServerPaths::Activity, Activity);
    site.Get(ServerPaths::Classification, Classification);
    site.Get(ServerPaths::RecognitionTargets, RecognitionTargets);
}

} // namespace VRK::Serving
