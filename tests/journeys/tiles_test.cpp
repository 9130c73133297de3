/*
 * Journeys through the grid of asset tiles, run against a test server whose replies can be made to
 * fail, stall, slow down or arrive damaged. They start the application, sign in and act on tiles
 * found by title, then check what the tiles show, which requests the server received and which
 * files the cache holds. A fault has to be set before the action that should meet it, and requests
 * are cleared or counted just before the action that is measured. Later fixtures narrow the
 * journeys to the PC or the phone, and LongGrid brings sixty assets of its own to watch the grid
 * fill frame by frame.
 */
#include "content/cache/cache_service.h"
#include "content/catalogue/content_model.h"
#include "content/popups/notifier.h"
#include "content/user_content/user_content_app_model.h"
#include "core/constants/accessibility_constants.h"
#include "core/signals/accessibility_signals.h"
#include "core/signals/download_signals.h"
#include "core/signals/home_signals.h"
#include "journeys/grid_journey.h"
#include "platform/input/input.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/icon.h"
#include "platform/ui/text/label.h"
#include "support/sample_assets.h"

namespace VRK::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const std::string Cell = "Animal cell";
// These two are paths inside a tile, handed to PartOf after the tile's title.
const std::string Favourite = "Actions/Toggle_Favourite";
const std::string Download = "Actions/Toggle_Download";
// The same asset as the title above: tiles are found by title, the cached file and the viewer by
// this id, so the two have to change together.
constexpr int CellId = SampleAssets::Cell;

class Tiles : public GridJourney {
protected:
    // Called again within a journey, this starts the application anew, so what the tiles show
    // afterwards has to come from the server or from the device's files and not from the earlier
    // run's memory.
    void ArriveAtFavourites(const std::string& user = "pupil") {
        Start();
        SignIn(user);
        ShowFavourites();
        User().Settle();
    }

    void Tap(const std::string& title, std::string_view part) { User().Click(PartOf(title, part)); }
    bool IsOn(const std::string& title, std::string_view toggle) {
        return PartOf(title, toggle)->Get<Toggle>()->IsOn();
    }
    /// The name of the icon that a toggle shows.
    std::string IconOf(const std::string& title, std::string_view toggle) {
        // A toggle has one child for each state, so the state is read first to pick the icon on
        // show: a download that is on is looked up as "Actions/Toggle_Download/On".
        const std::string state = IsOn(title, toggle) ? "/On" : "/Off";
        return PartOf(title, std::string(toggle) + state)->Get<Icon>()->Name();
    }
    // Asks whether the picture's object is switched on, which stays false for a picture that came
    // but could not be decoded.
    bool HasPicture(const std::string& title) { return PartOf(title, "Thumbnail/Picture")->IsActiveSelf(); }
    bool IsCellCached() { return !CachedFile(CellId).empty(); }
};
VRK_JOURNEYS(Tiles, Pc, Phone);

TEST_P(Tiles, FavouritesAndRecentsAreKeptByTheServerAndPicturesByTheCache) {
    // The prefix confines the damage to the thumbnails of asset 104, the flower; the cell's
    // picture, asked for in the same arrival, still comes whole.
    _server.SetFault(ServerPaths::Thumbnails + "104-", Fault::Garbage());
    ArriveAtFavourites();
    EXPECT_TRUE(HasPicture(Cell));
    EXPECT_FALSE(HasPicture("Flower"));
    _server.ClearFaults();

    // The change is refused in two ways, by a failed request and by a reply that arrives but
    // reports no success. Both have to show the message and put the toggle back on. Each fault
    // serves one request, so the tap after the loop reaches a working server.
    for (const Fault& fault : {Fault::Fail(), Fault::Answer(R"({"Success": false})")}) {
        _server.SetFault(ServerPaths::RemoveFavourite, fault.Once());
        Tap(Cell, Favourite);
        DismissFailure("Your favourites could not be changed. Please try again.");
        EXPECT_TRUE(IsOn(Cell, Favourite));
    }
    // This removal succeeds, which is why the cell is absent from the favourites listed after the
    // next start.
    Tap(Cell, Favourite);

    Search("DNA");
    EXPECT_FALSE(IsOn("DNA", Favourite));
    Tap("DNA", Favourite);
    // An empty scene stands in for the viewer: opening the asset then needs nothing but a scene of
    // this name, which FindScene can find.
    Service<World>().DefineScene("Module_3DModel", [](Scene&) {});
    OpenAsset("DNA");
    EXPECT_TRUE(Service<World>().FindScene("Module_3DModel"));

    ArriveAtFavourites();
    EXPECT_THAT(Titles(),
                ElementsAre("DNA", "Flower", "Four-stroke engine", "Human eye", "Inside the Earth", "Norwegian fjord"));
    // Nobody tapped this toggle. Opening the asset fetched its file, and that counts as a download
    // after the new start too.
    EXPECT_TRUE(IsOn("DNA", Download));
    EXPECT_TRUE(HasPicture("Flower")) << "the damaged picture was not kept";

    // Cleared before the third start, so that the empty list of thumbnail requests at the end
    // covers that whole run: the favourites and the recents both draw their pictures from the
    // cache, the flower's included.
    _server.ClearRequests();
    ArriveAtFavourites();
    for (const std::string& title : Titles()) EXPECT_TRUE(HasPicture(title)) << title;
    User().Click(IsPhone() ? "RecentToggle" : "RecentTab");
    User().Settle();
    EXPECT_THAT(Titles(), ElementsAre("DNA"));
    EXPECT_THAT(_server.Requests(ServerPaths::Thumbnails), IsEmpty());
}

