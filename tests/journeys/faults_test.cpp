#include <set>

#include "content/cache/cache_service.h"
#include "content/catalogue/content_model.h"
#include "content/catalogue/meta_data_model.h"
#include "content/localization/localization_model.h"
#include "core/constants/preference_constants.h"
#include "core/constants/server_constants.h"
#include "core/screens/window_service.h"
#include "core/services/preferences_extension.h"
#include "journeys/grid_journey.h"
#include "modules/solar/solar_system.h"
#include "platform/device/browser.h"
#include "platform/net/http_client.h"
#include "platform/scene/world.h"
#include "platform/serial/yaml.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/dropdown.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/input_field.h"
#include "platform/ui/text/label.h"
#include "support/sample_assets.h"
#include "viewer/home/content_home_view.h"

namespace VRK::Testing {
namespace {

namespace fs = std::filesystem;

class Faults;

/// One operation of the content API, as the user starts it.
struct Operation {
    std::string name;
    /// Where its request goes.
    std::string route;
    /// After how many seconds a stalled request of it gives up: a minute of silence ends a download of any length too.
    double timeout = 60;
    /// Whether its reply can say `Success` false.
    bool canRefuse = false;
    /// Whether a success needs more than the status of the reply.
    bool readsReply = true;
    /// Whether a reply may say nothing when all went well.
    bool mayBeEmpty = false;
    /// Gets to where the user starts it, with the server as it is.
    std::function<void(Faults&)> reach;
    std::function<void(Faults&)> act;
    /// What the user sees once it has worked; none where only a failure shows.
    std::function<bool(Faults&)> isDone;
    /// Whether the user is always told when it fails.
    bool isTold = true;
    /// Where a module tells of a failure itself, in place of a message.
    std::string problem;
    /// A module's own sign that it is waiting, which must not outlast the failure.
    std::string busy;
    /// Whether a file that comes as garbage is found out and fetched again, so that the action goes on.
    bool fetchesAgain = false;
    /// A change that the server carries out before its reply is cut: the user then sees it done, and is told nothing.
    bool isChange = false;
    /// A message that tells the user that it worked, which is no failure.
    std::string saysDone;
    /// How many copies of what it makes the server keeps; none where it makes nothing that could be kept twice.
    std::function<std::size_t(Faults&)> copies;
    /// Whether the user, while the server says nothing, is told of the wait, rather than left on a screen in use.
    bool saysItWaits = false;
    Interface interface = Pc;
};

void PrintTo(const Operation& operation, std::ostream* out) {
    *out << operation.name;
}

const std::string Cell = "Animal cell";
const std::string Favourite = "Actions/Toggle_Favourite";
const std::string Download = "Actions/Toggle_Download";
constexpr int CellId = SampleAssets::Cell;

class Faults : public GridJourneyBase, public testing::WithParamInterface<Operation> {
public:
    Faults() : GridJourneyBase(GetParam().interface) {}

    bool IsAtLogin() { return User().IsVisible("Button_Varnek") && !User().IsVisible("RetryButton"); }
    bool IsHome() { return IsStarted() && User().IsVisible("TopMenu"); }

    bool HasLanguages() {
        // The phone's form shows its chooser only once it knows the languages.
        if (IsPhone()) {
            if (!User().IsVisible("input_Login")) User().Click("Button_Varnek");
            return User().IsVisible("LanguageButton");
        }
        const auto dropdowns = User().FindAll("LanguageDropdown");
        return !dropdowns.empty() && !dropdowns.front()->Get<Dropdown>()->Options().empty();
    }

    void Restart() {
        Start();
        User().Expect("Button_Varnek");
        User().Settle();
    }

    void Home(const std::string& user = "pupil") {
        if (IsHome() && _user == user) return;
        Restart();
        SignIn(user);
        _user = user;
    }

    void Tap(const std::string& title, std::string_view part) { User().Click(PartOf(title, part)); }
    bool IsOn(const std::string& title, std::string_view toggle) {
        return PartOf(title, toggle)->Get<Toggle>()->IsOn();
    }
    bool IsShown(const std::string& title) {
        const auto titles = Titles();
        return std::ranges::find(titles, title) != titles.end();
    }
    bool HasPicture(const std::string& title) { return PartOf(title, "Thumbnail/Picture")->IsActiveSelf(); }
    bool IsCellCached() { return !CachedFile(CellId).empty(); }

    /// On the asset's home panel, or in the viewer where there is none.
    bool IsInViewer() { return User().IsVisible(IsPhone() ? "btn_Reset" : "Explore_Button"); }

    /// Back on the home screen from an asset's panel or the viewer.
    void LeaveAsset() {
        User().Click(User().IsVisible("Home_Panel") ? "Home_Panel/Close_Button" : "btn_Back");
        User().Settle();
    }

    /// Explores the human eye.
    void Viewer() {
        if (IsStarted() && User().IsVisible("btn_Reset")) return;
        Home();
        OpenAsset(101);
    }

    /// The list of the eye's notes as the server has it, with at least `count` of them.
    void NotesList(std::size_t count = 0) {
        Viewer();
        if (User().IsVisible("X_EditorPanel/Top/Button_Back")) User().Click("X_EditorPanel/Top/Button_Back");
        if (User().IsVisible("StudentNotesView")) User().Click("StudentNotesView/Panel/Top/Button_Close");
        User().ExpectGone("StudentNotesView");
        User().Click(NotesButton());
        User().Expect("Button_Add");
        User().Settle();
        for (std::size_t row = Rows(); row < count; ++row) {
            User().Click("Button_Add");
            User().Type("The iris is a muscle");
            User().Click("X_Button_Apply");
            User().Click("X_EditorPanel/Top/Button_Back");
            User().Settle();
        }
        _rows = Rows();
    }

