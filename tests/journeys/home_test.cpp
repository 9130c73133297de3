/*
 * Drives the home screen as a user would, against a local server, and checks what is shown, which
 * requests arrive and which settings are stored. HomeJourney holds the steps that the fixtures
 * share: tests on Home run on both interfaces and branch on IsPhone(), while PcHome and PhoneHome
 * run on one each. A test calls Start and then SignIn before it touches the grid, and sets a
 * server fault ahead of the step that is to meet it. Crumbs() tells where in the catalogue the
 * user stands, and is empty during a search.
 */
#include "core/constants/preference_constants.h"
#include "core/services/preferences_extension.h"
#include "journeys/journey.h"
#include "platform/device/browser.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/label.h"
#include "server/paths.h"

namespace VRK::Testing {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class HomeJourney : public Journey {
protected:
    // Pc has a button that closes the search. On a phone the search ends when its field is
    // emptied, so the words are selected and deleted.
    void EndSearch() {
        if (!IsPhone()) return User().Click("CloseSearch");
        User().Click("SearchInputField");
        User().Press("Ctrl+A");
        User().Press("Backspace");
    }

    void SignOut() {
        // The toggle also closes a menu that is open, so it is clicked only when SignOut is not on
        // show.
        if (!User().IsVisible("SignOut")) User().Click("RightMenuToggle");
        User().Click("SignOut");
        User().ExpectGone("TopMenu");
    }

    // Reads the labels of each trail found, trail by trail, in the order the objects come. With no
    // trail on the screen the result is empty, and the tests take that to mean that no category is
    // being browsed.
    std::vector<std::string> Crumbs() {
        std::vector<std::string> texts;
        for (const auto& trail : User().FindAll("BreadcrumbsPanel")) {
            for (const auto& label : trail->FindAllInChildren<Label>()) texts.push_back(label->Text());
        }
        return texts;
    }

    /// The side menu lists the grades of the samples from the top: 5, 8, 10, whatever they are called.
    void ExpectGradesInTheOrderOfTheirNumbers() {
        // Screen y grows upwards, so the item nearer the top has the greater value. Sorted as text
        // the order would be Grade 10, Grade 5, Grade 8, and the second check below would fail.
        // The items keep their English object names when the menu is in Nynorsk, so the same
        // targets serve both languages.
        const auto top = [&](std::string_view grade) {
            return User().Expect(fmt::format("GradeMenuItem | {}", grade))->Find<RectTransform>()->ScreenRect().Max().y;
        };
        EXPECT_GT(top("Grade 5"), top("Grade 8"));
        EXPECT_GT(top("Grade 8"), top("Grade 10"));
    }