// The file is cut while the application is stopped, and the next start has to notice, fetch the
// picture once and store it whole again, all without the user doing anything.
TEST_P(Tiles, APictureDamagedInTheCacheIsFetchedAgainAtOnce) {
    ArriveAtFavourites();
    ASSERT_TRUE(HasPicture("Flower"));
    const auto isFlowers = [](const auto& entry) { return entry.path().filename().string().starts_with("104-"); };
    const auto files = std::filesystem::directory_iterator(_dataFolder.GetPath() / "CacheData" / "Files");
    const auto kept = std::ranges::find_if(files, isFlowers);
    // A default-made directory iterator equals the end of a listing. The journey has to stop here
    // when nothing matched, because the next line dereferences the iterator.
    ASSERT_NE(kept, std::filesystem::directory_iterator()) << "the picture was not kept";
    const Path picture = kept->path();
    const Bytes whole = ReadFile(picture);
    Stop();
    // The first third of the bytes remains, 300 of 900 for instance, so the file is still there
    // under its name but no longer holds a complete picture. Stopping first means that the next
    // start is what meets it.
    WriteFileAtomically(picture, std::string_view(whole).substr(0, whole.size() / 3));

    _server.ClearRequests();
    ArriveAtFavourites();
    EXPECT_TRUE(HasPicture("Flower"));
    // One request and not merely some: a second would mean that the repaired picture was fetched
    // twice, and none that the damaged file was taken for good.
    EXPECT_THAT(_server.Requests(ServerPaths::Thumbnails + "104-"), SizeIs(1));
    EXPECT_EQ(ReadFile(picture), whole);
}

