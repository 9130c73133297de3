/*
 * Signs users in and out through signals and checks the login model, the catalogue, the messages
 * and what is stored on the device. Signing in has two stages that can fail separately, the login
 * and then the catalogue, and each has its own message. Other tests cover the way through the
 * browser, the terms, and what must be gone once the user has signed out. Popups are checked by
 * recording their signal, and the terms are answered through the callback that it carries.
 */
#include "content/catalogue/meta_data_model.h"
#include "content/content_test.h"
#include "content/popups/popup_model.h"
#include "core/signals/catalogue_signals.h"
#include "core/signals/popup_signals.h"
#include "core/signals/search_signals.h"
#include "core/signals/sign_in_signals.h"
#include "platform/device/browser.h"
#include "platform/device/keyring.h"
#include "platform/device/preferences.h"
#include "platform/net/http_client.h"

namespace VRK {
namespace {

using namespace testing;

using SignInTest = Testing::ContentTest;

TEST_F(SignInTest, LeadsToTheCatalogueAndTheMetadata) {
    SignIn("teacher");
    EXPECT_TRUE(Login().IsTeacher());
    EXPECT_EQ(Login().FirstLetter(), "K");
    EXPECT_EQ(Content().GetAssetById(Eye)->LocalizedName.at("nn-NO"), "Auget");
    EXPECT_THAT(Content().FavoriteAssets, Not(IsEmpty()));
    EXPECT_GT(Get<Models::MetaDataModel>().MaxRecent, 0);
    // The header takes the token just as the login model holds it.
    EXPECT_EQ(_server.Requests(ServerPaths::Catalogue).at(0).Header("Authorization"), Login().AuthorizationToken());
    EXPECT_THAT(
        _server.Requests(ServerPaths::Login).at(0).form,
        ElementsAre(Key("clientVersion"), Key("deviceIdentifier"), Key("password"), Key("platform"), Key("userName")));
}

TEST_F(SignInTest, SaysSoWhenItFails) {
    Start();
    Do(LoginClickCommandSignal{.UserName = "pupil", .UserPassword = "guess"});
    EXPECT_THAT(Login().GetLocalizedError(), HasSubstr("wrong"));
    // In a box, because the form that would show it has not been opened.
    EXPECT_THAT(TakeMessages(), ElementsAre("Service.WrongPassword"));

    // The last reply claims success but has no user or token in it, so it has to count as a
    // failure too. Each fault works once, and the same session tries again in every round.
    for (const Fault& fault : {Fault::Fail(), Fault::Garbage(), Fault::Drop(), Fault::Answer(R"({"Success": true})")}) {
        SCOPED_TRACE(fault.body);
        _server.SetFault(ServerPaths::Login, fault.Once());
        SignIn();
        EXPECT_FALSE(Login().IsLogged() || _isOverlayShown);
        EXPECT_THAT(TakeMessages(), ElementsAre("Failure.SignIn"));
    }
    // Four failed rounds leave exactly one logged exception; the other failures are reported to
    // the user alone.
    EXPECT_THAT(_log.TakeExceptions(), ElementsAre(StartsWith("GetLogin http response | ")));

    _server.SetOnline(false);
    SignIn();
    // With no connection the user gets the popup that offers to try again, and not a failure
    // message. The kept signal is the one that a retry would fire.
    EXPECT_TRUE(Get<Models::PopupModel>().ShowInternetConnection());
    EXPECT_TRUE(Get<Models::PopupModel>().InternetConnectionRetrySource.Is<LoginClickViewSignal>());
}

TEST_F(SignInTest, SaysSoWhenTheCatalogueFails) {
    // The login itself succeeds in these rounds and only the catalogue is lost. No asset may be
    // there afterwards, and the overlay must not stay up.
    for (const Fault& fault : {Fault::Fail(), Fault::Garbage(), Fault::Drop(), Fault::Answer(R"({"Success": true})")}) {
        SCOPED_TRACE(fault.body);
        _server.SetFault(ServerPaths::Catalogue, fault.Once());
        SignIn();
        EXPECT_FALSE(Content().HasAssetById(Eye) || _isOverlayShown);
        EXPECT_THAT(TakeMessages(), ElementsAre("Failure.Catalogue"));
    }
    _log.TakeExceptions();

    // The user is left on the login screen, whose link must still open the terms that they have accepted.
    const auto& popups = Record<PopupInfoViewSignal>();
    Do(OpenTermCommandSignal{.IsAcceptable = false});
    EXPECT_THAT(popups, SizeIs(1));
}

TEST_F(SignInTest, ThroughTheBrowserEndsWhenTheUserComesBack) {
    Start();
    Do(LoginFeideClickCommandSignal{});
    // The test plays the user in the browser: it posts the form to the address that the
    // application opened. The application hears nothing of this until it gets the focus back.
    const auto page =
        Get<HttpClient>().Create(HttpMethod::Post, Url(dynamic_cast<SimulatedBrowser&>(Get<IBrowser>()).Opened.at(0)));
    page->form.fields = {{"userName", "pupil"}, {"password", "pupil"}};
    page->Send();
    // Losing the focus is what opening a browser does, so it must not complete the sign-in, even
    // though the page has been filled in by now.
    _runtime.FocusChanged.Fire(false);
    Settle();
    EXPECT_FALSE(Login().IsLogged());

    // The focus can come back more than once. Only the first time may ask the server for the
    // login, as the single request below shows.
    _runtime.FocusChanged.Fire(true);
    _runtime.FocusChanged.Fire(true);
    Settle();
    EXPECT_EQ(Login().Firstname(), "Nora");
    EXPECT_THAT(_server.Requests(ServerPaths::FeideLogin), SizeIs(1));
}

TEST_F(SignInTest, KeepsSecretsOutOfTheLogAndTheDataFolder) {
    Start();
    Get<Preferences>().SetInt("DebugRequest", 1);
    const std::string token = "0dd-t0ken";
    const std::string password = "s3cret-word";
    // The reply is made up so that the test knows the token to search for. It is searched for
    // without its prefix, which finds it in either form.
    _server.SetFault(ServerPaths::Login,
                     Fault::Answer(R"({"Success": true, "User": {}, "AuthorizationToken": "Bearer )" + token + "\"}"));
    Do(LoginClickCommandSignal{.UserName = "nora", .UserPassword = password, .RememberUser = true});
    // Brings the preferences to the disk before the folder is read, so that they are searched as
    // well.
    Get<Preferences>().Save();
    EXPECT_THAT(_log.TakeExceptions(), testing::Contains(StartsWith("GetContent http response | ")));