    const std::vector<std::string>& OpenedPages() { return BrowserPages(); }
};

class Home : public HomeJourney {};
VRK_JOURNEYS(Home, Pc, Phone);

TEST_P(Home, TheTermsMustBeAcceptedOnce) {
    Start();
    SignIn("newcomer");
    User().Expect(Text("I accept the terms of use"));
    // OK without the terms accepted puts the user out again. SignIn has already waited for
    // TopMenu, so its going is a real change.
    User().Click(Text("OK"));
    User().ExpectGone("TopMenu");

    SignIn("newcomer");
    User().Click(Text("I accept the terms of use"));
    User().Click(Text("OK"));
    SignOut();

    SignIn("newcomer");
    Browse({});
    User().Expect(Text("The human body"));
    // Three sign-ins make one request: the first was turned away without accepting, and the third
    // is no longer asked.
    EXPECT_EQ(_server.Requests(ServerPaths::AcceptTerm).size(), 1u);
}

TEST_P(Home, ASearchReplacesTheGridUntilItEnds) {
    Start();
    SignIn();
    Browse({});
    // Kept for comparison: a search empties the trail, and its end has to bring back this same
    // one.
    const auto crumbs = Crumbs();

    // A single letter must not reach the server. This is checked before the first real search,
    // while the list of requests is still empty.
    Search("f");
    EXPECT_THAT(_server.Requests(ServerPaths::Search), IsEmpty());

    Search("fjord");
    User().Expect(Text("Norwegian fjord"));
    EXPECT_FALSE(User().IsVisible(Text("The human body")));
    EXPECT_THAT(Crumbs(), IsEmpty());
    if (IsPhone()) User().Expect(Text("SEARCH RESULTS (1)"));

    // The stalled answer keeps the search under way long enough to see its message. SubmitSearch
    // is used because Search would settle first, and clearing the fault then lets the answer
    // through.
    _server.SetFault(ServerPaths::Search, Fault::Stall());
    SubmitSearch("xyzzy");
    User().Expect(Text("Searching…"));
    _server.ClearFaults();
    User().Expect(Text("Nothing was found"));
    User().ExpectGone(Text("Searching…"));
    EXPECT_FALSE(User().IsVisible(Text("Norwegian fjord")));

    EndSearch();
    User().Expect(Text("The human body"));
    EXPECT_FALSE(User().IsVisible(Text("Nothing was found")));
    EXPECT_EQ(Crumbs(), crumbs);

    // A search that fails ends by itself: once its message is dismissed the grid and the trail are
    // back without EndSearch, and one exception is in the log.
    _server.SetFault(ServerPaths::Search, Fault::Fail(500));
    Search("fjord");
    User().Click(Text("OK"));
    User().Expect(Text("The human body"));
    EXPECT_EQ(Crumbs(), crumbs);
    EXPECT_EQ(_log.TakeExceptions().size(), 1u);
}

TEST_P(Home, AnEmptyTabSaysSoInTheUsersLanguage) {
    Start();
    SignIn("newcomer");
    User().Click(Text("I accept the terms of use"));
    User().Click(Text("OK"));
    // Pc opens on the favourites tab after signing in, whereas a phone opens on the grades and has
    // to be sent there.
    if (IsPhone()) User().Click("FavouritesToggle");
    User().Expect(Text("You have no favourites yet. Press the heart on a model to keep it here."));
    User().Click(IsPhone() ? "RecentToggle" : "RecentTab");
    User().Expect(Text("You have not opened anything yet. What you open is listed here."));
    User().Click(IsPhone() ? "MyContentToggle" : "MyContentTab");
    User().Expect(Text("You have no content of your own yet."));
    if (!IsPhone()) {
        User().Click("MyTeacherTab");
        User().Expect(Text("Your teacher has not shared anything with you yet."));
    }
    Browse({});
    User().Expect(Text("The human body"));
    // The panel of the empty tabs must go once a grid has something to show.
    EXPECT_FALSE(User().IsVisible("EmptyGridPanel"));
    SignOut();

    // The language is chosen on the login screen, hence the sign-out before it. The terms were
    // accepted above, so this sign-in leads straight to the tabs.
    ChooseLanguage("Norsk nynorsk");
    SignIn("newcomer");
    if (IsPhone()) User().Click("FavouritesToggle");
    User().Expect(Text("Du har ingen favorittar enno. Trykk på hjartet på ein modell for å ha han her."));
}

TEST_P(Home, TheCatalogueIsNamedInTheChosenLanguage) {
    Start();
    ChooseLanguage("Norsk nynorsk");
    SignIn();
    if (IsPhone()) {
        User().Click("HomeToggle");
        User().Click("8. trinn/Thumbnail");
        User().Click("Naturfag/Thumbnail");
    } else {
        User().Click("LeftMenuToggle");
        User().Expect(Text("8. trinn"));
        ExpectGradesInTheOrderOfTheirNumbers();
        User().Click("GradeMenuItem | Grade 8/Subjects/SubjectMenuItem | Science");
    }
    User().Click(Text("Kroppen"));
    User().Expect(Text("Sansane"));
    EXPECT_FALSE(User().IsVisible(Text("The senses")));
    if (IsPhone()) {
        // A phone may show further labels beside these three, and their order is left open; the Pc
        // check below wants exactly these in this order.
        EXPECT_THAT(Crumbs(), testing::IsSupersetOf({"8. trinn", "Naturfag", "Kroppen"}));
        return;
    }
    EXPECT_THAT(Crumbs(), ElementsAre("8. trinn", "Naturfag", "Kroppen"));

    // The menu and the crumbs follow a change of language made on the home screen.
    User().Click("RightMenuToggle");
    User().Click("RightMenu/OptionsPanel/Viewport/Content/LanguagePanel/LanguageDropdown");
    User().Click(Text("English"));
    User().Click("RightMenuToggle");
    User().Expect(Text("The senses"));
    EXPECT_THAT(Crumbs(), ElementsAre("Grade 8", "Science", "The human body"));
    User().Click("LeftMenuToggle");
    User().Expect(Text("Grade 8"));
    ExpectGradesInTheOrderOfTheirNumbers();
    EXPECT_FALSE(User().IsVisible(Text("8. trinn")));
    // The object is called Science in Nynorsk as well, so finding it proves nothing about the
    // language. Its label has to be read.
    EXPECT_EQ(User().Expect("SubjectMenuItem | Science/Text")->Get<Label>()->Text(), "Science");
}

TEST_P(Home, NothingOfOneUserIsLeftForTheNext) {
    // The fault is spent on the first request, so the pupil's run gets empty metadata and has no
    // MetaData entry, while the teacher later gets the real answer and can click it.
    _server.SetFault(ServerPaths::Metadata, Fault::Answer("{}").Once());
    Start();
    SignIn("pupil");
    // One line covers both interfaces: the tab has to be there on Pc and has to be absent on a
    // phone.
    EXPECT_EQ(User().IsVisible("MyTeacherTab"), !IsPhone());
    Browse({"The human body"});
    // The opened topic and the searched word are left as they are at sign-out, so that the checks
    // after the teacher signs in have something to catch.
    Search("eye");
    User().Click("RightMenuToggle");
    User().Expect(Text("Nora Berg"));
    EXPECT_EQ(User().IsVisible("MyTeacher"), !IsPhone());
    EXPECT_FALSE(User().IsVisible("MetaData"));
    SignOut();

    SignIn("teacher");
    EXPECT_THAT(Crumbs(), IsEmpty());
    EXPECT_FALSE(User().IsVisible(Text("eye")));
    EXPECT_FALSE(User().IsVisible("MyTeacherTab"));
    if (IsPhone()) {
        User().Click("FavouritesToggle");
        User().Expect(Text("DNA"));
        User().Click("HomeToggle");
        User().Expect(Text("GRADES (3)"));
    } else {
        User().Expect(Text("DNA"));
        User().Click("LeftMenuToggle");
        // One Science entry for each of three grades, the count that a phone gives in its GRADES
        // heading.
        EXPECT_EQ(User().FindAll("SubjectMenuItem | Science").size(), 3u);
    }

    User().Click("RightMenuToggle");
    User().Expect(Text("Kari Haugen"));
    EXPECT_FALSE(User().IsVisible("MyTeacher"));
    User().Click("MetaData");
    User().Click("ChangePassword");
    // The pages are listed in the order they were opened. Matching the ends alone keeps the
    // address of the local server out of the test.
    EXPECT_THAT(OpenedPages(), ElementsAre(EndsWith("/about?lang=en-US"), EndsWith("/Account/ChangePassword")));
}

class PcHome : public HomeJourney {
protected:
    // The focus is looked at before each press, so a control that already has it costs none. The
    // limit of 80 keeps an unreachable control from looping for ever. FAIL leaves this method
    // alone, so a caller that must not go on has to check for it.
    void TabTo(const Drive::Target& target) {
        for (int presses = 0; presses < 80; ++presses) {
            if (HasFocus(target)) return;
            User().Press("Tab");
        }
        FAIL() << "Tab does not reach " << target.Spelling();
    }

