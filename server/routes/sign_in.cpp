/*
 * Signs users in, by password or through a federated page, and keeps their consent to the terms.
 * The federated way takes three steps: the page is shown for a token, the submitted form vouches
 * for that token with an account, and the client then redeems the token. Both ways end in
 * LoginReply, which admits the account or explains the refusal.
 */
#include "content/server/records/sign_in.h"

#include "server/paths.h"
#include "server/routes/page.h"
#include "server/routes/site.h"

namespace VRK::Serving {

namespace {

// An unknown user and a wrong password both give null, so the caller can't tell them apart. The
// user name is trimmed, but the password is compared as typed.
const AccountRecord* Authenticate(const Site& site, const Request& request) {
    const AccountRecord* account = site.library.FindAccount(Trim(request.Field("userName")));
    return account && account->password == request.Field("password") ? account : nullptr;
}

/// A refusal is an ordinary reply, with its reason in each language.
Reply LoginReply(Site& site, const AccountRecord* account, const std::string& refusalKey) {
    // A null account means that the sign-in failed, and refusalKey names the translated reason.
    // The key is not used otherwise.
    if (!account) {
        const Text& reason = site.translations.Of(refusalKey);
        return Json(Server::LoginResponse{{.ErrorMessage = reason.at(English), .LocalizedError = reason}});
    }
    const Server::ClientUser user{
        account->firstName, account->lastName, site.users.Of(*account).termsAccepted, {account->role}};
    return Json(Server::LoginResponse{{.Success = true}, site.signIns.Admit(*account), user});
}

Reply Login(Site& site, const Request& request) {
    return LoginReply(site, Authenticate(site, request), "Service.WrongPassword");
}

// The problem is inserted as HTML, while the token comes from the request and is escaped for its
// attribute. The hidden field carries the token on to the submission.
Reply FederatedForm(const Request& request, std::string_view problem) {
    if (request.Field("token").empty()) throw Refusal(Status::BadRequest, "The token is missing");
    return Page("Sign in", fmt::format("<p>This page stands in for Feide. Use an account of the local server."
                                       "<p role=alert>{}"
                                       "<form method=post><input type=hidden name=token value=\"{}\">"
                                       "<label>User name<input name=userName required autofocus></label>"
                                       "<label>Password<input name=password type=password required></label>"
                                       "<button>Sign in</button></form>",
                                       problem, EscapeHtml(request.Field("token"))));
}

Reply ShowFederatedForm(Site&, const Request& request) {
    return FederatedForm(request, "");
}

Reply SubmitFederatedForm(Site& site, const Request& request) {
    const AccountRecord* account = Authenticate(site, request);
    // A missing token also goes this way, and FederatedForm then refuses the request instead of
    // showing the form.
    if (!account || request.Field("token").empty()) {
        return FederatedForm(request, site.translations.Of("Service.WrongPassword").at(English));
    }
    // Must come before the client's FederatedLogin, which redeems the same token.
    site.signIns.Vouch(request.Field("token"), *account);
    return Page("You are signed in", "<p>Now go back to Varnek.");
}

Reply FederatedLogin(Site& site, const Request& request) {
    // A null result from Redeem becomes the reply that the federated sign-in is not finished.
    return LoginReply(site, site.signIns.Redeem(request.Field("authToken")), "Service.FederatedSignInNotFinished");
}

Reply ValidateTerms(Site& site, const Request&, const AccountRecord& user) {
    return Json(Server::ResponseBase{.Success = site.users.Of(user).termsAccepted});
}

Reply AcceptTerms(Site& site, const Request& request, const AccountRecord& user) {
    // Only the exact text "True" counts as consent. "true" stores false, even over an earlier
    // consent.
    site.users.Change(user, [&](UserData& data) { data.termsAccepted = request.Field("termAccepted") == "True"; });
    return Done();
}

} // namespace

void AddSignInRoutes(Site& site) {
    site.Post(ServerPaths::Login, Login);
    site.Get(ServerPaths::FeidePage, ShowFederatedForm);
    site.Post(ServerPaths::FeidePage, SubmitFederatedForm);
    site.Post(ServerPaths::FeideLogin, FederatedLogin);
    site.Get(ServerPaths::ValidateTerm, ValidateTerms);
    site.Post(ServerPaths::AcceptTerm, AcceptTerms);
}

} // namespace VRK::Serving