    std::string NotesButton() const { return IsPhone() ? "btn_Notes" : "btn_Note"; }
    std::string RecentTab() const { return IsPhone() ? "RecentToggle" : "RecentTab"; }
    std::string MyContentTab() const { return IsPhone() ? "MyContentToggle" : "MyContentTab"; }

    std::size_t Rows() { return User().FindAll("DeleteButton").size(); }

    /// The editor shows a text that the server has.
    bool IsSaved() { return User().IsVisible("X_EditorPanel/Top/Button_Edit") && !User().IsVisible("X_Button_Apply"); }

    /// A note that is being written.
    void Editor() {
        NotesList();
        User().Click("Button_Add");
        User().Expect("X_Button_Apply");
    }

    /// Signs the pupil in on the page that the application opened in the browser.
    void SignInInTheBrowser() {
        const Url page(BrowserPages().back());
        const auto request = Service<HttpClient>().Create(HttpMethod::Post, page);
        request->form.fields = {{"userName", "pupil"}, {"password", "pupil"}};
        request->Send();
        User().WaitUntil([&] { return request->GetState() != HttpRequest::State::Running; }, "the browser");
    }

    /// In the user menu, which it leaves open.
    void ChooseLanguageInTheMenu(const std::string& name) { ChooseInUserMenu("LanguageDropdown", name); }

    /// The eye's description, in English.
    void Description() {
        Home("teacher");
        if (User().IsVisible("PopupDescriptionPC")) User().Click("Buttons/Close");
        ChooseLanguageInTheMenu("English");
        User().Click("RightMenuToggle");
        User().Settle();
        Search("eye");
        User().Click("Human eye/Actions/Button_More");
        User().Click("Button_Description");
        User().Expect("PopupDescriptionPC");
        User().Settle();
    }

    std::string DescriptionText() {
        return User().Expect("PopupDescriptionPC")->Get<InputField>("ContentPanel/InputField")->Text();
    }

    /// A new picture of a video, ready to be sent.
    void Capture() {
        if (IsStarted() && User().IsVisible("Button_Send")) {
            User().Click("Buttons/Button_Close");
        } else {
            Home();
            OpenAsset("How we see");
        }
        User().Click("Button_Screenshot");
    }

    /// The capture has gone to My content, and cannot be sent again.
    bool IsSent() { return !User().Expect("Button_Send")->Get<Button>()->IsInteractableSelf(); }

    /// The pictures that the user sent under the name that the journeys give them.
    std::size_t Uploads() {
        return std::ranges::count(_server.Kept("pupil").uploads, "Øye", &Server::UserContentModel::Name);
    }

    /// Signs in afresh, so that the tiles show what the server holds.
    void SignInAgain() {
        Restart();
        SignIn();
        _user = "pupil";
    }

    void SendCapture() {
        User().Click("Button_Send");
        User().Click("InputField");
        User().Type("Øye");
        User().Click("Ok_Button");
    }

    /// My content, with a picture that the user sent.
    void MyContent() {
        if (IsStarted() && User().IsVisible("Top/Button_Close")) User().Click("Top/Button_Close");
        const auto show = [this] {
            Home();
            User().Click(RecentTab());
            User().Click(MyContentTab());
            User().Settle();
        };
        show();
        if (IsShown("Øye")) return;
        Capture();
        SendCapture();
        User().Click("btn_OK");
        User().Click("Buttons/Button_Close");
        User().Click("Panel_TopLeft/Button_Close");
        show();
    }

    /// Closes whatever says that something went wrong, and tells whether there was any.
    bool Dismiss() {
        const Operation& operation = GetParam();
        const std::string& problem = operation.problem;
        bool isTold = User().IsVisible("RetryButton") || (!problem.empty() && User().IsVisible(problem));
        // One message may say that it worked.
        std::size_t closed = 0;
        const std::size_t saidDone = !operation.saysDone.empty() && User().IsVisible(Text(operation.saysDone)) ? 1 : 0;
        for (const char* ok :
             {"Panel/btn_OK", "X_TextBox/btn_OK", "PopupOverlayMobile/X_CanvasPanel/Panel/Buttons/RightButton"}) {
            for (std::size_t shown; (shown = User().FindAll(ok).size()) > 0; ++closed) {
                User().Click(ok);
                // The phone's message box takes a moment to go.
                User().WaitUntil([&] { return User().FindAll(ok).size() < shown; }, "the message to close");
            }
        }
        _log.TakeExceptions();
        return isTold || closed > saidDone;
    }

    /// The busy overlay, or the feedback's own, which holds the user until it goes.
    bool IsHeld() {
        return User().IsVisible("Panel/Waiting") || User().IsVisible("Panel/X_LoadingBar") ||
               User().IsVisible("Panel/ProgressPanel") || User().IsVisible("Sending_Panel/Waiting");
    }

    bool IsOverlayShown() {
        const std::string& busy = GetParam().busy;
        return IsHeld() || (!busy.empty() && User().IsVisible(busy));
    }

    /// A way out of a wait: the busy overlay's Cancel, a download's or the feedback's.
    std::optional<std::string> CancelButton() {
        for (const char* cancel : {"Panel/btn_Cancel", "CancelProgressButton", "Sending_Panel/CancelButton"}) {
            if (User().IsVisible(cancel)) return cancel;
        }
        return std::nullopt;
    }
    bool HasCancel() { return CancelButton().has_value(); }
    void Cancel() { User().Click(*CancelButton()); }

