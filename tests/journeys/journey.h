#pragma once

#include <optional>

#include "drive/driven_application.h"
#include "platform/device/keyring.h"
#include "support/log_watch.h"
#include "support/matchers.h"

/// Runs a suite of journeys on both interfaces, or on one: `VRK_JOURNEYS(Browsing, Pc, Phone);`
#define VRK_JOURNEYS(Suite, ...) \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(__VA_ARGS__), testing::PrintToStringParamName())

namespace VRK::Testing {

enum Interface { Pc, Phone };
void PrintTo(Interface interface, std::ostream* out);

/// The library of real models beside the checkout, or beside the folder of its work trees; empty when it is not there.
Path SharedLibrary();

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

    /// Asks for an asset from anywhere on the home screen, with the signals of its tile.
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

    /// Presses, moves in steps and lets go, as the interface's user does: with the mouse on the PC, with the first
    /// finger on the phone. Points are screen pixels from the top left.
    void Stroke(Vector2 from, Vector2 to);

    /// Stands in for the activities' modules, the quiz's included, so that a journey sees what each was started with.
    /// Each notes that ("Quiz 3001") in `_startedActivities`, and lets the overlay go.
    void StandInForActivities();
    /// Waits for an activity, closes it and waits for the home screen. It tells what was started since the last call.
    std::vector<std::string> StartedActivities();

    /// What has been sent to be read aloud so far, in order.
    std::vector<std::string> SpokenTexts() const;

    bool IsPhone() const { return _interface == Phone; }
    Drive::Driver& User() { return _running.value().GetDriver(); }
    Application& App() { return _running.value().GetApplication(); }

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
    Journey() : JourneyBase(GetParam()) {}
};

} // namespace VRK::Testing
