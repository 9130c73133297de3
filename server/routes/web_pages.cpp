/*
 * Registers the plain HTML pages that are open without an account parameter. About and the two
 * help pages are put together by their handlers on each request, while AddTermsPage builds its
 * page once, at registration, and serves copies of it. The translations must therefore be loaded
 * before AddWebPages runs.
 */
#include "server/paths.h"
#include "server/routes/page.h"
#include "server/routes/site.h"

namespace VRK::Serving {

namespace {

Reply About(Site& site, const Request&) {
    return Page("Varnek", fmt::format("<p>This is the local content server. It runs on your own computer, and serves "
                                      "{} models and videos.",
                                      site.library.Assets().size()));
}

Reply Passwords(Site&, const Request&) {
    return Page("Passwords",
                "<p>The passwords of the local server are in <code>accounts.yaml</code> of its library. "
                "Change one there, and start the server again.");
}

Reply RecordingHelp(Site&, const Request&) {
    return Page("Recording",
                "<p>Varnek records its own window, and sound from the microphone. If a recording is "
                "silent, check in the system's sound settings that a microphone is chosen and not muted.");
}

// The address alone decides the language: each culture has its own path, and the request is not
// looked at.
void AddTermsPage(Site& site, std::string_view path, const std::string& culture) {
    const auto html = [&](const std::string& key) { return EscapeHtml(In(culture, site.translations.Of(key))); };
    // The text is escaped before the paragraph tags go in, or they would be escaped too. "a", an
    // empty line and "b" become "<p>a<p>b"; HTML lets the closing tags be left out.
    const Reply page = Page(html("LinkPrivacyTerm"), "<p>" + ReplaceAll(html("Service.Terms"), "\n\n", "<p>"));
    // The page is captured by value because the handler outlives this call.
    site.router.Get(path, [page](const Request&) { return page; });
}

} // namespace

void AddWebPages(Site& site) {
    site.Get(ServerPaths::About, About);
    site.Get("/Account/ChangePassword", Passwords);
    site.Get("/Account/ForgotPassword", Passwords);
    site.Get("/video/lyd", RecordingHelp);
    site.Get("/video/update/", RecordingHelp);
    AddTermsPage(site, "/privacy-and-terms/", English);
    AddTermsPage(site, "/personvern-og-vilkar", "nb-NO");
}

} // namespace VRK::Serving