    /// Anything on the screen that a click would use.
    static bool HasControl() {
        for (const Ref<Scene>& scene : Service<World>().Scenes()) {
            for (const auto& button : scene->Top().FindAllInChildren<Button>()) {
                if (button->IsUsable()) return true;
            }
        }
        return false;
    }

    static bool IsIn(const std::string& scene) { return static_cast<bool>(Service<World>().FindScene(scene)); }

    /// Starts an activity of an asset from its tile, as the home screen's choice of activities offers it: by the tile's
    /// own button on the PC, by its menu on the phone.
    void StartActivity(const std::string& title, std::string_view action, const std::string& choice) {
        if (IsPhone()) {
            Tap(title, "Actions/Button_More");
            User().Click(Text(std::string(action.substr(action.rfind('_') + 1))));
        } else {
            Tap(title, action);
        }
        // Some ask for the model's details first, and offer the choice only once they have come, if they do.
        for (int frame = 0; frame < 120 && !User().IsVisible(Text(choice)); ++frame) User().RunFrames();
        if (User().IsVisible(Text(choice))) User().Click(Text(choice));
    }

    /// Home, with the asset found, and none of its activities running.
    void FoundAsset(const std::string& title) {
        Home();
        Search(title);
    }

    /// The layers of the Earth in the multilayer module.
    void Layers() {
        if (IsStarted() && IsIn("Module_Plexa") && User().IsVisible("Panel_Application/Button_Screenshot")) return;
        FoundAsset("Layers of the Earth");
        User().Click("Layers of the Earth/Thumbnail");
        User().WaitUntil([] { return IsIn("Module_Plexa"); }, "the multilayer module");
        User().Expect("Panel_Application/Button_Screenshot");
        User().Settle();
    }

    /// The sky view's panel of places, showing where the desktop is.
    void SkyPlaces() {
        if (!IsStarted() || !IsIn("Module_Astronomy")) {
            Home();
            OpenAsset("Astronomy");
            User().Expect("TopBar/Button_Close");
        }
        if (!User().IsVisible("Panel_Map/Body/Found/Address")) User().Click("TopBar/Button_Place");
        User().WaitUntil([&] { return User().TextOf("Panel_Map/Body/Found/Address") != ""; }, "an address");
        User().Settle();
        if (!User().IsVisible("Panel_Map/Body/Place/SearchBar")) {
            User().Click("Panel_Map/Body/Place/From");
            User().Click(Text("An address"));
        }
        User().Settle();
    }

    void SearchAddress(const std::string& address) {
        User().Click("Panel_Map/Body/Place/SearchBar/Field");
        User().Press("Ctrl+A");
        User().Type(address);
        User().Click("Panel_Map/Body/Place/SearchBar/Button_Search");
    }

    /// The sky view looks for the answers of its requests once a second.
    bool IsMapShown() {
        User().WaitUntil([&] { return !User().IsVisible("Panel_Map/Body/Map/Loading"); }, "the map");
        return !User().IsVisible("Panel_Map/Body/Found/Problem");
    }

    /// The spot game's menu, once all its models have come.
    bool IsSpotGameShown() { return IsIn("Module_Hopscotch") && User().IsVisible("Panel_Menu/Card"); }

    /// The solar system's description of the Earth, with text-to-speech on.
    void SolarDescription() {
        if (IsStarted() && IsIn("Module_Solar System") && User().IsVisible("SolarScreen/Description/Text")) return;
        Home();
        TurnOnSpeech();
        OpenAsset("Solar System");
        User().WaitUntil(
            [] {
                return SolarSystem::SolarSystemView::Instance() && SolarSystem::SolarSystemView::Instance()->IsBuilt();
            },
            "the solar system");
        User().Press("Shift+D");
        User().Expect("SolarScreen/Description/Text");
        User().Wait(1);
        User().Settle();
    }

    /// Points at the first link of the description, and waits for it to be read.
    void HoverLink() { HoverFirstLink("SolarScreen/Description/Text"); }

    bool IsSpeaking() {
        return User().IsVisible("SolarScreen/Speech/Button_Stop") && !User().IsVisible("SolarScreen/Speech/Loading");
    }

    /// Every file of the cache is one that the server sent whole.
    void ExpectNoPartialFile() {
        std::map<std::string, Path> wholeFiles;
        std::set<std::string> copies;
        for (const Path& sample : fs::directory_iterator(InstallFolder() / "samples")) {
            if (!exists(sample / "asset.yaml")) continue;
            const Value asset = LoadYaml(sample / "asset.yaml");
            // One that shows another asset's model is served a copy made from it, which no sample file matches.
            if (!asset.Find("file")) {
                copies.insert(asset["id"].AsText());
                continue;
            }
            wholeFiles[asset["id"].AsText()] = sample / asset["file"].AsText();
        }
        const Path assets = CachedAssetsFolder();
        for (const auto& entry : fs::recursive_directory_iterator(assets.parent_path())) {
            if (!entry.is_regular_file()) continue;
            const std::string name = entry.path().filename();
            EXPECT_FALSE(name.starts_with(".partial")) << entry.path();
            if (entry.path().parent_path() != assets || copies.contains(name.substr(0, name.find('_')))) continue;
            const auto whole = wholeFiles.find(name.substr(0, name.find('_')));
            ASSERT_NE(whole, wholeFiles.end()) << entry.path();
            EXPECT_TRUE(ReadFile(entry.path()) == ReadFile(whole->second)) << entry.path();
        }
    }

    std::string _user;
    std::size_t _rows = 0;