    // Joins the log with every regular file below the data folder, so one search covers them all.
    std::string written = _log.Text();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_folder / "data")) {
        if (entry.is_regular_file()) written += ReadFile(entry);
    }
    // Shows first that the login was logged and the user name was found. Without that, an empty
    // text would pass the check for secrets.
    EXPECT_THAT(written, AllOf(HasSubstr("GetLogin :: Request Finished Successfully!"), HasSubstr("nora")));
    EXPECT_THAT(written, Not(AnyOf(HasSubstr(token), HasSubstr(password))));
    // The user asked to be remembered, so the password has to be kept somewhere: in the keyring,
    // and not in a file of the application.
    EXPECT_EQ(Get<IKeyring>().Load("UserPassword"), password);
}

TEST_F(SignInTest, SigningOutForgetsTheUserAndTheRepliesOnTheirWay) {
    // Signs in with the user remembered; otherwise the stored name and password would be missing
    // anyway and the last two checks would prove nothing.
    SignIn("pupil", true);
    const auto& results = Record<ParseSearchResultsCommandSignal>();
    // The search and the new content are both started without running a frame, so signing out
    // finds them unfinished. Neither may have an effect afterwards, not even a message.
    Fire(GetSearchAssetsCommandSignal{.SearchValue = "eye", .CultureCode = "en-US"});
    Fire(CreateContentModelSignal{.ContentResponse = "not for the next user"});
    Do(SignOutClickCommandSignal{});

    EXPECT_THAT(results, IsEmpty());
    EXPECT_THAT(TakeMessages(), IsEmpty());
    EXPECT_EQ(Login().AuthorizationToken(), "");
    EXPECT_FALSE(Content().HasAssetById(Eye));
    EXPECT_EQ(Get<Preferences>().GetString("UserLogin"), "");
    EXPECT_EQ(Get<IKeyring>().Load("UserPassword"), std::nullopt);
}

TEST_F(SignInTest, ANewcomerAcceptsTheTermsOrIsSignedOut) {
    Start();
    const auto& popups = Record<PopupInfoViewSignal>();
    Do(OpenTermCommandSignal{.IsAcceptable = false});
    ASSERT_THAT(popups, SizeIs(1));
    EXPECT_THAT(popups.back().InfoText, HasSubstr("learning"));
    // Terms that are only to be read come without the text of a toggle.
    EXPECT_EQ(popups.back().ToggleText, "");

    // The refusal comes first. It signs the user out, so the second round has to sign in again
    // before the terms can be accepted.
    for (const bool isAccepted : {false, true}) {
        SignIn("newcomer");
        Do(OpenTermCommandSignal{.IsAcceptable = true});
        // Answers the popup as its button would, with the state of the toggle.
        popups.back().OkCallback(isAccepted);
        Settle();
        EXPECT_EQ(Login().IsLogged(), isAccepted);
        EXPECT_EQ(Login().TermAccepted(), isAccepted);
    }
}

TEST_F(SignInTest, AnErrorPageIsNotShownAsTheTerms) {
    Start();
    const auto& popups = Record<PopupInfoViewSignal>();
    // The body would pass for a good reply, so only the status tells that this is an error.
    _server.SetFault(ServerPaths::TermText, {.status = 500, .body = R"({"Success": true, "PolictAndTerm": "Oops"})"});
    Do(OpenTermCommandSignal{});
    EXPECT_THAT(popups, IsEmpty());
    EXPECT_FALSE(_isOverlayShown);
    EXPECT_THAT(TakeMessages(), ElementsAre("Failure.Terms"));
}

} // namespace
} // namespace VRK
