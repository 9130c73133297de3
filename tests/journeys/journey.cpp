/*
 * Carries out the steps that journeys share: running the application against a local server,
 * signing in, searching, browsing, changing settings and looking at what came of it. Start and
 * Stop bound a run, and the server, the data folder and the keyring outlast it, so a second Start
 * acts as a restart of the same installation. Steps on the screen go through User() and need a
 * run, while StorePreference and StoreFontSize end the run and leave it to the caller to start
 * again. _culture follows the language chosen through the methods here and decides the names by
 * which assets and phone tiles are looked up.
 */
#include "journeys/journey.h"

#include "content/catalogue/content_model.h"
#include "content/popups/notifier.h"
#include "core/constants/accessibility_constants.h"
#include "core/constants/preference_constants.h"
#include "platform/device/browser.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"
#include "platform/serial/json.h"
#include "platform/ui/controls/selectable.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/label.h"
#include "server/paths.h"

namespace VRK::Testing {

namespace {

/// The culture of a language as the language lists name it.
std::string CultureOf(const std::string& language) {
    static const std::map<std::string, std::string> cultures = {
        {"English", "en-US"}, {"Norsk bokmål", "nb-NO"}, {"Norsk nynorsk", "nn-NO"}};
    // A name outside the table throws std::out_of_range.
    return cultures.at(language);
}

} // namespace

// GoogleTest finds this overload through the namespace of Interface and uses it to write the
// parameter as a name.
void PrintTo(Interface interface, std::ostream* out) {
    *out << (interface == Phone ? "Phone" : "Pc");
}

// Nothing runs yet; this only settles the options that each Start will use. An interface other
// than Phone runs as a tablet.
JourneyBase::JourneyBase(Interface interface, const LocalServer::Options& server)
    : _server(server), _interface(interface) {
    _options.dataFolder = _dataFolder.GetPath();
    _options.device = IsPhone() ? DeviceClass::Phone : DeviceClass::Tablet;
}

void JourneyBase::TearDown() {
    // Must come before Stop, since it reads the screen of the run. A test that failed with no run
    // up has nothing to record.
    if (HasFailure() && _running) RecordFailure();
    Stop();
    // What the application logs is for those who run it, not a developer's markers of where a run has been.
    EXPECT_THAT(_log.Text(), testing::Not(testing::HasSubstr("@@@")));
}

void JourneyBase::Start() {
    // Ends a run that is still up, which also saves its keyring for the one that follows.
    Stop();
    _running.emplace(_server, _options,
                     [&](Runtime& runtime) { runtime.Provide<IKeyring, SimulatedKeyring>(_keyring); });
}

void JourneyBase::Stop() {
    if (!_running) return;
    // Taken over before the reset ends the run, so that the next Start can provide it with what
    // this run stored. The cast relies on Start having provided a SimulatedKeyring.
    _keyring = static_cast<SimulatedKeyring&>(Service<IKeyring>());
    _running.reset();
}

// The user's name serves as the password too. It expects to succeed; a sign-in that should be
// refused goes through SubmitLogin.
void JourneyBase::SignIn(const std::string& user) {
    SubmitLogin(user, user);
    User().Expect("TopMenu");
    User().Settle();
}

void JourneyBase::SubmitLogin(const std::string& user, const std::string& password) {
    Drive::FillInLogin(User(), user, password);
    User().Click("btn_LoginButton");
}

void JourneyBase::TapAsset(int assetId) {
    // The name is that of the asset in _culture, which therefore has to agree with the language on
    // the screen.
    const std::string name = _server.AssetName(assetId, _culture);
    Search(name);
    User().Click(name + "/Thumbnail");
}

void JourneyBase::ExploreAsset(int assetId) {
    TapAsset(assetId);
    if (!IsPhone()) User().Click("Explore_Button");
}

void JourneyBase::OpenAsset(int assetId) {
    ExploreAsset(assetId);
    // Waits for the opened asset's own control. The overload that takes a title stops after the
    // tap on the tile and never clicks Explore_Button.
    User().Expect("btn_Reset");
}

void JourneyBase::StandInForActivities() {
    for (const std::string module : {"Quiz", "Puzzle", "Classification"}) {
        // The module is captured by value because the loop variable is gone when the scene is
        // loaded. The journey itself is captured by pointer and has to outlive the scene.
        Service<World>().DefineScene("Module_" + module, [this, module](Scene& scene) {
            _activity = scene;
            // A stand-in has no screen to show what it was started with, so it reads what the module would read.
            const Models::ClientAssetModel& selected = *App().Get<Models::ContentModel>().SelectedAsset();
            // An activity chosen among several wins. Without one, Quiz reads the quiz item and the
            // other two modules the puzzle item, so a quiz with item 12 is noted as "Quiz 12".
            const auto activity = selected.SelectedMultipleActivity();
            const int item = activity           ? activity->itemId
                             : module == "Quiz" ? selected.SelectedQuizItemId
                                                : selected.SelectedPuzzleItemId;
            _startedActivities.push_back(fmt::format("{} {}", module, item));
            App().Get<Services::Notifier>().HideOverlay();
        });
    }
}

std::vector<std::string> JourneyBase::StartedActivities() {
    User().WaitUntil([&] { return !_startedActivities.empty(); }, "an activity");
    User().Settle();
    _activity->Unload();
    User().Expect("TopMenu");
    return std::exchange(_startedActivities, {});
}

// Taken from the requests for speech that reached the server, in their order; a text spoken
// without such a request is not among them.
std::vector<std::string> JourneyBase::SpokenTexts() const {
    std::vector<std::string> said;
    for (const auto& request : _server.Requests(ServerPaths::Synthesize))
        said.push_back(Decode<std::string>(ParseJson(request.body)["input"]["text"]));
    return said;
}

void JourneyBase::Search(const std::string& words) {
    SubmitSearch(words);
    User().Settle();
}

void JourneyBase::SubmitSearch(const std::string& words) {
    Drive::SubmitSearch(User(), words);
}

void JourneyBase::OpenAsset(const std::string& title) {
    Search(title);
    User().Click(title + "/Thumbnail");
    User().Settle();
}

// On a phone the home tab has to be open or to have been left at the grades, because coming from
// another tab it returns to its former place. The grade is given by its English name, but the
// titles are clicked by the text on the screen.
void JourneyBase::Browse(const std::vector<std::string>& titles, const std::string& gradeName) {
    if (IsPhone()) {
        // The tiles are named in the chosen language.
        User().Click("HomeToggle");
        User().Click(_server.CategoryName(gradeName, _culture) + "/Thumbnail");
        User().Click(_server.CategoryName("Science", _culture) + "/Thumbnail");
    } else {
        User().Click("LeftMenuToggle");
        User().Click("GradeMenuItem | " + gradeName + "/Subjects/SubjectMenuItem | Science");
    }
    for (const std::string& title : titles) User().Click(Text(title));
    User().Settle();
}

void JourneyBase::HoverFirstLink(const std::string& text) {
    const Ref<SceneObject> shown = User().Expect(text);
    const Ref<Label> label = shown->Get<Label>();
    const Rect rect = shown->Get<RectTransform>()->ScreenRect();
    // From outside the text, so that the link is come to afresh.
    User().Send({MouseMoved{rect.Min() - Vector2(8)}});
    User().RunFrames(2);
    // Tries points 4 apart, row by row from the smallest y: a text from 100 to 118 is tried at
    // 100, 104, 108, 112 and 116. The pointer then rests on the first link met, long enough for
    // what appears with a delay.
    for (float y = rect.Min().y; y < rect.Max().y; y += 4) {
        for (float x = rect.Min().x; x < rect.Max().x; x += 4) {
            if (!label->LinkAt({x, y})) continue;
            User().Send({MouseMoved{{x, y}}});
            User().Wait(0.8);
            return;
        }
    }
    FAIL() << text << " has no link";
}

void JourneyBase::Stroke(Vector2 from, Vector2 to) {
    if (!IsPhone()) return User().Drag(from, to);
    const float height = static_cast<float>(Service<Screen>().Size().y);
    const auto finger = [&](TouchPhase phase, Vector2 point) {
        // Points come with y counted from the bottom, touches with y from the top: on a screen 800
        // high, 100 becomes 700.
        User().Send({FingerChanged{0, phase, {point.x, height - point.y}}});
    };
    finger(TouchPhase::Began, from);
    // Ten even moves, the last exactly at the end point. Without the cast, step / 10 would be a
    // division of integers and stay 0 until the last step.
    for (int step = 1; step <= 10; ++step) finger(TouchPhase::Moved, Lerp(from, to, static_cast<float>(step) / 10));
    finger(TouchPhase::Ended, to);
}

void JourneyBase::TabTo(const Drive::Target& control) {
    // The control that takes the focus for it: itself, or the one it is drawn on, as a text is on its button.
    const Ref<Selectable> target = User().Expect(control)->FindInParents<Selectable>();
    ASSERT_TRUE(target) << "it takes no focus";
    const auto isFocused = [&] { return FocusedControl() == target; };
    for (int press = 0; press < 30 && !isFocused(); ++press) User().Press("Tab");
    ASSERT_TRUE(isFocused()) << "Tab does not reach it";
}

Ref<Selectable> JourneyBase::FocusedControl() {
    const Ref<SceneObject> selected = Service<EventSystem>().Selected();
    return selected ? selected->Find<Selectable>() : nullptr;
}

bool JourneyBase::IsOnScreen(const Selectable& control) {
    const Vector2 screen(Service<Screen>().Size());
    // Overlapping is enough, so a control cut by the edge of the screen still counts.
    return control.GetRect().ScreenRect().Overlaps({0, 0, screen.x, screen.y});
}

void JourneyBase::ChooseLanguage(const std::string& name) {
    if (IsPhone() && !User().IsVisible("input_Login")) User().Click("Button_Varnek");
    User().Click("LanguageDropdown");
    User().Click(Text(name));
    if (IsPhone()) User().Click("RightButton");
    // Searches by asset and Browse on a phone depend on this. Clicking a language directly leaves
    // it at the old one.
    _culture = CultureOf(name);
}

void JourneyBase::ChangeLanguageAtHome(const std::string& name) {
    OpenUserMenu();
    User().Click(IsPhone() ? "LanguageButton" : "LanguageDropdown");
    User().Click(Text(name));
    if (IsPhone()) User().Click("RightButton");
    // A grid that is entered anew for the language closes the menu itself. The phone's menu is one of the tabs at the
    // bottom, and goes when another is chosen.
    User().Settle();
    // Looked at only after settling: were the menu still about to close by itself, the toggle
    // would open it again.
    if (User().IsVisible("SignOut")) User().Click(IsPhone() ? "HomeToggle" : "RightMenuToggle");
    User().ExpectGone("SignOut");
    User().Settle();
    _culture = CultureOf(name);
}

void JourneyBase::SignInInNynorskAtTheLargeFont() {
    Start();
    // The language is chosen on a running login screen and the font size is written with the
    // application stopped, hence the two starts.
    ChooseLanguage("Norsk nynorsk");
    StoreFontSize(AccessibilityConstants::FontSizeLarge200);
    Start();
    SignIn();
}

void JourneyBase::OpenUserMenu() {
    if (!User().IsVisible("SignOut")) User().Click("RightMenuToggle");
    User().Expect("SignOut");
}

void JourneyBase::ChooseInUserMenu(const std::string& dropdown, const std::string& entry) {
    OpenUserMenu();
    User().Click(dropdown);
    User().Click(Text(entry));
    User().Settle();
}

void JourneyBase::TurnOnSpeech() {
    // A phone gets the setting through its stored preferences, so the run is restarted and the
    // default user signed in, whoever was there before. On Pc the current run goes on.
    if (IsPhone()) {
        StorePreference(PreferencesKeyConstants::AccessibilityTextToAudio, Encode(1));
        Start();
        return SignIn();
    }
    OpenUserMenu();
    User().Click("TextToAudio");
    User().Click("RightMenuToggle");
    User().ExpectGone("SignOut");
}

void JourneyBase::SignOut() {
    OpenUserMenu();
    User().Click("SignOut");
    User().ExpectGone("TopMenu");
}

void JourneyBase::StorePreference(std::string_view key, Value value) {
    // The file is changed with no run up, and the new value is met at the next Start. Other keys
    // are kept, and a missing file counts as an empty map.
    Stop();
    const Path file = _options.dataFolder / "preferences.json";
    Value preferences = exists(file) ? ParseJson(ReadFile(file)) : Value::Map();
    preferences.Set(key, std::move(value));
    WriteFileAtomically(file, ToJson(preferences));
}

void JourneyBase::StoreFontSize(int step) {
    using namespace PreferencesKeyConstants;
    const Path file = _options.dataFolder / "preferences.json";
    Stop();
    const Value stored = exists(file) ? ParseJson(ReadFile(file)) : Value::Map();
    // Points into stored, a copy of its own that stays valid while StorePreference rewrites the
    // file. With 2 stored and a step of 3, the previous size becomes 2 and the current 3; with
    // nothing stored the previous is 1.
    const Value* current = stored.Find(AccessibilityCurrentFontSize);
    StorePreference(AccessibilityPreviousFontSize, current ? *current : Encode(1));
    StorePreference(AccessibilityCurrentFontSize, Encode(step));
}

Path JourneyBase::CachedAssetsFolder() const {
    return _options.dataFolder / "CacheData" / "Assets";
}

Path JourneyBase::CachedFile(int assetId) const {
    // The underscore keeps asset 1 from matching the files of asset 12.
    const std::string prefix = fmt::format("{}_", assetId);
    // Iterating over a missing folder would throw. No folder and no match both give an empty path.
    if (!std::filesystem::is_directory(CachedAssetsFolder())) return {};
    for (const auto& entry : std::filesystem::directory_iterator(CachedAssetsFolder())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && name.find('.') == std::string::npos) return entry.path();
    }
    return {};
}

const std::vector<std::string>& JourneyBase::BrowserPages() {
    // A browser of another kind makes the cast throw. The result is the browser's own list, so
    // pages opened later show up in it.
    return dynamic_cast<SimulatedBrowser&>(Service<IBrowser>()).Opened;
}

void JourneyBase::RecordFailure() {
    // The tree is printed first because it needs no drawing; a run that cannot draw ends with that
    // and has no picture.
    fmt::print("On the screen:\n{}", User().Tree());
    if (!Service<Screen>().CanDraw()) return;

    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const Path file =
        InstallFolder() / "failures" / FileName(fmt::format("{}.{}.png", test.test_suite_name(), test.name()));
    User().Shot(file);
    fmt::print("Its picture: {}\n", file.string());
}

} // namespace VRK::Testing