TEST_P(Tiles, ADownloadShowsItsBarAndCanBeCancelledAndRepeated) {
    ArriveAtFavourites();
    // Slowed down so that the download is still running while the journey reads the bar, changes
    // lists twice and cancels.
    _server.SetFault(ServerPaths::AssetFiles, Fault::Throttle(100'000));
    Tap(Cell, Download);
    User().WaitUntil([&] { return BarOf(Cell) > 1; }, "the bar to move");
    EXPECT_EQ(IconOf(Cell, Download), "downloading");

    // The tiles go back to their pool, and come out for other assets.
    User().Click(IsPhone() ? "RecentToggle" : "RecentTab");
    ShowFavourites();
    for (const std::string& title : Titles()) {
        // A running download belongs to its asset and not to the tile that first showed it. A
        // reused tile that kept its former toggle or bar would show up here under another title,
        // and one that did not pick up the running state would show the cell as idle.
        EXPECT_EQ(IsOn(title, Download), title == Cell) << title;
        EXPECT_EQ(BarOf(title) > 1, title == Cell) << title;
    }

    // The toggle is on while the download runs, so this tap turns it off, which cancels. Neither a
    // bar, nor the toggle, nor a file may be left over.
    Tap(Cell, Download);
    User().Settle();
    EXPECT_FALSE(BarOf(Cell) || IsOn(Cell, Download) || IsCellCached());
    _server.ClearFaults();

    // A download asks for the asset's details and then for its file. Each request is dropped once
    // in turn, and either loss has to leave the tile as it was before the tap, ready for the next
    // try.
    for (const std::string& route : {ServerPaths::AssetDetails, ServerPaths::AssetFiles}) {
        _server.SetFault(route, Fault::Drop().Once());
        Tap(Cell, Download);
        DismissFailure("The download did not finish. Please try again.");
        EXPECT_FALSE(BarOf(Cell) || IsOn(Cell, Download) || IsCellCached()) << route;
    }

    Tap(Cell, Download);
    User().Settle();
    EXPECT_TRUE(!BarOf(Cell) && IsOn(Cell, Download) && IsCellCached());
    EXPECT_EQ(IconOf(Cell, Download), "download_done");
    // Downloading from a tile keeps the file without opening the viewer.
    EXPECT_FALSE(Service<World>().FindScene("Module_3DModel"));

    // With the file on the device a tap asks for its removal, which needs the details first. When
    // they fail nothing may be deleted, and the toggle has to return to on.
    _server.SetFault(ServerPaths::AssetDetails, Fault::Fail().Once());
    Tap(Cell, Download);
    User().Click("btn_OK");
    _log.TakeExceptions();
    EXPECT_TRUE(IsOn(Cell, Download) && IsCellCached());

    // The file came by another way, and the kept action would delete it.
    App().Get<Models::ContentModel>().AssetDetailsSignalSource = CancelDownloadProgressCommandSignal{.Id = CellId};
    // Turned off without telling its listeners, so that the tap below turns it on and thereby asks
    // for a download. Left on, the same tap would have asked for a removal.
    PartOf(Cell, Download)->Get<Toggle>()->SetOnSilently(false);
    Tap(Cell, Download);
    User().Settle();
    EXPECT_TRUE(IsOn(Cell, Download) && IsCellCached());
}

// A cancel that failed must be forgotten and not wait for a later chance. Opening and closing the
// asset in between gives a leftover cancel that chance, and the last tap shows that a fresh cancel
// still works.
TEST_P(Tiles, ACancelWhoseDetailsFailedDeletesNothingLater) {
    if (IsPhone()) _options.size = Vector2Int{360, 640};
    ArriveAtFavourites();
    Tap(Cell, Download);
    User().Settle();
    ASSERT_TRUE(IsOn(Cell, Download) && IsCellCached());
    _server.SetFault(ServerPaths::AssetDetails, Fault::Fail().Once());
    Tap(Cell, Download);
    User().Click("btn_OK");
    _log.TakeExceptions();
    EXPECT_TRUE(IsOn(Cell, Download) && IsCellCached());

    // The file kept is the one the viewer then shows, and it is there still when the viewer closes.
    _server.ClearRequests();
    OpenAsset(CellId);
    User().Click("btn_Back");
    ShowFavourites();
    User().Settle();
    EXPECT_THAT(_server.Requests(ServerPaths::AssetFiles), IsEmpty());
    EXPECT_TRUE(IsOn(Cell, Download) && IsCellCached());

    // The cancel asked for now deletes it.
    Tap(Cell, Download);
    User().Settle();
    EXPECT_FALSE(IsOn(Cell, Download) || IsCellCached());
}

TEST_P(Tiles, CategoriesCountTheirAssetsAndTitlesFollowTheFontSize) {
    Start();
    SignIn();
    Browse({});
    EXPECT_THAT(Titles(), ElementsAre("Cells", "Plants", "The human body", "Activities"));
    // The activities stand beside the folders with a picture as tall as theirs, so that the titles of a row line up.
    const auto heightOf = [&](const std::string& target) {
        return User().Expect(target)->Find<RectTransform>()->ScreenRect().height;
    };
    EXPECT_FLOAT_EQ(heightOf("ActivityItem/Thumbnail"), heightOf("Plants/Thumbnail"));
    User().Click(Text("The human body"));
    // The folder counts its assets by kind. The counter of a kind may be hidden altogether, as the
    // one for modules is here.
    EXPECT_EQ(User().TextOf("The senses/Body/Counters/3d model"), "1");
    EXPECT_FALSE(User().IsVisible("The senses/Body/Counters/module"));

    // The PC's menu has the sizes; the phone has no control of its own for them, and starts with what was stored.
    const auto sizeAt = [&](int step, const std::string& entry) {
        if (IsPhone()) {
            StoreFontSize(step);
            Start();
            SignIn();
            Browse({"The human body"});
        } else {
            ChooseInUserMenu("FontSizeDropdown", entry);
        }
        return PartOf(Cell, "Body/Title")->Get<Label>()->FontSize();
    };
    EXPECT_EQ(sizeAt(AccessibilityConstants::FontSizeLarge200, "Large"), IsPhone() ? 69 : 34);
    EXPECT_EQ(sizeAt(AccessibilityConstants::FontSizeSmall100, "Small"), IsPhone() ? 35 : 17);
    // Normal comes last, so that it is reached from another size. The phone's titles are about
    // twice the PC's at each step: 69 to 34, 35 to 17 and 52 to 26.
    EXPECT_EQ(sizeAt(AccessibilityConstants::FontSizeMedium150, "Normal"), IsPhone() ? 52 : 26);
}

TEST_P(Tiles, UserContentIsDeletedOnlyOnceTheServerHasDoneSo) {
    Start();
    SignIn();
    // The tile is looked up by this name with its tags, so they have to appear in the title as
    // they were written.
    const std::string name = "<b>Mine</b>";
    _server.SetFault(ServerPaths::UserContentFiles,
                     Fault::Answer(ReadFile(InstallFolder() / "samples/periodic-table/thumbnail.png")));
    // Doubled braces come out of the format as single ones. The first entry alone has an address,
    // which leads back to this server's files route, where the fault above answers with a real
    // picture.
    _server.SetFault(ServerPaths::UserContent,
                     Fault::Answer(fmt::format(R"([{{"Id": 1, "Name": "{}", "ContentTypeId": 100, "FileUrl": "{}"}},
                                                   {{"Id": 2, "Name": "Other", "ContentTypeId": 100}}])",
                                               name, _server.Origin() + ServerPaths::UserContentFiles + "1")));
    User().Click(IsPhone() ? "MyContentToggle" : "MyContentTab");
    User().Expect(Text(name));
    // Opened once, the picture is kept on the device.
    Tap(name, "Thumbnail");
    User().Click("Top/Button_Close");
    const Path pictures = _dataFolder.GetPath() / "CacheData" / "UserContent" / "Image";
    // The next line takes the first entry of this folder without looking, so an empty folder has
    // to end the journey here.
    ASSERT_FALSE(is_empty(pictures));
    const Path file = std::filesystem::directory_iterator(pictures)->path();

    // This fault lasts until the next one for the same route replaces it. The refused deletion has
    // to leave the picture on the device; the accepted one takes both the tile and the picture.
    _server.SetFault(ServerPaths::DeleteUserContent, Fault::Fail());
    Tap(name, "Actions/Button_Delete");
    DismissFailure("The file could not be deleted.");
    EXPECT_TRUE(exists(file));

    _server.SetFault(ServerPaths::DeleteUserContent, Fault::Answer(R"({"Success": true})"));
    Tap(name, "Actions/Button_Delete");
    User().Settle();
    EXPECT_THAT(Titles(), ElementsAre("Other"));
    EXPECT_FALSE(exists(file));
}