    /// The operations, each as the user starts it on the PC, and again on the phone where it has them.
    static std::vector<Operation> Table() {
        std::vector<Operation> operations = PcTable();
        // What the phone has no screen for: the teacher's content, descriptions, feedback and the multilayer picture.
        // Nor does it read aloud what a pointer rests on, as the solar system's links are read.
        const std::set<std::string> pcOnly = {
            "GetTeacherContent", "GetDescription",       "GetLanguageChangedDescription",
            "SendFeedback",      "MultilayerScreenshot", "SolarDescriptionSpeech",
            "LessonNarration",   "LessonDescription"};
        for (std::size_t row = 0, rows = operations.size(); row < rows; ++row) {
            if (pcOnly.contains(operations[row].name)) continue;
            Operation onPhone = operations[row];
            onPhone.name += "OnPhone";
            onPhone.interface = Phone;
            operations.push_back(std::move(onPhone));
        }
        return operations;
    }

    static std::vector<Operation> PcTable() {
        const auto reachCell = [](Faults& test) {
            test.Home();
            test.ShowFavourites();
            test.User().Settle();
        };
        return {
            {.name = "GetAvailableResources",
             .route = ServerPaths::Resources,
             .timeout = 10,
             .canRefuse = true,
             .reach = [](Faults& test) { test.Stop(); },
             .act = [](Faults& test) { test.Start(); },
             .isDone = [](Faults& test) { return test.IsAtLogin(); }},
            {.name = "DownloadAvailableResources",
             .route = ServerPaths::TranslationTable,
             .reach = [](Faults& test) { test.Stop(); },
             .act = [](Faults& test) { test.Start(); },
             .isDone = [](Faults& test) { return test.IsAtLogin(); }},
            {.name = "GetAvailableLanguages",
             .route = ServerPaths::Languages,
             .canRefuse = true,
             .reach = [](Faults& test) { test.Stop(); },
             .act = [](Faults& test) { test.Start(); },
             .isDone = [](Faults& test) { return test.IsAtLogin() && test.HasLanguages(); }},
            {.name = "GetLogin",
             .route = ServerPaths::Login,
             .canRefuse = true,
             .reach = [](Faults& test) { test.Restart(); },
             .act = [](Faults& test) { test.SubmitLogin("pupil", "pupil"); },
             .isDone = [](Faults& test) { return test.IsHome(); }},
            {.name = "FeideResp",
             .route = ServerPaths::FeideLogin,
             .canRefuse = true,
             .reach = [](Faults& test) { test.Restart(); },
             .act =
                 [](Faults& test) {
                     test.User().Click("Button_Feide");
                     test.SignInInTheBrowser();
                     test.User().Send({FocusChanged{false}, FocusChanged{true}});
                 },
             .isDone = [](Faults& test) { return test.IsHome(); }},
            {.name = "GetContent",
             .route = ServerPaths::Catalogue,
             .canRefuse = true,
             .reach = [](Faults& test) { test.Restart(); },
             .act = [](Faults& test) { test.SubmitLogin("pupil", "pupil"); },
             .isDone = [](Faults& test) { return test.IsHome(); }},
            // The home screen does without the link of the user menu, which the table does not open to look.
            {.name = "GetMetaData",
             .route = ServerPaths::Metadata,
             .reach = [](Faults& test) { test.Restart(); },
             .act = [](Faults& test) { test.SubmitLogin("pupil", "pupil"); },
             .isDone =
                 [](Faults& test) { return test.IsHome() && test.App().Get<Models::MetaDataModel>().Link.has_value(); },
             .isTold = false},
            {.name = "GetTermText",
             .route = ServerPaths::TermText,
             .canRefuse = true,
             .reach = [](Faults& test) { test.Restart(); },
             .act = [](Faults& test) { test.User().Click("Button_PrivacyAndTerms"); },
             .isDone =
                 [](Faults& test) { return VRK::Contains(test.User().Tree(), "Varnek is for learning at school."); }},
            {.name = "GetSearch",
             .route = ServerPaths::Search,
             .reach = [](Faults& test) { test.Home(); },
             .act = [](Faults& test) { test.SubmitSearch("DNA"); },
             .isDone = [](Faults& test) { return test.Titles() == std::vector<std::string>{"DNA"}; }},
            // A favourite whose reply was cut shows as the server holds it. Each starts from what the server holds.
            {.name = "AddToFavourites",
             .route = ServerPaths::AddFavourite,
             .canRefuse = true,
             .reach =
                 [](Faults& test) {
                     test.SignInAgain();
                     test.Search("DNA");
                     if (test.IsOn("DNA", Favourite)) test.Tap("DNA", Favourite);
                     test.User().Settle();
                 },
             .act = [](Faults& test) { test.Tap("DNA", Favourite); },
             .isDone = [](Faults& test) { return test.IsOn("DNA", Favourite); },
             .isChange = true},
            {.name = "RemoveFromFavourites",
             .route = ServerPaths::RemoveFavourite,
             .canRefuse = true,
             .reach =
                 [](Faults& test) {
                     test.SignInAgain();
                     test.Search(Cell);
                     if (!test.IsOn(Cell, Favourite)) test.Tap(Cell, Favourite);
                     test.User().Settle();
                     test.ShowFavourites();
                     test.User().Settle();
                 },
             .act = [](Faults& test) { test.Tap(Cell, Favourite); },
             .isDone = [](Faults& test) { return !test.IsShown(Cell) || !test.IsOn(Cell, Favourite); },
             .isChange = true},
            {.name = "GetAssetDetails",
             .route = ServerPaths::AssetDetails,
             .reach = reachCell,
             .act = [](Faults& test) { test.Tap(Cell, Download); },
             .isDone = [](Faults& test) { return test.IsOn(Cell, Download) && test.IsCellCached(); }},
            // Only the viewer can tell a damaged file from a whole one.
            {.name = "DownloadAsset",
             .route = ServerPaths::AssetFiles + std::to_string(CellId) + "-",
             .reach = reachCell,
             .act = [](Faults& test) { test.User().Click(Cell + "/Thumbnail"); },
             .isDone = [](Faults& test) { return test.IsInViewer(); }},
            {.name = "GetUserContent",
             .route = ServerPaths::UserContent,
             .reach =
                 [](Faults& test) {
                     test.Home();
                     test.User().Click(test.RecentTab());
                 },
             .act = [](Faults& test) { test.User().Click(test.MyContentTab()); }},
            // A refusal is taken for an empty list.
            {.name = "GetTeacherContent",
             .route = ServerPaths::TeacherContent,
             .reach =
                 [](Faults& test) {
                     test.Home();
                     test.User().Click("RecentTab");
                 },
             .act =
                 [](Faults& test) {
                     test.User().Click("RightMenuToggle");
                     test.User().Click("MyTeacher");
                 }},
            {.name = "GetAllNotes",
             .route = ServerPaths::Notes,
             .canRefuse = true,
             .reach =
                 [](Faults& test) {
                     test.Viewer();
                     if (test.User().IsVisible("StudentNotesView")) {
                         test.User().Click("StudentNotesView/Panel/Top/Button_Close");
                     }
                 },
             .act = [](Faults& test) { test.User().Click(test.NotesButton()); },
             .isDone = [](Faults& test) { return test.User().IsVisible("NotesPanel/Empty"); }},
            // The recent list is the server's, and it says nothing when it cannot be changed. The flower is viewed
            // first, so that only a view of DNA that the server took puts DNA first.
            {.name = "AddRecentAsset",
             .route = ServerPaths::AddRecent,
             .canRefuse = true,
             .reach =
                 [](Faults& test) {
                     test.Home();
                     test.OpenAsset("Flower");
                     test.LeaveAsset();
                     test.Search("DNA");
                 },
             // The model is loaded while the request waits, and holds the user only as long as that takes.
             .act =
                 [](Faults& test) {
                     test.User().Click("DNA/Thumbnail");
                     test.User().WaitUntil([&] { return test.IsInViewer() && !test.IsHeld(); }, "the viewer");
                 },
             .isDone =
                 [](Faults& test) {
                     test.LeaveAsset();
                     test.User().Click(test.RecentTab());
                     test.User().Settle();
                     const auto titles = test.Titles();
                     return !titles.empty() && titles.front() == "DNA";
                 },
             .isTold = false,
             .isChange = true},
            {.name = "GetClassificationDetails",
             .route = ServerPaths::Classification,
             .canRefuse = true,
             .reach =
                 [](Faults& test) {
                     test.Restart();
                     test.SignIn();
                     // The activity itself is not the application's.
                     Service<World>().DefineScene("Module_Classification", [](Scene&) {});
                     test.Browse({"The human body", "Activities", "Classifications"});
                 },
             .act = [](Faults& test) { test.User().Click(Text("Living or not")); },
             .isDone = [](Faults&) { return static_cast<bool>(Service<World>().FindScene("Module_Classification")); }},
            // A new note is made on the server when it is first saved. What could not be saved stays to be typed on.
            {.name = "AddNote",
             .route = ServerPaths::AddNote,
             .canRefuse = true,
             .reach = [](Faults& test) { test.Editor(); },
             .act =
                 [](Faults& test) {
                     test.User().Type("The lens bends light");
                     test.User().Click("X_Button_Apply");
                 },
             .isDone = [](Faults& test) { return test.IsSaved(); },
             .isChange = true},
            {.name = "UpdateNote",
             .route = ServerPaths::UpdateNote,
             .canRefuse = true,
             .mayBeEmpty = true,
             .reach =
                 [](Faults& test) {
                     test.NotesList(1);
                     test.User().Click(test.User().FindAll("TimeStamp").front());
                     test.User().Click("X_EditorPanel/Top/Button_Edit");
                 },
             // A text that the server does not have yet, so that only a change that was carried out shows as saved.
             .act =
                 [](Faults& test) {
                     test.User().Press("End");
                     test.User().Type("!");
                     test.User().Click("X_Button_Apply");
                 },
             .isDone = [](Faults& test) { return test.IsSaved(); },
             .isChange = true},
            {.name = "DeleteNote",
             .route = ServerPaths::DeleteNote,
             .canRefuse = true,
             .mayBeEmpty = true,
             .reach = [](Faults& test) { test.NotesList(1); },
             .act = [](Faults& test) { test.User().Click("DeleteButton"); },
             .isDone = [](Faults& test) { return test.Rows() < test._rows; },
             .isChange = true},
            // A tile without its picture says nothing.
            {.name = "DownloadThumbnail",
             .route = ServerPaths::Thumbnails + "104-",
             .reach = [](Faults& test) { test.Restart(); },
             .act =
                 [](Faults& test) {
                     test.SubmitLogin("pupil", "pupil");
                     // The phone opens on the grades, and fetches the pictures of the favourites once they are shown.
                     if (test.IsPhone()) {
                         test.User().Expect("TopMenu");
                         test.ShowFavourites();
                     }
                 },
             // The favourites are on show; tapping their tab again would ask for the picture again.
             .isDone = [](Faults& test) { return test.HasPicture("Flower"); },
             .isTold = false},
            // A description that cannot be fetched is not opened, and the user is told. Whatever text comes is the
            // description.
            {.name = "GetDescription",
             .route = ServerPaths::Descriptions,
             .readsReply = false,
             .reach =
                 [](Faults& test) {
                     if (test.IsStarted() && test.User().IsVisible("PopupDescriptionPC")) {
                         test.User().Click("Buttons/Close");
                     }
                     test.Home("teacher");
                     test.Search("eye");
                 },
             .act =
                 [](Faults& test) {
                     test.User().Click("Human eye/Actions/Button_More");
                     test.User().Click("Button_Description");
                 },
             .isDone = [](Faults& test) { return test.User().IsVisible("PopupDescriptionPC"); },
             .saysItWaits = true},
            // A line that stays silent for a minute ends an upload, however long it may take.
            {.name = "SaveUserContent",
             .route = ServerPaths::SaveUserContent,
             .canRefuse = true,
             .reach = [](Faults& test) { test.Capture(); },
             .act = [](Faults& test) { test.SendCapture(); },
             .isDone = [](Faults& test) { return test.IsSent(); },
             .isChange = true,
             .saysDone = "Saved in My content.",
             .copies = [](Faults& test) { return test.Uploads(); }},
            // The viewer says why in place of the picture. Like an upload, it gives up after a minute of silence.
            {.name = "GetUserContentFile",
             .route = ServerPaths::UserContentFiles,
             .reach = [](Faults& test) { test.MyContent(); },
             .act = [](Faults& test) { test.User().Click("Øye/Thumbnail"); },
             .isDone = [](Faults& test) { return test.User().IsVisible("Body/Picture"); },
             .isTold = false},
            {.name = "DeleteUserContent",
             .route = ServerPaths::DeleteUserContent,
             .canRefuse = true,
             .mayBeEmpty = true,
             .reach = [](Faults& test) { test.MyContent(); },
             .act = [](Faults& test) { test.Tap("Øye", "Actions/Button_Delete"); },
             .isDone = [](Faults& test) { return !test.IsShown("Øye"); },
             .isChange = true},
            // The window keeps the text that it had.
            {.name = "GetLanguageChangedDescription",
             .route = ServerPaths::Descriptions,
             .readsReply = false,
             .reach = [](Faults& test) { test.Description(); },
             .act = [](Faults& test) { test.ChooseLanguageInTheMenu("Norsk nynorsk"); },
             .isDone = [](Faults& test) { return test.DescriptionText().starts_with("Følg lyset frå"); },
             .isTold = false},
            // A lesson's step does without what does not come, and says nothing.
            {.name = "LessonNarration",
             .route = ServerPaths::Narrations,
             .reach =
                 [](Faults& test) {
                     test.Home();
                     test.TapAsset(SampleAssets::Eye);
                 },
             .act = [](Faults& test) { test.User().Click("Lesson_Button"); },
             .isDone =
                 [](Faults& test) {
                     return test.User().IsVisible("Label_Text") &&
                            test.FindInScenes<Views::ContentHomeView>().audioSource->Clip() != nullptr;
                 },
             .isTold = false},
            {.name = "LessonDescription",
             .route = ServerPaths::Descriptions,
             .readsReply = false,
             .reach =
                 [](Faults& test) {
                     test.Home();
                     test.TapAsset(SampleAssets::Eye);
                 },
             .act = [](Faults& test) { test.User().Click("Lesson_Button"); },
             .isDone = [](Faults& test) { return test.User().TextOf("Description_Text") != ""; },
             .isTold = false},
            {.name = "SendFeedback",
             .route = ServerPaths::Feedback,
             .canRefuse = true,
             .reach =
                 [](Faults& test) {
                     if (test.IsStarted() && test.User().IsVisible("Main_Panel/Message")) return;
                     if (test.IsStarted() && test.User().IsVisible("Sent_Panel")) {
                         test.User().Click("Sent_Panel/OkButton");
                     }
                     test.Home("teacher");
                     test.Search("Human eye");
                     test.User().Click("Human eye/Actions/Button_More");
                     test.User().Click("Button_Feedback");
                     test.User().Click("Main_Panel/Message");
                     test.User().Type("Good");
                 },
             .act = [](Faults& test) { test.User().Click("SendButton"); },
             .isDone = [](Faults& test) { return test.User().IsVisible("Sent_Panel"); },
             .copies =
                 [](Faults& test) {
                     return std::ranges::count(test._server.Kept("teacher").feedback, "Good",
                                               &Server::FeedbackAsset::Feedback);
                 }},
            // What the modules ask of the application: the details and files of their models, speech, uploads and the
            // sky's map and places.
            {.name = "QuizModelDetails",
             .route = ServerPaths::AssetDetails,
             .reach = [](Faults& test) { test.FoundAsset("A tooth"); },
             .act = [](Faults& test) { test.StartActivity("A tooth", "Actions/Button_Quiz", "One try each"); },
             .isDone = [](Faults&) { return IsIn("Module_Quiz"); }},
            {.name = "QuizModelFile",
             .route = ServerPaths::AssetFiles + "121-",
             .reach = [](Faults& test) { test.FoundAsset("A tooth"); },
             .act = [](Faults& test) { test.StartActivity("A tooth", "Actions/Button_Quiz", "One try each"); },
             .isDone = [](Faults&) { return IsIn("Module_Quiz"); }},
            {.name = "PuzzleModelDetails",
             .route = ServerPaths::AssetDetails,
             .reach = [](Faults& test) { test.FoundAsset("Flower"); },
             .act = [](Faults& test) { test.StartActivity("Flower", "Actions/Button_Puzzle", "Build a flower"); },
             .isDone = [](Faults&) { return IsIn("Module_Puzzle"); }},
            {.name = "PuzzleModelFile",
             .route = ServerPaths::AssetFiles + "104-",
             .reach = [](Faults& test) { test.FoundAsset("Flower"); },
             .act = [](Faults& test) { test.StartActivity("Flower", "Actions/Button_Puzzle", "Build a flower"); },
             .isDone = [](Faults&) { return IsIn("Module_Puzzle"); }},
            {.name = "MultilayerFile",
             .route = ServerPaths::AssetFiles + "131-",
             .reach = [](Faults& test) { test.FoundAsset("Layers of the Earth"); },
             .act = [](Faults& test) { test.User().Click("Layers of the Earth/Thumbnail"); },
             .isDone = [](Faults&) { return IsIn("Module_Plexa"); }},
            // The eye is the first of its models.
            {.name = "ClassificationModelFile",
             .route = ServerPaths::AssetFiles + "101-",
             .reach =
                 [](Faults& test) {
                     test.Home();
                     test.Browse({"The human body", "Activities", "Classifications"});
                 },
             .act = [](Faults& test) { test.User().Click(Text("Living or not")); },
             .isDone = [](Faults&) { return IsIn("Module_Classification"); },
             .fetchesAgain = true},
            // The spot game asks for the details and the files of its models itself, after its scene has opened: the
            // animal cell is the second of them.
            {.name = "SpotGameModelDetails",
             .route = ServerPaths::AssetDetails + "?" + ServerConstants::AssetIdDetailsQuery +
                      std::to_string(SampleAssets::Cell),
             .reach = [](Faults& test) { test.FoundAsset("Hopscotch"); },
             .act = [](Faults& test) { test.User().Click("Hopscotch/Thumbnail"); },
             .isDone = [](Faults& test) { return test.IsSpotGameShown(); }},
            {.name = "SpotGameModelFile",
             .route = ServerPaths::AssetFiles + std::to_string(SampleAssets::Cell) + "-",
             .reach = [](Faults& test) { test.FoundAsset("Hopscotch"); },
             .act = [](Faults& test) { test.User().Click("Hopscotch/Thumbnail"); },
             .isDone = [](Faults& test) { return test.IsSpotGameShown(); }},
            // A module asset's own file, as the periodic table, the solar system and the sky are started.
            {.name = "PeriodicTableFile",
             .route = ServerPaths::AssetFiles + "171-",
             .reach = [](Faults& test) { test.FoundAsset("Periodic Table"); },
             .act = [](Faults& test) { test.User().Click("Periodic Table/Thumbnail"); },
             .isDone = [](Faults& test) { return test.User().IsVisible("PeriodicScreen/Button_Close"); }},
            // Spoken links say nothing when they cannot be read, as every spoken control does.
            {.name = "SolarDescriptionSpeech",
             .route = ServerPaths::Synthesize,
             .reach = [](Faults& test) { test.SolarDescription(); },
             .act = [](Faults& test) { test.HoverLink(); },
             .isDone = [](Faults& test) { return test.IsSpeaking(); },
             .isTold = false,
             .busy = "SolarScreen/Speech/Loading"},
            {.name = "MultilayerScreenshot",
             .route = ServerPaths::SaveUserContent,
             .canRefuse = true,
             .reach =
                 [](Faults& test) {
                     if (test.IsStarted() && test.User().IsVisible("Button_Send")) {
                         test.User().Click("Buttons/Button_Close");
                     }
                     test.Layers();
                     test.User().Click("Panel_Application/Button_Screenshot");
                 },
             .act = [](Faults& test) { test.SendCapture(); },
             .isDone = [](Faults& test) { return test.IsSent(); },
             .isChange = true,
             .saysDone = "Saved in My content.",
             .copies = [](Faults& test) { return test.Uploads(); }},
            {.name = "SkyMap",
             .route = ServerPaths::StaticMap,
             .timeout = 10,
             .reach = [](Faults& test) { test.SkyPlaces(); },
             .act = [](Faults& test) { test.SearchAddress("Tromso"); },
             .isDone = [](Faults& test) { return test.IsMapShown(); },
             .problem = "Panel_Map/Body/Found/Problem",
             .busy = "Panel_Map/Body/Map/Loading"},
            {.name = "SkyGeocoding",
             .route = ServerPaths::Geocode,
             .timeout = 10,
             .reach = [](Faults& test) { test.SkyPlaces(); },
             .act = [](Faults& test) { test.SearchAddress("Tromso"); },
             .isDone =
                 [](Faults& test) {
                     return test.User().TextOf("Panel_Map/Body/Found/Address") == "Storgata, 9008 Tromsø, Norway";
                 },
             .problem = "Panel_Map/Body/Found/Problem",
             .busy = "Panel_Map/Body/Map/Loading"},
        };
    }
};

/// A stall whose wait the user leaves, after which the reply comes.
constexpr char LeftStall[] = "a stall that the user leaves";

/// Each kind of fault by its name.
std::vector<std::pair<std::string, Fault>> FaultsFor(const Operation& operation) {
    std::vector<std::pair<std::string, Fault>> faults = {
        {"an error page", Fault::Fail(500)}, {"a dropped connection", Fault::Drop()}, {"a stall", Fault::Stall()}};
    if (operation.readsReply) faults.emplace_back("garbage", Fault::Garbage());
    if (operation.readsReply && !operation.mayBeEmpty) faults.emplace_back("an empty body", Fault::Answer(""));
    if (operation.canRefuse) faults.emplace_back("a refusal", Fault::Answer(R"({"Success": false})"));
    faults.emplace_back(LeftStall, Fault::Stall());
    return faults;
}

TEST_P(Faults, NeitherHangNorPassForSuccessAndLeaveTheActionWorking) {
    const Operation& operation = GetParam();
    for (const auto& [kind, fault] : FaultsFor(operation)) {
        SCOPED_TRACE(kind);
        operation.reach(*this);
        _server.SetFault(operation.route, fault);
        const std::size_t sent = _server.Requests(operation.route).size();
        operation.act(*this);
        User().WaitUntil([&] { return _server.Requests(operation.route).size() > sent; }, "the request");
        if (fault.kind == Fault::Kind::Stall) {
            // No wait holds the user for more than a second without a way out, and a screen that holds nobody is in use
            // again once it has settled.
            User().Pass(1);
            User().RunFrames();
            bool isHeld = IsHeld();
            if (!isHeld) {
                User().Pass(2);
                User().RunFrames();
                isHeld = IsHeld();
            }
            EXPECT_TRUE(isHeld ? HasCancel() : HasControl()) << User().Tree();
            if (operation.saysItWaits) EXPECT_TRUE(isHeld) << User().Tree();
            if (kind == LeftStall) {
                // A reply that comes after the Cancel changes nothing: no screen, no message.
                if (isHeld && HasCancel()) Cancel();
                User().Settle();
                const std::string left = User().Tree();
                _server.ClearFaults();
                User().Settle();
                User().Wait(1.5);
                User().Settle();
                // Where nothing held the user, the reply is what the other kinds try.
                if (!isHeld) {
                    Dismiss();
                    continue;
                }
                EXPECT_FALSE(IsOverlayShown());
                EXPECT_EQ(User().Tree(), left);
                EXPECT_FALSE(Dismiss());
                if (operation.isDone) EXPECT_FALSE(operation.isDone(*this));
                ExpectNoPartialFile();
                continue;
            }
            User().Pass(operation.timeout - (isHeld ? 0 : 2));
        }
        User().Settle();
        User().Wait(1.5);
        User().Settle();
        _server.ClearFaults();
        const bool isTold = Dismiss();
        const bool isRepaired = operation.fetchesAgain && kind == "garbage";
        const bool isActed = operation.isChange && fault.kind == Fault::Kind::Drop;
        if (operation.isTold && !isRepaired) EXPECT_EQ(isTold, !isActed);
        EXPECT_FALSE(IsOverlayShown());
        if (operation.isDone) EXPECT_EQ(operation.isDone(*this), isRepaired || isActed);
        ExpectNoPartialFile();
    }

    if (User().IsVisible("RetryButton")) {
        User().Click("RetryButton");
    } else {
        operation.reach(*this);
        operation.act(*this);
    }
    User().Settle();
    User().Wait(1.5);
    User().Settle();
    if (operation.isDone) {
        EXPECT_TRUE(operation.isDone(*this));
    } else {
        EXPECT_FALSE(Dismiss());
    }
    ExpectNoPartialFile();
}

// As from a server that was started again, and knows the token no more.
TEST_P(Faults, AnEndedSignInIsToldInOneMessageThatLeavesNothingOverTheLoginScreen) {
    const Operation& operation = GetParam();
    const std::string ended = "Your sign-in has ended. Please sign in again to go on where you were.";
    operation.reach(*this);
    _server.SetFault(operation.route, Fault::Fail(401));
    const std::size_t sent = _server.Requests(operation.route).size();
    operation.act(*this);
    User().WaitUntil([&] { return _server.Requests(operation.route).size() > sent; }, "the request");
    User().Settle();
    User().Wait(1.5);
    User().Settle();
    _server.ClearFaults();
    _log.TakeExceptions();
    if (_server.Requests(operation.route).back().Header(ServerConstants::AuthorizationToken).empty()) {
        Stop();
        _log.TakeExceptions();
        GTEST_SKIP() << "No sign-in is asked for";
    }

    EXPECT_THAT(User().FindAll("btn_OK"), testing::SizeIs(1));
    User().Expect(Text(ended));
    User().Click("btn_OK");
    User().Settle();
    EXPECT_FALSE(User().IsVisible("btn_OK"));
}

INSTANTIATE_TEST_SUITE_P(, Faults, testing::ValuesIn(Faults::Table()),
                         [](const testing::TestParamInfo<Operation>& info) { return info.param.name; });

/// The operations that make something which the server could keep twice.
class LostReplies : public Faults {
public:
    static std::vector<Operation> Table() {
        std::vector<Operation> operations = Faults::Table();
        std::erase_if(operations, [](const Operation& operation) { return !operation.copies; });
        return operations;
    }
};

// The server carries out a request whose reply it cuts, and a stalled one once it is let go, after the user was told
// that it failed: either way, what the user does next keeps it once.
TEST_P(LostReplies, AreKeptOnceWhateverTheUserDoesNext) {
    const Operation& operation = GetParam();
    std::size_t made = 0;
    for (const auto& [kind, fault] : {std::pair{"a dropped connection", Fault::Drop()}, {"a stall", Fault::Stall()}}) {
        SCOPED_TRACE(kind);
        operation.reach(*this);
        _server.SetFault(operation.route, fault);
        const std::size_t sent = _server.Requests(operation.route).size();
        operation.act(*this);
        User().WaitUntil([&] { return _server.Requests(operation.route).size() > sent; }, "the request");
        if (fault.kind == Fault::Kind::Stall) User().Pass(operation.timeout + 1);
        User().Settle();
        _server.ClearFaults();
        EXPECT_EQ(operation.copies(*this), ++made);
        if (Dismiss()) {
            operation.act(*this);
            User().Settle();
            User().Wait(1.5);
            User().Settle();
        }
        EXPECT_FALSE(Dismiss());
        EXPECT_TRUE(operation.isDone(*this));
        EXPECT_EQ(operation.copies(*this), made);
    }
}

INSTANTIATE_TEST_SUITE_P(, LostReplies, testing::ValuesIn(LostReplies::Table()),
                         [](const testing::TestParamInfo<Operation>& info) { return info.param.name; });

} // namespace
} // namespace VRK::Testing
