#pragma once

#include <optional>

#include "drive/driven_application.h"
#include "platform/device/keyring.h"
#include "platform/scene/world.h"
#include "platform/serial/value.h"
#include "platform/ui/fwd.h"
#include "support/log_watch.h"
#include "support/matchers.h"
#include "support/shared_library.h"

/// Runs a suite of journeys on both interfaces, or on one: `VRK_JOURNEYS(Browsing, Pc, Phone);`
#define VRK_JOURNEYS(Suite, ...) \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(__VA_ARGS__), testing::PrintToStringParamName())

namespace VRK::Testing {

enum Interface { Pc, Phone };
void PrintTo(Interface interface, std::ostream* out);

using Drive::Text;

/// A test that uses the whole application as a person would, with a local server and a data folder of its own. It fails
/// on any logged exception that it does not take from `_log`. A failure prints what was on the screen and saves a
/// picture of it in "failures" beside bin/.
///
///     class Login : public Journey {};
///     VRK_JOURNEYS(Login, Pc, Phone);
///
///     TEST_P(Login, ShowsTheForm) {
///         Start();
///         User().Click("Button_Varnek");
///         User().Expect(Text("Remember me"));
///     }
class JourneyBase : public testing::Test, public Owner {
protected:
    /// With a server of these libraries; the samples only, unless told otherwise.
    explicit JourneyBase(Interface interface, const LocalServer::Options& server = {});
    void TearDown() override;

    /// With `_options` as they are now. Starting again quits first, and keeps the data folder, the keyring and the
    /// server.
    void Start();
    void Stop();
    bool IsStarted() const { return _running.has_value(); }

    /// Goes from the login screen to the home screen as a user of the sample library, whose password is their name.
    void SignIn(const std::string& user = "pupil");
    /// Fills in the login form, opening it if need be, and sends it.
    void SubmitLogin(const std::string& user, const std::string& password);
    /// By its name, on the login screen. The phone has its chooser in the form, which is left open.
    void ChooseLanguage(const std::string& name);
    /// Signs in with Nynorsk and the large font stored, where names are at their longest, as a user who chose them
    /// before would find them.
    void SignInInNynorskAtTheLargeFont();
    /// Opens the user menu of the home screen, unless it is open.
    void OpenUserMenu();
    /// Chooses an entry of one of the user menu's drop-downs ("LanguageDropdown", "FontSizeDropdown") by its text, on
    /// the PC; the menu stays open.
    void ChooseInUserMenu(const std::string& dropdown, const std::string& entry);
    /// By its name, in the user menu of the home screen, which it closes where it is still open: on the phone by going
    /// to the grades.
    void ChangeLanguageAtHome(const std::string& name);
    /// Turns on reading aloud in the PC's user menu, and closes the menu. The phone's menu has no such switch, so there
    /// it is stored, and the user signs in again.
    void TurnOnSpeech();
    /// From the user menu, back to the login screen.
    void SignOut();

    /// Sets one stored preference while the application is stopped, as an earlier run would have left it, for what no
    /// screen of this interface sets.
    void StorePreference(std::string_view key, Value value);
    /// Stores a font-size step (`AccessibilityConstants`) while the application is stopped, as a user who chose it in
    /// the PC's menu would leave it: the phone has no control of its own for it.
    void StoreFontSize(int step);

    /// Finds an asset from anywhere on the home screen by its name in the language shown, and taps its tile.
    void TapAsset(int assetId);
    /// The same for a model, and explores it from its home panel on the PC.
    void ExploreAsset(int assetId);
    /// Explores a model, and waits until the viewer shows it in the ordinary way.
    void OpenAsset(int assetId);

    /// These three start from the home screen. Searching leaves the grid with what was found.
    void Search(const std::string& words);
    /// Types the words into the search field and sends them.
    void SubmitSearch(const std::string& words);
    /// Finds an asset and taps its tile. It returns when the file has come and the module's scene has been asked for.
    void OpenAsset(const std::string& title);
    /// Goes to a grade's Science, and from there through the tiles with these titles.
    void Browse(const std::vector<std::string>& titles, const std::string& gradeName = "Grade 8");

    /// Points the mouse at the first link of a text, coming to it from outside, and waits as long as a reader pauses
    /// before reading it aloud.
    void HoverFirstLink(const std::string& text);

    /// Presses, moves in steps and lets go, as the interface's user does: with the mouse on the PC, with the first
    /// finger on the phone. Points are screen pixels from the top left.
    void Stroke(Vector2 from, Vector2 to);
    /// Presses Tab until the keyboard's focus, which its ring shows, is on the control; fails where thirty presses do
    /// not take it there.
    void TabTo(const Drive::Target& control);
    /// The control that has the keyboard's focus, if any.
    static Ref<Selectable> FocusedControl();
    /// Whether any of the control lies on the screen.
    static bool IsOnScreen(const Selectable& control);

    /// Stands in for the activities' modules, the quiz's included, so that a journey sees what each was started with.
    /// Each notes that ("Quiz 3001") in `_startedActivities`, and lets the overlay go.
    void StandInForActivities();
    /// Waits for an activity, closes it and waits for the home screen. It tells what was started since the last call.
    std::vector<std::string> StartedActivities();

    /// The components of a kind in every loaded scene, shown or not, in the order of the screen tree.
    template <class T>
    std::vector<Ref<T>> FindAllInScenes() const {
        std::vector<Ref<T>> found;
        for (const Ref<Scene>& scene : Service<World>().Scenes()) {
            for (Ref<T>& each : scene->Top().FindAllInChildren<T>(Inactive::Include)) found.push_back(std::move(each));
        }
        return found;
    }
    /// The first of them; throws where there is none.
    template <class T>
    T& FindInScenes() const {
        const auto found = FindAllInScenes<T>();
        if (found.empty()) throw std::runtime_error("no scene holds what was asked for");
        return *found.front();
    }

    /// An asset's file in the cache, as the application has written it, in whatever version; empty when there is none.
    Path CachedFile(int assetId) const;
    /// The cache's folder of asset files.
    Path CachedAssetsFolder() const;
    /// The pages that the application opened in the system browser, in order.
    const std::vector<std::string>& BrowserPages();

    /// What has been sent to be read aloud so far, in order.
    std::vector<std::string> SpokenTexts() const;

    bool IsPhone() const { return _interface == Phone; }
    Drive::Driver& User() { return _running.value().GetDriver(); }
    Application& App() { return _running.value().GetApplication(); }

    /// The culture of the language last chosen on the login screen.
    std::string _culture = "en-US";
    LogWatch _log;
    TemporaryFolder _dataFolder;
    LocalServer _server;
    ApplicationOptions _options;
    std::vector<std::string> _startedActivities;

private:
    void RecordFailure();

    Interface _interface;
    SimulatedKeyring _keyring;
    Ref<Scene> _activity;
    std::optional<Drive::DrivenApplication> _running;
};

/// On the interface that is its parameter.
class Journey : public JourneyBase, public testing::WithParamInterface<Interface> {
protected:
    explicit Journey(const LocalServer::Options& server = {}) : JourneyBase(GetParam(), server) {}
};

} // namespace VRK::Testing