TEST_P(Tiles, MyContentThatDoesNotComeLeavesTheTabsOverWhatIsShownAndIsAskedForAgain) {
    const std::string myContent = IsPhone() ? "MyContentToggle" : "MyContentTab";
    // Reads which tab counts as chosen: on the phone a tab is a toggle, on the PC it has an
    // underline that shows.
    const auto isMarked = [&](const std::string& tab) {
        return IsPhone() ? User().Expect(tab)->Get<Toggle>()->IsOn() : User().IsVisible(tab + "/Underline");
    };
    Start();
    SignIn();
    // The phone opens on the grades, which have no tab of their own on the PC.
    const std::vector<std::string> shownTabs =
        IsPhone() ? std::vector<std::string>{"HomeToggle", "FavouritesToggle"} : std::vector<std::string>{"RecentTab"};
    for (const std::string& shownTab : shownTabs) {
        // The phone is on its home tab after signing in, so that one is not clicked.
        if (shownTab != "HomeToggle") User().Click(shownTab);
        User().Settle();
        // Taken before the faults, as the measure for every attempt below: a list that does not
        // come must leave these titles and this tab's mark as they were, although the user clicked
        // another tab.
        const auto shown = Titles();
        // A cut reply, and one that cannot be read.
        for (const Fault& fault : {Fault::Drop(), Fault::Garbage()}) {
            _server.SetFault(ServerPaths::UserContent, fault);
            User().Click(myContent);
            DismissFailure("We could not load the pictures and videos. Please try again.");
            User().Settle();
            EXPECT_TRUE(isMarked(shownTab)) << shownTab;
            EXPECT_FALSE(isMarked(myContent));
            EXPECT_EQ(Titles(), shown);
        }
        // The same where the server knows the sign-in no more, once the user has signed in again.
        _server.SetFault(ServerPaths::UserContent, Fault::Fail(401));
        User().Click(myContent);
        DismissFailure("Your sign-in has ended. Please sign in again to go on where you were.");
        // Cleared before the new sign-in, so that nothing asked for afterwards meets the refusal
        // again. The user has to land on the tab shown before and not on the one whose request
        // ended the session.
        _server.ClearFaults();
        SubmitLogin("pupil", "pupil");
        User().Expect("TopMenu");
        User().Settle();
        EXPECT_TRUE(isMarked(shownTab)) << shownTab;
        EXPECT_FALSE(isMarked(myContent));
        EXPECT_EQ(Titles(), shown);
    }

    // Counted here because the failed attempts have already left requests. The click has to send
    // exactly one more: none would mean that the tab thinks its list is there, two that an old
    // attempt was repeated as well.
    const std::size_t sent = _server.Requests(ServerPaths::UserContent).size();
    User().Click(myContent);
    User().Settle();
    EXPECT_EQ(_server.Requests(ServerPaths::UserContent).size(), sent + 1);
    EXPECT_TRUE(isMarked(myContent));
    User().Expect(Text("You have no content of your own yet."));
}

TEST_P(Tiles, APictureThatDidNotComeIsAskedForAgainByTappingItsTabAgain) {
    _server.SetFault(ServerPaths::Thumbnails + "104-", Fault::Drop());
    ArriveAtFavourites();
    EXPECT_FALSE(HasPicture("Flower"));
    EXPECT_TRUE(HasPicture(Cell));
    _log.TakeExceptions();
    _server.ClearFaults();
    // The favourites are already on show, so this is the second tap on the same tab. It has to
    // bring the missing picture without losing the one that came the first time.
    ShowFavourites();
    User().Settle();
    EXPECT_TRUE(HasPicture("Flower"));
    EXPECT_TRUE(HasPicture(Cell));
}

TEST_P(Tiles, WhatATeacherSharedOffersNoDelete) {
    Start();
    SignIn();
    // The phone has no list of what a teacher shared, so the journey fills one in as the PC's menu would.
    auto& userContent = App().Get<Models::UserContentAppModel>();
    // The list and its flag are set before the signal is fired, since the signal is what makes the
    // tiles show them. Both rounds use the same entry, so the delete button can differ through the
    // flag alone.
    const auto show = [&](bool isTeacherContent) {
        userContent.UserContentList = {{.Id = 1, .Name = "Shared", .ContentTypeId = 100}};
        userContent.IsTeacherContent = isTeacherContent;
        App().Get<SignalBus>().Fire(ShowMyContentViewedCommandSignal{});
        User().Expect(Text("Shared"));
    };
    show(true);
    EXPECT_FALSE(User().IsVisible(PartOf("Shared", "Actions/Button_Delete")));
    show(false);
    User().Expect(PartOf("Shared", "Actions/Button_Delete"));
}

TEST_P(Tiles, ACategoryAndAnAssetOfTheSameIdShowTheirOwnPictures) {
    Start();
    SignIn();
    Browse({"The human body"});
    // The senses take the id of the eye, whose picture is another, as another server's numbering might have it.
    for (const auto& subtopic : App().Get<Models::ContentModel>().GetSubtopics()) {
        // The id is held twice, by the model around the subtopic and by the subtopic inside it,
        // and both have to change. Browsing to the topic again then makes the tiles ask for
        // pictures under the new id.
        if (subtopic->Subtopic->name == "The senses") subtopic->Id = subtopic->Subtopic->id = 101;
    }
    Browse({"The human body"});
    const auto pictureOf = [&](const std::string& title) {
        return PartOf(title, "Thumbnail/Picture")->Get<Image>()->GetTexture();
    };
    // Both pictures have to be there before they are compared, because a missing one would differ
    // from the other and pass. The comparison is of texture objects, so two tiles given one shared
    // texture fail it.
    ASSERT_TRUE(pictureOf("The senses") && pictureOf("Human eye"));
    EXPECT_NE(pictureOf("The senses"), pictureOf("Human eye"));
}