    void Use(const Drive::Target& target) {
        // Stops here if the focus never arrives; Return would otherwise act on whatever control
        // happens to have it.
        ASSERT_NO_FATAL_FAILURE(TabTo(target));
        User().Press("Return");
        User().RunFrames(2);
    }

    /// Whether the selected control is the target or, as with a tile and its title, is drawn over it.
    bool HasFocus(const Drive::Target& target) {
        const Ref<SceneObject> selected = Service<EventSystem>().Selected();
        // Both sides are brought to their Selectable before they are compared: for
        // Text("Machines") the label leads up to the tile it is drawn on. Several objects may
        // match the target and one of them is enough. With nothing selected the answer is false.
        // The word template is needed because the type of object depends on the lambda's
        // parameter.
        return selected && std::ranges::any_of(User().FindAll(target), [&](const auto& object) {
                   return object->template FindInParents<Selectable>() == selected->Find<Selectable>();
               });
    }

    bool IsOn(const Drive::Target& toggle) { return User().Expect(toggle)->Get<Toggle>()->IsOn(); }
    // An entry is marked by the colour of its own graphic, which is fully transparent while it is
    // not.
    bool IsMarked(const Drive::Target& entry) { return User().Expect(entry)->Get<Graphic>()->GetColor().a > 0; }
};
VRK_JOURNEYS(PcHome, Pc);

TEST_P(PcHome, BrowsesDownAndBackByTheBreadcrumbs) {
    Start();
    SignIn();
    User().Expect("FavouritesTab/Underline");
    User().Expect(Text("Norwegian fjord"));

    Browse({});
    EXPECT_FALSE(User().IsVisible("LeftMenu"));
    EXPECT_FALSE(User().IsVisible("TabsPanel"));
    User().Click(Text("The human body"));
    User().Click(Text("The senses"));
    User().Expect(Text("How we see"));
    EXPECT_THAT(Crumbs(), ElementsAre("Grade 8", "Science", "The human body", "The senses"));

    // A crumb leads back to its own level and cuts off what follows. Topic is the third here, so
    // The senses goes and The human body stays.
    User().Click("BreadcrumbsPanel/Topic");
    User().Expect(Text("Bones and muscles"));
    EXPECT_THAT(Crumbs(), ElementsAre("Grade 8", "Science", "The human body"));
    User().Click(Text("Activities"));
    User().Click(Text("Quizzes"));
    EXPECT_THAT(Crumbs(), ElementsAre("Grade 8", "Science", "The human body", "Activities", "Quizzes"));
    User().Click("BreadcrumbsPanel/Activities");
    User().Expect(Text("Puzzles"));
    EXPECT_THAT(Crumbs(), ElementsAre("Grade 8", "Science", "The human body", "Activities"));
    User().Click("BreadcrumbsPanel/Subject");
    User().Click(Text("Cells"));
    // Choosing the same subject again from the menu starts at its top, so the trail ends at
    // Science and Cells is dropped.
    Browse({});
    EXPECT_THAT(Crumbs(), ElementsAre("Grade 8", "Science"));

    User().Click("LeftMenuToggle");
    EXPECT_TRUE(IsMarked("GradeMenuItem | Grade 8/Subjects/SubjectMenuItem | Science"));
    // Opening one side menu closes the other.
    User().Click("RightMenuToggle");
    EXPECT_FALSE(User().IsVisible("LeftMenu"));
    User().Click("Content/RecentlyViewed");
    User().Expect("RecentTab/Underline");
    EXPECT_THAT(Crumbs(), IsEmpty());

    User().Click("FavouritesTab");
    User().Click("RightMenuToggle");
    EXPECT_TRUE(IsMarked("Content/Favourites"));
    EXPECT_FALSE(IsMarked("Content/RecentlyViewed"));
    // A click outside the menu closes it.
    User().Click("Brand");
    EXPECT_FALSE(User().IsVisible("RightMenu"));

    // The end of a search brings back no activity tile of the level above.
    User().Click("LeftMenuToggle");
    User().Click("GradeMenuItem | Grade 5/Subjects/SubjectMenuItem | Geography");
    User().Expect(Text("Activities"));
    User().Click(Text("Landscapes"));
    Search("eye");
    EndSearch();
    // The grid is awaited first, so that Activities is looked for after the search has given way
    // to it.
    User().Expect(Text("Norwegian fjord"));
    EXPECT_FALSE(User().IsVisible(Text("Activities")));
}

TEST_P(PcHome, TheUserMenuChangesSettingsAndSigningOutResetsThem) {
    const auto isStored = PreferencesExtension::GetBool;
    // Looks the label up at each call, so it reads the size as it is at that moment. The size
    // before any change is kept below and compared with after the second sign-in.
    const auto tabSize = [this] { return User().Expect("RecentTab/Title")->Get<Label>()->FontSize(); };
    Start();
    SignIn();
    const float designedSize = tabSize();

    User().Click("RightMenuToggle");
    User().Click("Grayscale");
    EXPECT_TRUE(isStored(PreferencesKeyConstants::AccessibilityGrayscale));
    // The one click on Grayscale turns on the label lines too, and signing out has to undo both.
    EXPECT_TRUE(isStored(PreferencesKeyConstants::AccessibilityLabelLines));
    User().Click("AR_Mode");
    User().Click("FontSizeDropdown");
    User().Click(Text("Large"));
    EXPECT_EQ(tabSize(), 37);
    User().Click("LanguageDropdown");
    User().Click(Text("Norsk nynorsk"));
    User().Expect(Text("Auget"));
    EXPECT_EQ(User().TextOf("FavouritesTab"), "Favorittar");
    EXPECT_EQ(User().TextOf("FontSizeDropdown"), "Stor");
    SignOut();

    SignIn();
    EXPECT_EQ(tabSize(), designedSize);
    EXPECT_FALSE(isStored(PreferencesKeyConstants::AccessibilityGrayscale));
    EXPECT_FALSE(isStored(PreferencesKeyConstants::AccessibilityLabelLines));
    // The AR choice outlives the sign-out, unlike the font size, the grey scale and the label
    // lines.
    EXPECT_TRUE(isStored(PreferencesKeyConstants::ARmodeSettings));

    User().Click("MyTeacherTab");
    User().Click("RightMenuToggle");
    EXPECT_TRUE(IsMarked("MyTeacher"));
}

TEST_P(PcHome, WorksByKeyboardAlone) {
    Start();
    SignIn();

    // The first grade by its number, and its first subject.
    Use("LeftMenuToggle");
    // Opening the menu moves the focus into it without a further Tab. Escape closes it and hands
    // the focus back to the toggle.
    EXPECT_TRUE(HasFocus("GradeMenuItem | Grade 5/Subjects/SubjectMenuItem | Geography"));
    User().Press("Escape");
    EXPECT_FALSE(User().IsVisible("LeftMenu"));
    EXPECT_TRUE(HasFocus("LeftMenuToggle"));

    Use("LeftMenuToggle");
    Use("GradeMenuItem | Grade 10/Subjects/SubjectMenuItem | Technology");
    Use(Text("Machines"));
    Use(Text("Engines"));
    EXPECT_THAT(Crumbs(), ElementsAre("Grade 10", "Technology", "Machines", "Engines"));
    Use("BreadcrumbsPanel/Subject");

    // Opening the search puts the focus in its field, so the typing needs no Tab. Escape ends the
    // search, restores the subject's grid and returns the focus to the button.
    Use("OpenSearch");
    User().Type("fjord");
    User().Press("Return");
    User().Expect(Text("Norwegian fjord"));
    User().Press("Escape");
    User().Expect(Text("Machines"));
    EXPECT_TRUE(HasFocus("OpenSearch"));

    Use("RightMenuToggle");
    Use("Content/RecentlyViewed");
    Use("FavouritesTab");
    User().Expect(Text("Human eye"));

    // A tile's toggles, and the tile itself.
    Use("Flower/Actions/Toggle_Download");
    // Lets the download come to rest before the toggle is read.
    User().Settle();
    EXPECT_TRUE(IsOn("Flower/Actions/Toggle_Download"));
    Use("Flower/Actions/Toggle_Favourite");
    User().Settle();
    // Flower is a favourite to begin with, so using the toggle takes it off and sends one removal.
    EXPECT_FALSE(IsOn("Flower/Actions/Toggle_Favourite"));
    EXPECT_EQ(_server.Requests(ServerPaths::RemoveFavourite).size(), 1u);
    Use(Text("Human eye"));
    User().Expect("Explore_Button");
    Use("Close_Button");
    User().Expect("TopMenu");
    Use("MyContentTab");
    User().Expect("MyContentTab/Underline");
    Use("FavouritesTab");

    Use("RightMenuToggle");
    Use("LanguageDropdown");
    Use(Text("Norsk bokmål"));
    User().Expect(Text("Øyet"));
    // TabTo and not Use, which would sign out. SignOut is the last stop in the menu, and one more
    // Tab leaves the menu and closes it.
    TabTo("SignOut");
    User().Press("Tab");
    EXPECT_FALSE(User().IsVisible("RightMenu"));

    Use("RightMenuToggle");
    Use("SignOut");
    User().ExpectGone("TopMenu");
}

class PhoneHome : public HomeJourney {};
VRK_JOURNEYS(PhoneHome, Phone);

TEST_P(PhoneHome, BrowsesDownAndBackAndKeepsItsPlaceAcrossTabs) {
    Start();
    SignIn();
    User().Expect(Text("GRADES (3)"));
    Browse({"The human body", "The senses"});
    // A phone's trail has room for the first level and the last two: of Grade 8, Science, The
    // human body, The senses it leaves out Science. Each Back below drops the last level and lets
    // a hidden one return.
    EXPECT_THAT(Crumbs(), ElementsAre("Grade 8", "The human body", "The senses"));

    User().Click("FavouritesToggle");
    User().Expect(Text("FAVOURITES (6)"));
    User().Click("RecentToggle");
    User().Expect(Text("RECENTLY VIEWED (0)"));
    User().Click("RightMenuToggle");
    User().Click("LabelLines");
    EXPECT_TRUE(PreferencesExtension::GetBool(PreferencesKeyConstants::AccessibilityLabelLines));
    // Coming from another tab, home shows the place it was left at. Clicked while home is already
    // open, as further down, it goes to the grades.
    User().Click("HomeToggle");
    User().Expect(Text("How we see"));

    User().Click("Back");
    User().Click(Text("Activities"));
    User().Click(Text("Quizzes"));
    EXPECT_THAT(Crumbs(), ElementsAre("Grade 8", "Activities", "Quizzes"));
    User().Click("Back");
    EXPECT_THAT(Crumbs(), ElementsAre("Grade 8", "The human body", "Activities"));
    User().Click("Back");
    EXPECT_THAT(Crumbs(), ElementsAre("Grade 8", "Science", "The human body"));
    User().Click("Back");
    EXPECT_THAT(Crumbs(), ElementsAre("Grade 8", "Science"));
    User().Click("Back");
    // With only a grade chosen, the heading with the number of subjects stands in the trail as a
    // label of its own.
    EXPECT_THAT(Crumbs(), ElementsAre("Grade 8", "SUBJECTS (3)"));
    User().Click("Back");
    User().Expect(Text("GRADES (3)"));

    // Home leads to the grades at once, and what was left behind is no part of the next way back.
    Browse({});
    User().Click("HomeToggle");
    User().Click(Text("Grade 5"));
    User().Click("Back");
    User().Expect(Text("GRADES (3)"));

    User().Click("RightMenuToggle");
    User().Click("LanguageButton");
    User().Click(Text("Norsk nynorsk"));
    User().Click("RightButton");
    EXPECT_EQ(User().TextOf("LanguageButton/Label"), "Norsk nynorsk");
    User().Click("HomeToggle");
    User().Expect(Text("TRINN (3)"));
}

} // namespace
} // namespace VRK::Testing
