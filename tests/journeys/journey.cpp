#include "journeys/journey.h"

#include "content/catalogue/category_names.h"
#include "content/catalogue/content_model.h"
#include "content/popups/notifier.h"
#include "core/constants/accessibility_constants.h"
#include "core/screens/window_service.h"
#include "core/signals/accessibility_signals.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"
#include "platform/serial/json.h"
#include "server/paths.h"
#include "viewer/requests/asset_fetcher.h"

namespace VRK::Testing {

Path SharedLibrary() {
    const Path project = Path(__FILE__).parent_path().parent_path().parent_path();
    for (const Path& each : {project / "../shared/library", project / "../../shared/library"}) {
        if (std::filesystem::is_directory(each)) return std::filesystem::canonical(each);
    }
    return {};
}

void PrintTo(Interface interface, std::ostream* out) {
    *out << (interface == Phone ? "Phone" : "Pc");
}

JourneyBase::JourneyBase(Interface interface, const LocalServer::Options& server)
    : _server(server), _interface(interface) {
    _options.dataFolder = _dataFolder.GetPath();
    _options.device = IsPhone() ? DeviceClass::Phone : DeviceClass::Tablet;
}

void JourneyBase::TearDown() {
    if (HasFailure() && _running) RecordFailure();
    Stop();
}

void JourneyBase::Start() {
    Stop();
    _running.emplace(_server, _options,
                     [&](Runtime& runtime) { runtime.Provide<IKeyring, SimulatedKeyring>(_keyring); });
}

void JourneyBase::Stop() {
    if (!_running) return;
    _keyring = static_cast<SimulatedKeyring&>(Service<IKeyring>());
    _running.reset();
}

void JourneyBase::SignIn(const std::string& user) {
    SubmitLogin(user, user);
    const auto& windows = App().Get<Services::IWindowService>();
    User().WaitUntil([&] { return windows.IsCurrentWindow(WindowConstants::Home); }, "the home screen");
    User().Settle();
}

void JourneyBase::SubmitLogin(const std::string& user, const std::string& password) {
    Drive::FillInLogin(User(), user, password);
    User().Click("btn_LoginButton");
}

void JourneyBase::TapAsset(int assetId) {
    User().Expect("TopMenu");
    Services::AssetFetcher::OpenThroughCatalogue(assetId, App().Get<Models::ContentModel>(), App().Get<SignalBus>());
}

void JourneyBase::ExploreAsset(int assetId) {
    TapAsset(assetId);
    if (!IsPhone()) User().Click("Explore_Button");
}

void JourneyBase::OpenAsset(int assetId) {
    ExploreAsset(assetId);
    User().Expect("btn_Reset");
}

void JourneyBase::StandInForActivities() {
    for (const std::string module : {"Quiz", "Puzzle", "Classification"}) {
        Service<World>().DefineScene("Module_" + module, [this, module](Scene& scene) {
            _activity = scene;
            const Models::ClientAssetModel& selected = *App().Get<Models::ContentModel>().SelectedAsset();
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

void JourneyBase::Browse(const std::vector<std::string>& titles, const std::string& gradeName) {
    if (IsPhone()) {
        // The tiles are named in the chosen language.
        const auto& content = App().Get<Models::ContentModel>();
        const auto& localization = App().Get<Models::LocalizationModel>();
        const auto grades = content.GetGrades();
        const auto grade =
            *std::ranges::find_if(grades, [&](const auto& node) { return node->Grade->name == gradeName; });
        const auto subjects = content.GetSubjects(*grade);
        const auto subject =
            *std::ranges::find_if(subjects, [](const auto& node) { return node->Subject->name == "Science"; });
        User().Click("HomeToggle");
        User().Click(Models::CategoryName(localization, *grade->Grade) + "/Thumbnail");
        User().Click(Models::CategoryName(localization, *subject->Subject) + "/Thumbnail");
    } else {
        User().Click("LeftMenuToggle");
        User().Click("GradeMenuItem | " + gradeName + "/Subjects/SubjectMenuItem | Science");
    }
    for (const std::string& title : titles) User().Click(Text(title));
    User().Settle();
}

void JourneyBase::Stroke(Vector2 from, Vector2 to) {
    if (!IsPhone()) return User().Drag(from, to);
    const float height = static_cast<float>(Service<Screen>().Size().y);
    const auto finger = [&](TouchPhase phase, Vector2 point) {
        User().Send({FingerChanged{0, phase, {point.x, height - point.y}}});
    };
    finger(TouchPhase::Began, from);
    for (int step = 1; step <= 10; ++step) finger(TouchPhase::Moved, Lerp(from, to, static_cast<float>(step) / 10));
    finger(TouchPhase::Ended, to);
}

void JourneyBase::ChooseLanguage(const std::string& name) {
    if (IsPhone() && !User().IsVisible("input_Login")) User().Click("Button_Varnek");
    User().Click("LanguageDropdown");
    User().Click(Text(name));
    if (IsPhone()) User().Click("RightButton");
}

void JourneyBase::SignInInNynorskAtTheLargeFont() {
    Start();
    ChooseLanguage("Norsk nynorsk");
    App().Get<SignalBus>().Fire(
        AccessibilityFontSizeClickCommandSignal{.FontSize = AccessibilityConstants::FontSizeLarge200});
    Start();
    SignIn();
}

void JourneyBase::RecordFailure() {
    fmt::print("On the screen:\n{}", User().Tree());
    if (!Service<Screen>().CanDraw()) return;

    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const Path file =
        InstallFolder() / "failures" / FileName(fmt::format("{}.{}.png", test.test_suite_name(), test.name()));
    User().Shot(file);
    fmt::print("Its picture: {}\n", file.string());
}

} // namespace VRK::Testing