// A class of its own so that it can be given a narrower list of interfaces: it inherits the
// helpers of Tiles, but its journeys run on the PC alone.
class PcTiles : public Tiles {};
VRK_JOURNEYS(PcTiles, Pc);

TEST_P(PcTiles, TheMenuOffersWhatSuitsTheUserAndClosesEveryWay) {
    ArriveAtFavourites("teacher");
    Tap(Cell, "Actions/Button_More");
    User().Expect("Button_Feedback");
    EXPECT_FALSE(User().IsVisible("Button_Notes"));
    // A click away from the menu is the first way to close it; Escape and choosing an entry follow
    // below.
    User().ClickAt({5, 400});
    User().ExpectGone("AssetMenu");

    ArriveAtFavourites("pupil");
    Tap(Cell, "Actions/Button_More");
    User().Expect("Button_Notes");
    EXPECT_FALSE(User().IsVisible("Button_Feedback"));
    User().Press("Escape");
    User().ExpectGone("AssetMenu");

    // The focus is back on the button, and then on the first entry.
    User().Press("Return");
    User().Expect(Text("Remove from favourites"));
    User().Press("Tab");
    User().Press("Return");
    User().ExpectGone("AssetMenu");
    User().Settle();
    // The entry chosen with the keyboard was one that downloads. Had it been the one that removes
    // the favourite, the first toggle would be off.
    EXPECT_TRUE(IsOn(Cell, Favourite) && IsOn(Cell, Download) && IsCellCached());
}

TEST_P(PcTiles, WhatATeacherSharedOffersNoDeleteFromItsTabOrTheMenu) {
    Start();
    SignIn();
    _server.SetFault(ServerPaths::TeacherContent, Fault::Answer(R"({"Success": true, "UserAssignedContent": [
        {"Id": 1, "Name": "Shared", "ContentTypeId": 100}, {"Id": 3, "Name": "Also shared", "ContentTypeId": 200}]})"));
    // The two replies differ in shape: the teacher's list sits inside an object that reports
    // success, while the user's own is a bare array.
    _server.SetFault(ServerPaths::UserContent, Fault::Answer(R"([{"Id": 2, "Name": "Mine", "ContentTypeId": 100}])"));
    // Back and forth, so that the tiles of one list come out of the pool for the other.
    const auto expectShared = [&] {
        // This title is in the teacher's list alone, so seeing it tells that the list has changed
        // before its titles and buttons are checked.
        User().Expect(Text("Also shared"));
        EXPECT_THAT(Titles(), ElementsAre("Shared", "Also shared"));
        for (const std::string& title : Titles())
            EXPECT_FALSE(User().IsVisible(PartOf(title, "Actions/Button_Delete"))) << title;
    };
    User().Click("MyTeacherTab");
    expectShared();
    User().Click("MyContentTab");
    User().Expect(Text("Mine"));
    User().Expect(PartOf("Mine", "Actions/Button_Delete"));
    OpenUserMenu();
    User().Click("RightMenu/OptionsPanel/Viewport/Content/MyTeacher");
    expectShared();
    User().Click("MyContentTab");
    User().Expect(PartOf("Mine", "Actions/Button_Delete"));
}

// Each list keeps its own tab, and stays the user's to delete from or not, when the other does not come.
TEST_P(PcTiles, AListThatDoesNotComeLeavesTheOneShownUnderItsOwnTab) {
    const std::string failed = "We could not load the pictures and videos. Please try again.";
    // Checks both underlines, since a click that failed could leave two tabs marked, or none.
    const auto expectMarked = [&](const std::string& tab, const std::string& other) {
        User().Settle();
        EXPECT_TRUE(User().IsVisible(tab + "/Underline"));
        EXPECT_FALSE(User().IsVisible(other + "/Underline"));
    };
    Start();
    SignIn();
    _server.SetFault(ServerPaths::TeacherContent, Fault::Answer(R"({"Success": true, "UserAssignedContent": [
        {"Id": 1, "Name": "Shared", "ContentTypeId": 100}]})"));
    User().Click("MyTeacherTab");
    User().Expect(Text("Shared"));
    _server.SetFault(ServerPaths::UserContent, Fault::Drop());
    User().Click("MyContentTab");
    DismissFailure(failed);
    expectMarked("MyTeacherTab", "MyContentTab");
    EXPECT_THAT(Titles(), ElementsAre("Shared"));

    _server.SetFault(ServerPaths::UserContent, Fault::Answer(R"([{"Id": 2, "Name": "Mine", "ContentTypeId": 100}])"));
    User().Click("MyContentTab");
    User().Expect(Text("Mine"));
    _server.SetFault(ServerPaths::TeacherContent, Fault::Stall());
    User().Click("MyTeacherTab");
    // The stalled request never answers, so the failure has to come from the application giving
    // up. This lets enough time pass for that.
    User().Pass(61);
    DismissFailure(failed);
    expectMarked("MyContentTab", "MyTeacherTab");
    _server.SetFault(ServerPaths::DeleteUserContent, Fault::Answer(R"({"Success": true})"));
    // The failed switch to the teacher's list must not have changed whose content this is: the
    // user's own entry, still on show, keeps its delete button and can be deleted.
    Tap("Mine", "Actions/Button_Delete");
    User().Settle();
    EXPECT_THAT(Titles(), IsEmpty());

    _server.ClearFaults();
    // Counted after the stalled attempt, so that the click has to send one new request of its own.
    const std::size_t sent = _server.Requests(ServerPaths::TeacherContent).size();
    User().Click("MyTeacherTab");
    User().Settle();
    EXPECT_EQ(_server.Requests(ServerPaths::TeacherContent).size(), sent + 1);
    expectMarked("MyTeacherTab", "MyContentTab");
}

