#include "journeys/journey.h"

#include "core/screens/window_service.h"
#include "platform/render/screen.h"
#include "viewer/requests/asset_fetcher.h"

namespace VRK::Testing {

void PrintTo(Interface interface, std::ostream* out) {
    *out << (interface == Phone ? "Phone" : "Pc");
}

Journey::Journey() {
    _options.dataFolder = _dataFolder.GetPath();
    _options.device = IsPhone() ? DeviceClass::Phone : DeviceClass::Tablet;
}

void Journey::TearDown() {
    if (HasFailure() && _running) RecordFailure();
    Stop();
}

void Journey::Start() {
    Stop();
    _running.emplace(_server, _options,
                     [&](Runtime& runtime) { runtime.Provide<IKeyring, SimulatedKeyring>(_keyring); });
}

void Journey::Stop() {
    if (!_running) return;
    _keyring = static_cast<SimulatedKeyring&>(Service<IKeyring>());
    _running.reset();
}

void Journey::SignIn(const std::string& user) {
    SubmitLogin(user, user);
    const auto& windows = App().Get<Services::IWindowService>();
    User().WaitUntil([&] { return windows.IsCurrentWindow(WindowConstants::Home); }, "the home screen");
    User().Settle();
}

void Journey::SubmitLogin(const std::string& user, const std::string& password) {
    if (!User().IsVisible("input_Login")) User().Click("Button_Varnek");
    for (const auto& [field, text] : {std::pair{"input_Login", user}, {"input_Password", password}}) {
        User().Click(field);
        User().Press("Ctrl+A");
        User().Type(text);
    }
    User().Click("btn_LoginButton");
}

void Journey::TapAsset(int assetId) {
    User().Expect("TopMenu");
    Services::AssetFetcher::OpenThroughCatalogue(assetId, App().Get<Models::ContentModel>(), App().Get<SignalBus>());
}

void Journey::ExploreAsset(int assetId) {
    TapAsset(assetId);
    if (!IsPhone()) User().Click("Explore_Button");
}

void Journey::OpenAsset(int assetId) {
    ExploreAsset(assetId);
    User().Expect("btn_Reset");
}

void Journey::Search(const std::string& words) {
    if (User().IsVisible("OpenSearch")) User().Click("OpenSearch");
    User().Click("SearchInputField");
    User().Press("Ctrl+A");
    User().Type(words);
    User().Press("Return");
    User().Settle();
}

void Journey::OpenAsset(const std::string& title) {
    Search(title);
    User().Click(title + "/Thumbnail");
    User().Settle();
}

void Journey::Browse(const std::vector<std::string>& titles) {
    if (IsPhone()) {
        User().Click("HomeToggle");
        User().Click("Grade 8/Thumbnail");
        User().Click("Science/Thumbnail");
    } else {
        User().Click("LeftMenuToggle");
        User().Click("GradeMenuItem | Grade 8/Subjects/SubjectMenuItem | Science");
    }
    for (const std::string& title : titles) User().Click(Text(title));
    User().Settle();
}

void Journey::ChooseLanguage(const std::string& name) {
    if (IsPhone() && !User().IsVisible("input_Login")) User().Click("Button_Varnek");
    User().Click("LanguageDropdown");
    User().Click(Text(name));
    if (IsPhone()) User().Click("RightButton");
}

void Journey::RecordFailure() {
    fmt::print("On the screen:\n{}", User().Tree());
    if (!Service<Screen>().CanDraw()) return;

    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const Path file =
        InstallFolder() / "failures" / FileName(fmt::format("{}.{}.png", test.test_suite_name(), test.name()));
    User().Shot(file);
    fmt::print("Its picture: {}\n", file.string());
}

} // namespace VRK::Testing
