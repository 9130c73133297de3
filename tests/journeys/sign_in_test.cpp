/*
 * Plays the sign-in out as a user meets it, from the splash through the login screen to the home
 * screen and back, on the PC and on the phone. Tests begin by starting the application, and a
 * second start within a test finds what the first one stored. The server and the browser are
 * simulated and shared by a whole test: a fault or flag set on them holds until it is changed
 * back, so the order of setting, clicking and clearing decides what the application meets. After a
 * failure that a test brought about, it takes the logged exceptions before it goes on.
 */
#include "core/constants/accessibility_constants.h"
#include "journeys/journey.h"
#include "platform/device/browser.h"
#include "platform/render/screen.h"
#include "platform/scene/time.h"
#include "platform/serial/json.h"
#include "platform/ui/canvas/mask.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/input_field.h"
#include "server/paths.h"

namespace VRK::Testing {

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::SizeIs;

class SigningIn : public Journey {
protected:
    // Looks the control up anew at each call, so the result belongs to the screen now showing,
    // also after a restart or a sign-out.
    Ref<InputField> Field(const char* name) { return User().Expect(name)->Get<InputField>(); }
    // The cast is to a reference, so it throws std::bad_cast where the service is not the
    // simulated browser. Flags set through it stay until a test sets them back.
    SimulatedBrowser& Browser() { return dynamic_cast<SimulatedBrowser&>(Service<IBrowser>()); }

    /// The server forgets the sign-in: a search from the home screen is refused for want of one, and the user, told
    /// so, is back at the login screen.
    void EndSignInBySearching() {
        // The fault must be in place before the search is sent, for it is the refused request that
        // tells the application its sign-in is over.
        _server.SetFault(ServerPaths::Search, Fault::Fail(401));
        SubmitSearch("DNA");
        User().Expect(Text("Your sign-in has ended. Please sign in again to go on where you were."));
        while (User().IsVisible("btn_OK")) User().Click("btn_OK");
        _log.TakeExceptions();
        _server.ClearFaults();
    }