TEST_P(PcTiles, APictureCanReplaceNeitherTheLanguagesNorAFileOutsideTheCache) {
    Start();
    SignIn();
    const Path folder = _dataFolder.GetPath() / "CacheData" / "Files";
    // No server of ours names a picture so, and a tile keeps a picture under the last part of its address.
    for (const char* name : {"AvailableLanguages", "../Escaped"}) {
        App().Get<SignalBus>().Fire(SaveThumbnailInCacheCommandSignal{.ItemName = name, .DataResponse = "picture"});
    }
    User().Settle();
    // A picture with the name of the languages' file is stored beside it under a leading
    // underscore, and that file keeps its content. The other name would lead one folder up, out of
    // Files into CacheData, where nothing may appear.
    EXPECT_EQ(ReadFile(folder / "_AvailableLanguages"), "picture");
    EXPECT_NE(ReadFile(folder / "AvailableLanguages"), "picture");
    EXPECT_FALSE(exists(folder / "../Escaped"));
}

TEST_P(PcTiles, ADescriptionOpensBesideItsTileInsideTheGrid) {
    Start();
    SignIn("teacher");
    const auto screenRect = [](const Ref<SceneObject>& object) { return object->Get<RectTransform>()->ScreenRect(); };
    // Among the favourites, under the tabs, and in a topic, under the breadcrumbs. The tiles to the left open it on
    // their right, and the last two of a row, with no room there, on their left.
    const std::vector<std::pair<std::function<void()>, std::vector<std::string>>> places = {
        {[&] { ShowFavourites(); }, {"Four-stroke engine", "Human arm", "Human eye"}},
        {[&] { Browse({"The human body"}); }, {"Human arm", "Human eye"}},
    };
    for (const auto& [arrive, titles] : places) {
        arrive();
        User().Settle();
        const Rect grid = User().Expect("Content/AssetsPanel")->Get<ScrollView>()->Viewport().ScreenRect();
        std::vector<Rect> above;
        for (const char* name : {"BreadcrumbsPanel", "TabsPanel"}) {
            for (const auto& shown : User().FindAll(name)) above.push_back(screenRect(shown));
        }
        // Which of the two bars is shown depends on the place. With none found, the overlap checks
        // below would have nothing to compare and would pass.
        ASSERT_FALSE(above.empty());

        for (const std::string& title : titles) {
            SCOPED_TRACE(title);
            Tap(title, "Actions/Button_More");
            User().Click("Button_Description");
            const Rect card = screenRect(User().Expect("PopupDescriptionPC"));
            const Rect tile = PartOf(title, "")->Get<RectTransform>()->ScreenRect();
            // A card cut down to the grid's visible part equals itself only if no edge of it
            // sticks out.
            EXPECT_EQ(card.Intersection(grid), card);
            for (const Rect& bar : above) EXPECT_FALSE(card.Overlaps(bar));
            EXPECT_FALSE(card.Overlaps(tile));
            // Screen rectangles grow upwards, so the larger y is the top edge: card and tile are
            // level at the top, give or take one.
            EXPECT_NEAR(card.Max().y, tile.Max().y, 1);
            // Takes the smaller of the gaps on the two sides, so the card may open on either. With
            // a tile from 100 to 300 and a card from 310 to 610 the gaps are 10 on the right and
            // 510 on the left, and 10 passes.
            EXPECT_LT(std::min(std::abs(card.x - tile.Max().x), std::abs(tile.x - card.Max().x)), 40);
            User().Click("PopupDescriptionPC/TopPanel/Buttons/Close");
            User().ExpectGone("PopupDescriptionPC");
        }
    }
}

class PhoneTiles : public Tiles {};
VRK_JOURNEYS(PhoneTiles, Phone);

TEST_P(PhoneTiles, OnlyPupilsKeepNotesFromATile) {
    ArriveAtFavourites("teacher");
    // The button is part of the tile for teachers too, but switched off, so its own state is asked
    // for and not whether it exists.
    EXPECT_FALSE(PartOf(Cell, "Actions/Button_Notes")->IsActiveSelf());
    ArriveAtFavourites("pupil");
    Tap(Cell, "Actions/Button_Notes");
    User().Expect("StudentNotesView");
}

TEST_P(PhoneTiles, TheRecentHeaderCountsWhatItLists) {
    Start();
    SignIn("newcomer");
    // This user is asked to accept the terms after signing in, and reaches the tiles once that is
    // confirmed.
    User().Click(Text("I accept the terms of use"));
    User().Click(Text("OK"));
    // A stand-in for the viewer, which has no screen to say it was opened.
    Service<World>().DefineScene("Module_3DModel", [this](Scene&) { App().Get<Services::Notifier>().HideOverlay(); });
    OpenAsset("DNA");
    // Unloading the scene stands for leaving the viewer. The one asset opened is then the whole of
    // the recent list, which the 1 in the header has to match.
    Service<World>().FindScene("Module_3DModel")->Unload();
    User().Expect("TopMenu");
    User().Click("RecentToggle");
    User().Settle();
    EXPECT_THAT(Titles(), ElementsAre("DNA"));
    User().Expect(Text("RECENTLY VIEWED (1)"));
}

