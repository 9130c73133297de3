/*
 * Serves what the client needs around its content: translations, languages, terms, links and the
 * warning picture. Most texts come from the site's translations, where one key gives a text for
 * each culture. Some replies hold only an address made by the router, which leads the client to
 * another route here, as ListResources does for the translation table. Metadata and the warning's
 * address need a signed-in user, while the other routes do not.
 */
#include "content/server/records/resources.h"

#include "content/server/records/metadata.h"
#include "content/server/records/sign_in.h"
#include "server/media/warning_picture.h"
#include "server/paths.h"
#include "server/routes/site.h"

namespace VRK::Serving {

namespace {

// Sent to the client in the metadata, as text.
constexpr int MaxRecent = 12;

Reply ListResources(Site& site, const Request& request) {
    const Server::Resource table{.Name = "Translations",
                                 .Platform = request.Field("platform"),
                                 .FileName = "translations.xml",
                                 .FileUrl = site.router.AddressOf(ServerPaths::TranslationTable)};
    return Json(Server::AppResourceResponse{{.Success = true}, {table}});
}

Reply TranslationTable(Site& site, const Request&) {
    return {site.translations.ToTable(), "application/xml"};
}

Reply ListLanguages(Site& site, const Request&) {
    Server::LanguageList list{.Version = "1"};
    for (const auto& [culture, name] : site.translations.Of("Service.LanguageName")) {
        // The size before the push gives the id, so ids run from 1: with two languages listed, the
        // next gets 3.
        list.Languages.push_back({static_cast<int>(list.Languages.size()) + 1, name, culture});
    }
    return Json(Server::ResourceResponse{{.Success = true}, list});
}

/// The login screen asks for this, so it takes no token.
Reply TermText(Site& site, const Request& request) {
    const std::string& terms = In(request.Field("lang"), site.translations.Of("Service.Terms"));
    return Json(Server::TermTextResponse{{.Success = true}, terms});
}

Reply Metadata(Site& site, const Request&, const AccountRecord&) {
    // The braces are sent literally, as no formatting runs on this string. The names in LinkLocal
    // go with this one address.
    Server::LinkResource link{.Uri = site.router.AddressOf(ServerPaths::About) + "?lang={culture}"};
    for (const auto& [culture, name] : site.translations.Of("Service.AboutLink"))
        link.LinkLocal.push_back({name, culture});
    return Json(Server::MetaDataResource{{link}, {{"maxRecent", std::to_string(MaxRecent)}}});
}

Reply LocateWarning(Site& site, const Request& request, const AccountRecord&) {
    const std::string asked = request.Field("languageCode");
    // A code outside Cultures falls back to English, so the address below names a known culture
    // only.
    const std::string culture = std::ranges::count(Cultures, asked) > 0 ? asked : English;
    const std::string address = site.router.AddressOf(ServerPaths::WarningPictures + culture + ".png");
    return Json(Server::WarningARResponse{{.Success = true}, culture, address});
}

Reply WarningPicture(Site& site, const Request& request) {
    // Undoes the address that LocateWarning builds under the same path: a last segment "nb.png"
    // gives the culture "nb".
    return {DrawWarningPicture(site.translations, Path(request.LastSegment()).stem()), "image/png"};
}

} // namespace

void AddResourceRoutes(Site& site) {
    site.Get(ServerPaths::Resources, ListResources);
    site.Get(ServerPaths::TranslationTable, TranslationTable);
    site.Get(ServerPaths::Languages, ListLanguages);
    site.Get(ServerPaths::TermText, TermText);
    site.Get(ServerPaths::Metadata, Metadata);
    site.Get(ServerPaths::Warning, LocateWarning);
    site.Get(ServerPaths::WarningPictures, WarningPicture);
}

} // namespace VRK::Serving