    /// Presses a key, after which that control must have the focus, in view and with its ring.
    void PressAndReach(std::string_view key, const Drive::Target& control) {
        User().Press(key);
        const EventSystem& events = Service<EventSystem>();
        // Selected() may be null while the focus moves, so it is tested before it is dereferenced.
        // Waiting here allows for a focus that arrives some frames after the key, as when a dialog
        // opens.
        User().WaitUntil([&] { return events.Selected() && control.Matches(*events.Selected()); },
                         "the focus on " + control.Spelling());
        User().Expect(events.Selected());
        EXPECT_TRUE(events.IsUsingKeyboard());
    }
};
VRK_JOURNEYS(SigningIn, Pc, Phone);

TEST_P(SigningIn, TheSplashWaitsForItsTimeAndForTheServer) {
    Start();
    User().Expect("SplashScreen/Logo");
    User().Expect(Text("Sign in with Varnek"));
    // The login text has been seen by now, so the clock shows that it did not come before the
    // first second was over.
    EXPECT_GE(Time::Now(), 1);
    User().ExpectGone("SplashScreen/Logo");
    // Chosen here so that the next start, which has no server to ask, must take the language from
    // what was stored: its messages below are expected in Norwegian.
    ChooseLanguage("Norsk bokmål");

    _server.SetOnline(false);
    Start();
    User().Expect(Text("Ingen forbindelse"));
    User().Click("RetryButton");
    User().Wait(2);
    User().Settle();
    // The retry failed as the first try did. Exactly one button shows that the new message took
    // the place of the old one and was not laid over it.
    EXPECT_THAT(User().FindAll("RetryButton"), SizeIs(1));
    EXPECT_TRUE(User().IsVisible("SplashScreen/Logo"));

    _server.SetOnline(true);
    User().Click("RetryButton");
    User().Expect(Text("Logg inn med Varnek"));

    // A login is sent again, with the fields as they are.
    _server.SetOnline(false);
    // Only the sending fails here. The retry below must reach the home screen without anything
    // being typed again.
    SubmitLogin("pupil", "pupil");
    User().Expect("RetryButton");
    _server.SetOnline(true);
    User().Click("RetryButton");
    User().Expect("TopMenu");

    _server.SetOnline(false);
    Start();
    User().Click("ExitButton");
    EXPECT_TRUE(Runtime::Current().IsQuitting());
    _log.TakeExceptions();
}

TEST_P(SigningIn, TheStartSaysWhetherTheServersAnswerDidNotComeOrWasOfNoUse) {
    const std::string noUse = "Varnek answered, but its answer could not be used. Please try again in a moment.";
    const std::string none = "Varnek could be reached, but its answer did not come through. Please try again.";
    // What decides the message is whether an answer arrived. A 500, garbage and a refusal in good
    // JSON are answers of no use; a dropped or stalled request brought none.
    const std::tuple<std::string, Fault, std::string> cases[] = {
        {ServerPaths::Resources, Fault::Fail(500), noUse},
        {ServerPaths::Resources, Fault::Garbage(), noUse},
        {ServerPaths::TranslationTable, Fault::Drop(), none},
        {ServerPaths::TranslationTable, Fault::Garbage(), noUse},
        {ServerPaths::Languages, Fault::Answer(R"({"Success": false})"), noUse},
        {ServerPaths::Resources, Fault::Stall(), none},
    };
    for (const auto& [route, fault, message] : cases) {
        SCOPED_TRACE(route);
        _server.SetFault(route, fault);
        Start();
        // A stalled request neither fails nor ends by itself, so the clock is moved on 11 seconds,
        // by which the application is to have given up waiting.
        if (fault.kind == Fault::Kind::Stall) User().Pass(11);
        User().Expect("RetryButton");
        User().Expect(Text(message));
        // Having no connection is a third case with its own message, which would mislead here, as
        // the server was reached.
        EXPECT_FALSE(User().IsVisible(Text("No connection")));
        // Cleared before the retry, which would otherwise meet the same fault again.
        _server.ClearFaults();
        User().Click("RetryButton");
        User().Expect("Button_Varnek");
        _log.TakeExceptions();
    }
}

TEST_P(SigningIn, ALanguageListOfNoUseIsToldAndAskedForAgain) {
    // An empty list counts as a failure even though it says it succeeded, since it leaves nothing
    // to choose from. Each case picks another language than the one before it, so the choice is a
    // real change each time.
    const std::pair<Fault, std::array<std::string, 3>> cases[] = {
        {Fault::Answer(R"({"Success": true, "Resources": {"Version": "1", "Languages": []}})"),
         {"Norsk nynorsk", "Hugs meg", "Logg inn med Varnek"}},
        {Fault::Answer(R"({"Success": false})"), {"Norsk bokmål", "Husk meg", "Logg inn med Varnek"}},
        {Fault::Garbage(), {"English", "Remember me", "Sign in with Varnek"}},
    };
    for (const auto& [fault, language] : cases) {
        _server.SetFault(ServerPaths::Languages, fault);
        Start();
        User().Expect("RetryButton");
        EXPECT_FALSE(User().IsVisible("Button_Varnek"));
        _server.ClearFaults();
        User().Click("RetryButton");
        User().Expect("Button_Varnek");
        ChooseLanguage(language[0]);
        User().Expect(Text(IsPhone() ? language[1] : language[2]));
        _log.TakeExceptions();
    }
}

TEST_P(SigningIn, AWrongPasswordIsToldEachTimeAndInTheChosenLanguage) {
    Start();
    SubmitLogin("pupil", "wrong");
    User().Expect(Text("The user name or the password is wrong."));

    // Holds the second login on its way, so that the state in between can be looked at. The fields
    // still have the wrong password from the first try.
    _server.SetFault(ServerPaths::Login, Fault::Stall());
    User().Click("btn_LoginButton");
    User().Expect("X_LoadingBar");
    User().Expect(Text("Signing in…"));
    // The error of the first try must be gone while the second is under way, or it would read as
    // the answer to it.
    EXPECT_FALSE(User().IsVisible("txt_ErrorHandler"));
    User().Press("Return"); // Goes nowhere while the first is on its way.
    // Lifting the stall lets the held login be answered, and the same error comes again without
    // another click.
    _server.ClearFaults();
    User().Expect(Text("The user name or the password is wrong."));
    // One login from the first try and one from the button. Had Return sent its own, there would
    // be three.
    EXPECT_THAT(_server.Requests(ServerPaths::Login), SizeIs(2));

    ChooseLanguage("Norsk nynorsk");
    // The error already on the screen changes its language, with no new login to bring it up.
    User().Expect(Text("Brukarnamnet eller passordet er feil."));
    User().Expect(Text("Hugs meg"));
    SignIn();
}

TEST_P(SigningIn, ARememberedUserIsFilledInUntilTheySignOut) {
    Start();
    User().Click("Button_Varnek");
    User().Click("tgl_Remember");
    SignIn("teacher");

    Start();
    User().Click("Button_Varnek");
    EXPECT_EQ(Field("input_Login")->Text(), "teacher");
    EXPECT_EQ(Field("input_Password")->Text(), "teacher");
    EXPECT_TRUE(Field("input_Password")->IsPassword());
    User().Click("Toggle_ShowPassword");
    EXPECT_FALSE(Field("input_Password")->IsPassword());
    // Signs in with the fields as they were filled in, and with the password left readable, which
    // the check after the sign-out builds on.
    User().Click("btn_LoginButton");

    User().Click("RightMenuToggle");
    User().Click(Text("Sign out"));
    User().Click("Button_Varnek");
    EXPECT_EQ(Field("input_Login")->Text(), "");
    EXPECT_EQ(Field("input_Password")->Text(), "");
    // The password was readable when the user signed in, so this shows that signing out hides it
    // again as well as emptying it.
    EXPECT_TRUE(Field("input_Password")->IsPassword());
    EXPECT_FALSE(User().Expect("tgl_Remember")->Get<Toggle>()->IsOn());
}

TEST_P(SigningIn, TheLanguageAndTheRememberedUserAreOnDiskAtOnce) {
    const Path file = _dataFolder.GetPath() / "preferences.json";
    // What a run that is killed now would leave.
    const auto stored = [&](const char* key) -> std::string {
        // A missing file and a missing key both give an empty text, so a value not yet written
        // fails the comparison and does not end the test with an exception.
        if (!exists(file)) return "";
        const Value preferences = ParseJson(ReadFile(file));
        const Value* value = preferences.Find(key);
        return value ? value->AsText() : "";
    };
    Start();
    ChooseLanguage("Norsk bokmål");
    // Read while the application still runs: nothing has closed it, so the value cannot have been
    // written on the way out.
    EXPECT_EQ(stored("ChosenLanguage"), "nb-NO");

    if (!User().IsVisible("input_Login")) User().Click("Button_Varnek");
    User().Click("tgl_Remember");
    SignIn("teacher");
    EXPECT_EQ(stored("RememberUser"), "1");
    EXPECT_EQ(stored("UserLogin"), "teacher");
}

TEST_P(SigningIn, TheArtIsHeldOnlyWhileTheLoginScreenShows) {
    Start();
    const Ref<Image> art = User().Expect("Art/Picture")->Get<Image>();
    // A texture alone is not enough, as the picture may still be tinted or faded; it counts as
    // shown once its color is plain white.
    const auto isShown = [&] { return art && art->GetTexture() && art->GetColor() == Color::White; };
    User().WaitUntil(isShown, "the art");

    SignIn();
    // Holds both where the picture is gone and where it remains but has let go of its texture.
    EXPECT_FALSE(art && art->GetTexture());

    if (!User().IsVisible("SignOut")) User().Click("RightMenuToggle");
    User().Click("SignOut");
    // Asks the reference taken at the start, so the same picture object must have outlived the
    // sign-in and been given its texture again.
    User().WaitUntil(isShown, "the art again");
}

TEST_P(SigningIn, TheKeyboardAloneWillDo) {
    Start();
    User().Expect("Button_Varnek");
    PressAndReach("Tab", "Button_Varnek");
    PressAndReach("Tab", "Button_Feide");
    PressAndReach("Tab", "Button_PrivacyAndTerms");
    PressAndReach("Return", "Ok_Button");
    // The dialog keeps the focus to itself: Tab stays on its one button and does not reach the
    // login screen behind.
    PressAndReach("Tab", "Ok_Button");
    // Closing the dialog gives the focus back to the button that opened it, from where the way
    // back can be walked.
    PressAndReach("Return", "Button_PrivacyAndTerms");
    PressAndReach("Shift+Tab", "Button_Feide");
    PressAndReach("Shift+Tab", "Button_Varnek");

    PressAndReach("Space", "input_Login");
    User().Type("pupil");
    PressAndReach("Tab", "input_Password");
    // One letter short, so that the login fails and the rest can be typed afterwards.
    User().Type("pupi");
    User().Press("Return");
    User().Expect("txt_ErrorHandler");
    // The focus is still in the password after the error. End puts the caret behind "pupi", so the
    // "l" typed next makes it "pupil".
    PressAndReach("End", "input_Password");
    User().Type("l");
    PressAndReach("Tab", "Toggle_ShowPassword");
    PressAndReach("Tab", "tgl_Remember");
    PressAndReach("Tab", "btn_LoginButton");
    User().Press("Return");
    User().Expect("TopMenu");
}

TEST_P(SigningIn, TheBrowserIsSentForOrMissed) {
    Start();
    Browser().CanOpen = false;
    User().Click("Button_Feide");
    User().Expect(Text("We could not open the page, as no web browser could be started."));
    EXPECT_FALSE(User().IsVisible("X_LoadingBar"));
    User().Click("btn_OK");

    Browser().CanOpen = true;
    User().Click("Button_Varnek");
    User().Click("btn_forgotPassword");
    // Exactly one page: the attempt made while no browser could be started is not counted as
    // opened. Checked before the next click, which may add another.
    EXPECT_THAT(Browser().Opened, ElementsAre(EndsWith("/Account/ForgotPassword")));
    User().Click("btn_LoginOther");
    User().Click("Button_Feide");
    User().Expect("X_LoadingBar");

    // The user comes back without having signed in there.
    User().Send({FocusChanged{false}, FocusChanged{true}});
    User().ExpectGone("X_LoadingBar");
    User().Expect("btn_OK");
    User().Click("btn_OK");
    User().Click("CloseAppButton");
    EXPECT_TRUE(Runtime::Current().IsQuitting());
}

TEST_P(SigningIn, OnAPhoneOnItsSideTheWholeFormCanBeReachedInNynorskAtTheLargeFont) {
    Start();
    ChooseLanguage("Norsk nynorsk");
    // Stored between two starts, so that the second one builds the login screen with the large
    // font and the language already in force.
    StoreFontSize(AccessibilityConstants::FontSizeLarge200);
    Start();
    // The PC at the smallest window it is made for.
    if (IsPhone()) {
        const Vector2Int size = Service<Screen>().Size();
        // Width and height change places, so 400 by 800 becomes 800 by 400, which leaves the form
        // little height.
        User().Resize({size.y, size.x});
    } else {
        User().Resize({1024, 600});
    }
    User().Click("Button_Varnek");
    const auto whole = [&](const char* control) {
        // Must come first, as front() on an empty list is undefined. Being visible is not enough
        // for the rest, since a control may be partly cut off.
        if (!User().IsVisible(control)) return false;
        const RectTransform& rect = *User().FindAll(control).front()->Get<RectTransform>();
        const Rect screen = Rect::FromCorners({}, Vector2(Service<Screen>().Size()));
        const Rect shown = VisibleScreenRect(rect).Intersection(screen);
        // One pixel is allowed for rounding: of a control 40 pixels high, 39 must be in sight.
        return shown.height >= rect.ScreenRect().height - 1 && shown.width >= rect.ScreenRect().width - 1;
    };
    // The form is pushed up as a finger would, where it goes on beyond the screen.
    if (!whole("btn_forgotPassword")) {
        const Rect form = User().Expect("X_Panel_LoginVarnek")->Get<RectTransform>()->ScreenRect();
        // The stroke begins low on the screen to have room upwards, where y grows smaller: on a
        // height of 600 it starts at 480. It is as long as the form is high.
        const Vector2 middle(form.Center().x, static_cast<float>(Service<Screen>().Size().y) * 0.8f);
        Stroke(middle, middle - Vector2(0, form.height));
        User().Wait(1);
    }
    EXPECT_TRUE(whole("btn_forgotPassword"));
    if (IsPhone()) EXPECT_TRUE(whole("X_Panel_LoginVarnek/LanguageDropdown/LanguageButton"));
    User().Click("btn_forgotPassword");
    EXPECT_THAT(Browser().Opened, ElementsAre(EndsWith("/Account/ForgotPassword")));
}

TEST_P(SigningIn, EveryPageThatNoBrowserShowsIsSaidSo) {
    const std::string unopened = "We could not open the page, as no web browser could be started.";
    // Where no browser can be started, and where the desktop's opener starts and then finds none.
    const auto expectUnopened = [&](const std::function<void()>& open) {
        // The first round refuses to start a browser; the second starts one that then shows
        // nothing. The user must be told the same in both.
        for (const bool isFoundLater : {false, true}) {
            Browser().CanOpen = isFoundLater;
            Browser().ShowsNothing = isFoundLater;
            open();
            User().Expect(Text(unopened));
            User().Click("btn_OK");
            User().Settle();
            // Looked at after things have settled, so that a second message for the same failure
            // would be caught.
            EXPECT_FALSE(User().IsVisible(Text(unopened)));
        }
        Browser().CanOpen = true;
        Browser().ShowsNothing = false;
    };
    Start();
    User().Click("Button_Varnek");
    expectUnopened([&] { User().Click("btn_forgotPassword"); });
    SignIn();
    expectUnopened([&] {
        // Opened inside the function, as it runs once for each of the two failures and the message
        // comes between.
        OpenUserMenu();
        User().Click("ChangePassword");
    });
    expectUnopened([&] {
        OpenUserMenu();
        User().Click("MetaData");
    });
    // Three pages were tried in two ways each, and none of the six counts as opened.
    EXPECT_THAT(Browser().Opened, testing::IsEmpty());
}

TEST_P(SigningIn, TheWaitForTheBrowserHasAWayOut) {
    const std::string failure = "We could not sign you in. Please try again.";
    Start();
    // The desktop's opener starts, and then finds no browser to show the page.
    Browser().ShowsNothing = true;
    User().Click("Button_Feide");
    User().Expect(Text("We could not open the page, as no web browser could be started."));
    EXPECT_FALSE(User().IsVisible("X_LoadingBar"));
    User().Click("btn_OK");
    Browser().ShowsNothing = false;

    // The user gives up, by the button or by Escape, and is not signed in when they come back.
    for (const bool isByKey : {false, true}) {
        User().Click("Button_Feide");
        User().Expect("X_LoadingBar");
        if (isByKey) {
            User().Press("Escape");
        } else {
            User().Click(Text("Cancel"));
        }
        User().ExpectGone("X_LoadingBar");
        // The window loses and regains the focus, as when the user returns from the browser. The
        // wait was given up, so this must not be taken for a failed sign-in.
        User().Send({FocusChanged{false}, FocusChanged{true}});
        User().Settle();
        EXPECT_FALSE(User().IsVisible(Text(failure)));
        User().Expect("Button_Feide");
    }

    // Nobody comes back.
    User().Click("Button_Feide");
    User().Expect("X_LoadingBar");
    // 601 seconds, one more than the ten minutes after which the wait is to end by itself.
    User().Pass(10 * 60 + 1);
    User().Expect(Text(failure));
    EXPECT_FALSE(User().IsVisible("X_LoadingBar"));
    User().Click("btn_OK");
    User().Send({FocusChanged{false}, FocusChanged{true}});
    User().Settle();
    // Covers the whole test: not shown, given up or timed out, no attempt may have sent this
    // request.
    EXPECT_THAT(_server.Requests(ServerPaths::FeideLogin), testing::IsEmpty());
    SignIn();
}

TEST_P(SigningIn, ANewcomerAcceptsTheTermsOrIsSignedOut) {
    Start();
    SignIn("newcomer");
    // Confirmed without accepting, which leads back to the login screen. The next sign-in is
    // therefore asked again.
    User().Click("Ok_Button");
    User().Expect("Button_Varnek");

    SignIn("newcomer");
    User().Click(Text("I accept the terms of use"));
    User().Click("Ok_Button");
    // The request goes out some time after the click, so it is waited for and not checked at once.
    User().WaitUntil([&] { return !_server.Requests(ServerPaths::AcceptTerm).empty(); });
    User().Click("RightMenuToggle");
}

TEST_P(SigningIn, AnEndedSignInLeavesNoPasswordInTheFormAndTheNameOnlyWhereItIsRemembered) {
    const auto endSignIn = [&] {
        EndSignInBySearching();
        if (!User().IsVisible("input_Login")) User().Click("Button_Varnek");
    };
    Start();
    SignIn();
    endSignIn();
    EXPECT_EQ(Field("input_Login")->Text(), "");
    EXPECT_EQ(Field("input_Password")->Text(), "");
    EXPECT_FALSE(User().Expect("tgl_Remember")->Get<Toggle>()->IsOn());

    User().Click("tgl_Remember");
    SignIn();
    endSignIn();
    EXPECT_EQ(Field("input_Login")->Text(), "pupil");
    // Differs from a restart, which fills in a remembered password too: after an ended sign-in
    // only the name comes back, and the password must be typed.
    EXPECT_EQ(Field("input_Password")->Text(), "");
    EXPECT_TRUE(User().Expect("tgl_Remember")->Get<Toggle>()->IsOn());
    SubmitLogin("pupil", "pupil");
    User().Expect("TopMenu");
}

TEST_P(SigningIn, AnEndedSignInGoesToTheLoginScreenAndBackToTheNoteThatWasBeingWritten) {
    Start();
    SignIn();
    OpenAsset(101);
    User().Click(IsPhone() ? "btn_Notes" : "btn_Note");
    User().Click("Button_Add");
    User().Expect("X_Button_Apply");
    User().Type("The lens bends light");
    // As from a server that was started again, and knows the token no more.
    _server.SetFault(ServerPaths::AddNote, Fault::Fail(401));
    User().Click("X_Button_Apply");
    User().Expect(Text("Your sign-in has ended. Please sign in again to go on where you were."));
    while (User().IsVisible("btn_OK")) User().Click("btn_OK");
    _log.TakeExceptions();
    _server.ClearFaults();
    User().Expect("Button_Varnek");
    SubmitLogin("pupil", "pupil");

    // The viewer and its editor as they were, the note not yet sent.
    User().Expect("X_Button_Apply");
    // The text was never accepted by the server, so it can only have survived in the editor
    // itself.
    EXPECT_EQ(User().Expect("X_EditorPanel/NotesPanel/Note")->Get<InputField>()->Text(), "The lens bends light");
    EXPECT_FALSE(User().IsVisible("Button_Varnek"));
    User().Click("X_Button_Apply");
    User().Expect("X_EditorPanel/Top/Button_Edit");
    EXPECT_FALSE(User().IsVisible(Text("Your sign-in has ended. Please sign in again to go on where you were.")));

    // On the home screen the same, and the next request is the user's again.
    User().Click("X_EditorPanel/Top/Button_Back");
    User().Click("StudentNotesView/Panel/Top/Button_Close");
    User().Click("btn_Back");
    User().Expect("TopMenu");
    EndSignInBySearching();
    SubmitLogin("pupil", "pupil");
    User().Expect("TopMenu");
    // Sent with no fault set, after a search that was refused, to show that requests work again
    // under the new sign-in.
    SubmitSearch("DNA");
    User().Expect(Text("DNA"));
}

} // namespace

} // namespace VRK::Testing