/// A topic of more tiles than a screen shows, all of one sample's model, each with a picture of its own: specimen i's
/// is a small field whose red byte is i. Their names are of one length, "Specimen 01" to "Specimen 60", so that a title
/// wraps at the large font in any of them or in none.
class LongGrid : public GridJourneyBase, public testing::WithParamInterface<Interface> {
protected:
    static constexpr int Count = 60;

    LongGrid() : GridJourneyBase(GetParam(), {.libraries = {Library()}}) {}

    static Path Library() {
        // Static, so one folder serves every journey of this class in the process and is filled by
        // the first. Later calls find each specimen's folder and skip it.
        static TemporaryFolder folder;
        const Path sample = InstallFolder() / "samples/human-eye";
        for (int i = 1; i <= Count; ++i) {
            const Path asset = folder.GetPath() / fmt::format("specimen-{}", i);
            if (std::filesystem::exists(asset)) continue;
            std::filesystem::create_directories(asset);
            // All sixty share one model file through links; the pictures and descriptions are
            // written for each.
            std::filesystem::create_symlink(sample / "model.glb", asset / "model.glb");
            // The red byte carries the specimen's number, which fits because Count is far below
            // 256. Raising Count past 255 would give two specimens the same colour.
            WriteFileAtomically(asset / "thumbnail.png",
                                Picture({8, 6}, Color::FromBytes(static_cast<std::uint8_t>(i), 200, 40)).EncodePng());
            // Doubled braces are written as single ones. Specimen 7 gets the id 60007 and the name
            // "Specimen 07".
            WriteFileAtomically(asset / "asset.yaml",
                                fmt::format("id: {}\nname: {{en-US: Specimen {:02}}}\ntype: 3d model\nfile: model.glb\n"
                                            "thumbnail: thumbnail.png\nplace: [Grade 8, Science, Specimens]\n",
                                            60'000 + i, i));
        }
        return folder.GetPath();
    }

    // Posts the events and runs no frame after them, so that the caller can watch from the very
    // first frame the tap causes.
    void TapTopic() {
        const Vector2 topic = User().PointOf(Text("Specimens"));
        Input& input = Runtime::Current().Get<Input>();
        // Points on the screen count y from the bottom, the mouse from the top. On a screen 1080
        // high, a topic at y 200 is tapped at 880.
        input.Post(MouseMoved{{topic.x, static_cast<float>(Service<Screen>().Size().y) - topic.y}});
        input.Post(KeyPressed{Key::MouseLeft});
        input.Post(KeyReleased{Key::MouseLeft});
    }

    /// The specimens' tiles, once the tap has replaced the topics' tiles with them.
    std::vector<Ref<Views::TileView>> Specimens() {
        auto tiles = MadeTiles();
        // While the first tile is not the first specimen, the tiles still belong to the topics,
        // and an empty list tells the caller to look again.
        if (!tiles.empty() && tiles.front()->Title() != "Specimen 01") tiles.clear();
        return tiles;
    }

    // Null until the tile has its picture. The reference is to the pointer held by the image, so
    // it follows later changes and must not outlive the tile.
    static const std::shared_ptr<Texture>& PictureOf(const Ref<Views::TileView>& tile) {
        return tile->Object().Child("Thumbnail/Picture")->Get<Image>()->GetTexture();
    }
};
VRK_JOURNEYS(LongGrid, Pc, Phone);

TEST_P(LongGrid, GivesEveryTileItsOwnPictureAndTheFirstScreenfulFirst) {
    Start();
    SignIn();
    Browse({});
    TapTopic();

    // Frame by frame, the order in which the tiles' pictures show.
    std::vector<std::string> shown;
    std::set<std::string> firstScreenful;
    User().WatchUntil(
        [&] {
            const auto tiles = Specimens();
            // Done once, at the first look that finds specimens. Their places mean nothing until a
            // frame has laid them out, hence the extra frame before measuring.
            if (firstScreenful.empty() && !tiles.empty()) {
                User().RunFrames(); // Laid out.
                const Rect view = User().Expect("Content/AssetsPanel")->Get<ScrollView>()->Viewport().ScreenRect();
                for (const auto& tile : tiles) {
                    const Rect place = tile->Object().Get<RectTransform>()->ScreenRect();
                    // A tile counts as soon as part of its height is in view. With a view from 0
                    // to 800, a tile from 700 to 950 belongs to the first screenful and one from
                    // -300 to -50 does not.
                    if (place.y < view.Max().y && place.Max().y > view.y) firstScreenful.insert(tile->Title());
                }
            }
            for (const auto& tile : tiles) {
                // Each title is noted once, at the first look that finds its picture. Pictures
                // that appear between two looks are noted in the order of their tiles.
                if (PictureOf(tile) && std::ranges::find(shown, tile->Title()) == shown.end())
                    shown.push_back(tile->Title());
            }
            return std::ssize(shown) == Count && !Runtime::Current().IsBusy();
        },
        "every tile's picture");
    ASSERT_THAT(shown, SizeIs(Count));
    ASSERT_FALSE(firstScreenful.empty());
    // Were all the tiles in view at once, there would be no later ones to come after them and the
    // order would prove nothing.
    ASSERT_LT(firstScreenful.size(), Count);

    // A few pictures of later tiles may be decoded beside the last of the first screenful's, no more.
    std::size_t lastOfFirst = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (firstScreenful.contains(shown[i])) lastOfFirst = i;
    }
    // With 12 tiles in the first screenful, a perfect order puts the last of them at index 11. The
    // limit of 20 allows index 19, which leaves room for eight later pictures before it.
    EXPECT_LT(lastOfFirst, firstScreenful.size() + 8) << "shown in the order " << testing::PrintToString(shown);

    for (const auto& tile : Specimens()) {
        const std::shared_ptr<Texture>& picture = PictureOf(tile);
        ASSERT_TRUE(picture) << tile->Title();
        // The first byte of the first pixel is the red one: 7 has to be on the tile "Specimen 07".
        // A tile that got its neighbour's picture is caught by the number.
        EXPECT_EQ(fmt::format("Specimen {:02}", int{picture->GetPicture().Pixels()[0]}), tile->Title());
        EXPECT_FALSE(tile->Object().Child("Thumbnail/Placeholder")->IsActiveSelf()) << tile->Title();
    }
}

TEST_P(LongGrid, ShowsEveryTileInItsPlaceOnceTheFirstScreenfulIsOut) {
    // Stored before the start, so that the tiles are made at the large size from the beginning.
    StoreFontSize(AccessibilityConstants::FontSizeLarge200);
    Start();
    SignIn();
    Browse({});

    // In reading order: each to the right of the one before it, or at the start of the next row and below the row
    // before, whose titles may have wrapped at this size; all at one font size.
    const auto expectInPlace = [](const std::vector<Ref<Views::TileView>>& tiles) {
        const auto placeOf = [&](std::size_t i) { return tiles[i]->Object().Get<RectTransform>()->ScreenRect(); };
        const auto fontSizeOf = [&](std::size_t i) {
            return tiles[i]->Object().Child("Body/Title")->Get<Label>()->FontSize();
        };
        int rows = 1;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            EXPECT_TRUE(tiles[i]->Object().IsActiveInTree()) << tiles[i]->Title();
            if (i == 0) continue;
            EXPECT_EQ(fontSizeOf(i), fontSizeOf(0)) << tiles[i]->Title();
            const Rect before = placeOf(i - 1), place = placeOf(i);
            EXPECT_GT(place.width, 0) << tiles[i]->Title();
            // Tiles of one row share the same lower edge, so an equal y means the same row and
            // anything else has to be the start of a new one.
            if (place.y == before.y) {
                EXPECT_GT(place.x, before.x) << tiles[i]->Title();
                continue;
            }
            ++rows;
            // The top of the new row has to lie below the bottom of the one before. After a tile
            // whose lower edge is at 500, one reaching up to 480 passes and one reaching up to 510
            // overlaps.
            EXPECT_LT(place.Max().y, before.y) << tiles[i]->Title();
            EXPECT_EQ(place.x, placeOf(0).x) << tiles[i]->Title();
        }
        return rows;
    };

    // Frame by frame from the tap, as the tiles come: those made are in their places, and the grid is about as tall
    // as it will be from the first, so that the scroll bar stays. Only the titles that wrap are not foreseen.
    const Vector2 topic = User().PointOf(Text("Specimens"));
    Input& input = Runtime::Current().Get<Input>();
    input.Post(MouseMoved{{topic.x, static_cast<float>(Service<Screen>().Size().y) - topic.y}});
    input.Post(KeyPressed{Key::MouseLeft});
    input.Post(KeyReleased{Key::MouseLeft});
    std::size_t madeFirst = 0;
    std::optional<float> extent;
    // Ends once all the tiles are made and nothing is busy. The limit of 100 frames keeps a grid
    // that never fills from running on; the size check after the loop then fails.
    for (int frame = 0; frame < 100 && (MadeTiles().size() < Count || Runtime::Current().IsBusy()); ++frame) {
        User().RunFrames();
        // The topics' tiles until the tap has replaced them.
        const auto tiles = MadeTiles();
        if (tiles.empty() || tiles.front()->Title() != "Specimen 01") continue;
        // The number of tiles at the first look that finds specimens. It has to be more than none
        // and fewer than all, which shows that the rest are made in later frames.
        if (madeFirst == 0) madeFirst = tiles.size();
        expectInPlace(tiles);
        const float height =
            User().FindAll("AssetsPanel/Viewport/Content").at(0)->Get<RectTransform>()->ScreenRect().height;
        // The first height measured is the standard for all later frames, with one per cent to
        // spare: a grid that starts at 5000 may vary by 50 as titles wrap.
        if (!extent) extent = height;
        EXPECT_NEAR(height, *extent, *extent / 100) << tiles.size() << " tiles made";
    }
    EXPECT_GT(madeFirst, 0);
    EXPECT_LT(madeFirst, Count) << "The tap's frame makes only the first screenful";

    User().Settle();
    const auto tiles = MadeTiles();
    ASSERT_THAT(tiles, SizeIs(Count));
    EXPECT_GT(expectInPlace(tiles), 1) << "The grid has several rows";
    // These are the normal title sizes on the phone and the PC, so a larger one shows that the
    // stored setting reached the tiles.
    EXPECT_GT(tiles[0]->Object().Child("Body/Title")->Get<Label>()->FontSize(), IsPhone() ? 52 : 26);
    for (const auto& tile : tiles) {
        EXPECT_FALSE(tile->Object().Child("Thumbnail/Placeholder")->IsActiveSelf())
            << tile->Title() << " has its picture";
    }
}

} // namespace
} // namespace VRK::Testing
