/*
 * Drives the overlay boxes, the popup requests and the download progress panel of a running
 * application as a user would, and checks what is seen, what can be used and what is answered.
 * Signals go out on the application's bus, the simulated user reacts to what appears, and
 * callbacks write into one list that is compared in order. Progress is tested in two ways: a
 * stalled transfer with byte counts set on the download model by hand, and a throttled transfer
 * whose bar is watched as it moves. A journey calls Start first, and sets a fault on the server
 * before the tap whose request is to meet it.
 */
#include "content/catalogue/content_model.h"
#include "content/downloads/download_model.h"
#include "content/popups/notifier.h"
#include "core/constants/accessibility_constants.h"
#include "core/signals/activity_signals.h"
#include "core/signals/asset_signals.h"
#include "core/signals/download_signals.h"
#include "core/signals/feedback_signals.h"
#include "core/signals/popup_signals.h"
#include "journeys/journey.h"
#include "platform/di/signal_bus.h"
#include "platform/templates/templates.h"
#include "platform/ui/text/input_field.h"
#include "support/sample_assets.h"
#include "ui/popups/popup_bubble.h"
#include "ui/popups/popup_progress.h"

namespace VRK::Testing {

namespace {

using namespace SampleAssets;

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Type = Views::PopupOverlayType;

class Popups : public Journey {
protected:
    /// The overlay is asked for only through its signals, by every screen alike: these journeys send them as one does.
    void Fire(AnySignal signal) { App().Get<SignalBus>().Fire(std::move(signal)); }
    // Asks the control's own Selectable, since a control behind a lock is still seen: visibility
    // alone would not tell a locked screen from a free one.
    bool IsUsable(const char* control) { return User().Expect(control)->Get<Selectable>()->IsUsable(); }

    /// As a tile does it: the action waits for the asset's details.
    void DoWithDetails(AnySignal action) {
        // Stored before the command goes out, so that the action is in place however soon the
        // details come.
        App().Get<Models::ContentModel>().AssetDetailsSignalSource = std::move(action);
        Fire(StartAssetDetailsCommandSignal::ForAssets({Eye}));
    }

    // What the callbacks reported, in the order they ran. All kinds of popup share the list, so a
    // second answer, or one out of turn, shows in a single comparison.
    std::vector<std::string> _answers;
};
VRK_JOURNEYS(Popups, Pc, Phone);

// Three boxes stand at once, each sent while the ones before are still open. Button_Varnek lies
// behind them and serves as the probe of the lock: it may be used again only when the last box is
// closed.
TEST_P(Popups, TheScreenIsLockedUntilTheLastBoxHasGone) {
    Start();
    User().Hover("Button_Varnek");
    // The signal carries a key and a culture in place of a text, and the box must show the Nynorsk
    // words for them.
    Fire(PopupOverlaySignal{.Active = true, .CultureCode = "nn-NO", .LocalizationKey = "Loading"});
    User().Expect(Text("Lastar …"));
    Fire(PopupOverlaySignal{.Message = "First", .Type = Type::MessageBox});
    Fire(PopupOverlaySignal{.Message = "Second", .Type = Type::MessageBox});
    // Sent without a type, this takes away the loading box alone. Both messages, though sent after
    // it, stay open.
    Fire(PopupOverlaySignal{.Active = false});
    User().ExpectGone(Text("Lastar …"));

    // Return answers the message on top, which is the later one. "First" is still open beneath it,
    // so the lock must hold.
    User().Press("Return");
    User().ExpectGone(Text("Second"));
    EXPECT_FALSE(IsUsable("Button_Varnek"));
    User().Click("btn_OK");
    User().ExpectGone(Text("First"));
    EXPECT_TRUE(IsUsable("Button_Varnek"));

    // A text of one word and one of sixty lines: the OK button must be in reach of a click with
    // both.
    std::string longText;
    for (int line = 0; line < 60; ++line) longText += "The picture has been saved.\n";
    for (const std::string& text : {std::string("Saved."), longText}) {
        Fire(PopupOverlaySignal{.Active = true, .Message = text, .Type = Type::TextBox, .PanelName = "Picture"});
        User().Click(Text("OK"));
        User().ExpectGone(Text("OK"));
    }

    // The recording frame is the one box here that does not lock: the button behind it is clicked
    // while the frame is shown, and has to open the login.
    Fire(PopupOverlaySignal{.Active = true, .Type = Type::RecordingFrame});
    User().Expect("X_RecordingFrame");
    User().Click("Button_Varnek");
    User().Expect("input_Login");
    Fire(PopupOverlaySignal{.Active = false, .Type = Type::RecordingFrame});
    User().ExpectGone("X_RecordingFrame");
}

TEST_P(Popups, EachRequestIsAnsweredOnce) {
    Start();
    SignIn();
    Fire(PopupInfoViewSignal{
        .InfoText = "Point the camera at the floor.",
        .OkButtonText = "OK",
        .HelpButtonText = "Help",
        .ToggleText = "Not again",
        .OkCallback = {this, [this](bool isTicked) { _answers.push_back(fmt::format("info {}", isTicked)); }},
        .HelpCallback = {this, [this] { _answers.push_back("help"); }},
    });
    // Help is clicked twice but may be reported once. The click on the toggle ticks it, which is
    // why the box later answers "info true".
    for (const char* control : {"Help_Button", "Help_Button", "Body/Toggle"}) User().Click(control);
    User().Click("Ok_Button");
    User().Press("Return");
    // Just after the click and the key, only the help has been reported. The answer of the OK
    // button comes later, so the next line waits for the list to grow.
    EXPECT_THAT(_answers, ElementsAre("help"));
    User().WaitUntil([&] { return _answers.size() > 1; });

    // One request is fired for both rounds, so nothing typed or chosen in the first may be left
    // over in the second.
    const PopupInputViewSignal input{
        .PanelName = "Save?",
        .CultureCode = "nb-NO",
        .Callback = {this, [this](bool isOk,
                                  const std::string& text) { _answers.push_back(fmt::format("{} {}", isOk, text)); }},
    };
    // "Avbryt" is the cancel button in nb-NO. Both rounds type the same word, but a cancelled box
    // answers "false " with an empty text, and a confirmed one "true Øye".
    for (const char* button : {"Avbryt", "OK"}) {
        Fire(input);
        User().Wait(0.4);
        // With the field still empty, Return must not confirm: an answer here would add an entry
        // to the list, and the OK button has to stay unusable until something is typed.
        User().Press("Return");
        EXPECT_FALSE(IsUsable("Ok_Button"));
        User().Type("Øye");
        User().Click(Text(button));
        User().Wait(0.4);
    }

    // The expected answer is that of the second entry, whose last field is true: its number, its
    // type and the plus, as "102 3d model true".
    Fire(PopupHotSpotListViewSignal{
        .PanelName = "Retina",
        .HotSpotList = {{"How we see", 109, "2d video", false}, {"Animal cell", 102, "3d model", true}},
        .Callback = {this, [this](int id, const std::string& type,
                                  bool isPlus) { _answers.push_back(fmt::format("{} {} {}", id, type, isPlus)); }},
    });
    User().Click("Plus_Button");
    User().Wait(0.4);

    // The OK button stands in one place whether the picture has come or not, so that it does not move as it arrives.
    std::vector<Rect> okPlaces;
    for (const bool hasPicture : {true, false}) {
        // The second round fails the request for the picture, so the popup has to show
        // Body/Warning in its stead and still be answered.
        if (!hasPicture) _server.SetFault(ServerPaths::Warning, Fault::Fail(500));
        Fire(PopupWarningARViewSignal{.OkCallback = {this, [this] { _answers.push_back("warned"); }}});
        User().Settle();
        User().Expect(hasPicture ? "Body/Image" : "Body/Warning");
        User().Wait(0.4);
        okPlaces.push_back(User().Expect("PopupWarningAR/Panel/Body/Ok_Button")->Find<RectTransform>()->ScreenRect());
        User().Click("Ok_Button");
        User().Wait(0.4);
    }
    EXPECT_EQ(okPlaces.front(), okPlaces.back());

    // Seven entries: two from the info box, two from the input box, one from the list and two from
    // the warning. A callback that ran twice would add an eighth.
    EXPECT_THAT(_answers,
                ElementsAre("help", "info true", "false ", "true Øye", "102 3d model true", "warned", "warned"));
    // A last click on the screen behind, which a box or a lock left over would block.
    User().Click("RightMenuToggle");
}

TEST_P(Popups, ADownloadShowsItsProgressAndGoesOnUnlessCancelled) {
    Start();
    SignIn();
    // Held to exact byte counts, which no download over a line of ours keeps to.
    auto& downloads = App().Get<Models::DownloadModel>();
    _server.SetFault(ServerPaths::AssetFiles, Fault::Stall());
    TapAsset(Eye);
    User().Expect(Text("0 %"));
    // 425 of 1000 is 42.5 %, shown as 43 %. The other asset's 900 of 1000 must stay out of this
    // bar: both together would make 1325 of 2000, or 66 %.
    downloads.UpdateProgress(Eye, 425, 1000);
    downloads.Add({.Id = 102});
    downloads.UpdateProgress(102, 900, 1000);
    User().Expect(Text("43 %"));

    // Closing hides the panel and no more: the asset goes on downloading. Only the cancel button
    // further down ends it.
    User().Click("CloseProgressButton");
    User().ExpectGone("ProgressPanel");
    EXPECT_TRUE(downloads.IsDownloading(Eye));
    EXPECT_FALSE(downloads.IsPopupProgressVisible);

    // The files of an activity share a bar, which does not run backwards.
    const auto selected = App().Get<Models::ContentModel>().SelectedAsset();
    // Marks the asset as chosen through an activity of several models, so that the panel shows the
    // files queued under that activity as one.
    selected->IsMultipleQuizSelected = true;
    downloads.Enqueue(selected->SelectedMultipleActivity()->itemId, {Eye, 102});
    App().Get<Services::Notifier>().ShowProgressOverlay();
    User().Expect(Text("0 %"));
    // 500 of 1000 here and the 900 of 1000 set for 102 above make 70 %. The next report makes the
    // first file five times as large with no byte more, which would throw the bar back if it were
    // not held.
    downloads.UpdateProgress(Eye, 500, 1000);
    downloads.UpdateProgress(Eye, 500, 5000);
    User().Expect(Text("70 %"));

    // The choice is changed to a plain quiz before cancelling, so that the last check can show
    // that cancelling clears the choice as well as the download.
    selected->IsMultipleQuizSelected = false;
    selected->IsQuizSelected = true;
    User().Click("CancelProgressButton");
    EXPECT_FALSE(downloads.IsDownloading(Eye));
    EXPECT_FALSE(selected->IsQuizSelected);
    User().Click("RightMenuToggle");
}

TEST_P(Popups, TheFilesOfAnActivityShareABarThatNeverRunsBackwards) {
    Start();
    ChooseLanguage("Norsk nynorsk");
    StoreFontSize(AccessibilityConstants::FontSizeLarge200);
    // Started a second time, so that the application comes up with the font size just stored.
    Start();
    SignIn();
    // Both models of the quiz, each slowly enough for the bar to be seen at several places; on a phone on its side.
    _server.SetFault(ServerPaths::AssetFiles, Fault::Throttle(1'500'000));
    Browse({"Tenner", "Quizar med fleire modellar"}, "Grade 10");
    if (IsPhone()) User().Resize({640, 360});
    User().Click("Tenner/Thumbnail");
    std::vector<int> shown;
    // Notes each new percentage once. A panel out of sight means either that it has not come yet
    // or that it has gone; the list tells which, as an empty one keeps the wait going and a filled
    // one ends it.
    User().WaitUntil(
        [&] {
            if (!User().IsVisible("ProgressPanel")) return !shown.empty();
            const std::string text = User().TextOf("ProgressPanel/ProgressValue");
            // The conversion stops at the blank, so "43 %" is read as 43.
            const int percent = std::stoi(text);
            if (shown.empty() || shown.back() != percent) shown.push_back(percent);
            return false;
        },
        "the download");
    // Without several different values the check of their order would prove nothing: a bar that
    // went from 0 straight to 100 is sorted too.
    EXPECT_GT(shown.size(), 3u);
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << testing::PrintToString(shown);
    EXPECT_THAT(_server.Requests(ServerPaths::AssetFiles), SizeIs(2));
    User().Expect("Panel_Menu/Card/Buttons/Button_Part");
}

TEST_P(Popups, AQuizCancelledWhileItsModelComesLeavesTheModelToOpenAsItself) {
    // Set before Start, which opens the application at this size.
    if (IsPhone()) _options.size = Vector2Int{360, 640};
    Start();
    SignIn();
    _server.SetFault(ServerPaths::AssetFiles, Fault::Stall());
    const std::string tooth = "A tooth";
    Search(tooth);
    // On the phone the quizzes are reached through the tile's menu and its "Quiz" entry, on the PC
    // by a button of the tile. Both ways lead to the same list.
    User().Click(tooth + (IsPhone() ? "/Actions/Button_More" : "/Actions/Button_Quiz"));
    if (IsPhone()) User().Click(Text("Quiz"));
    User().Click(Text("Parts of a tooth"));
    User().Expect(Text("0 %"));
    User().Click("CancelProgressButton");
    User().ExpectGone("ProgressPanel");

    // And a quiz over it and another model.
    Browse({"Teeth", "Multi-model quizzes"}, "Grade 10");
    User().Click("Teeth/Thumbnail");
    User().Expect(Text("0 %"));
    User().Click("CancelProgressButton");
    User().ExpectGone("ProgressPanel");

    // Tapped then, its tile opens the model, not a quiz that was given up.
    _server.ClearFaults();
    Search(tooth);
    User().Click(tooth + "/Thumbnail");
    if (!IsPhone()) User().Click("Explore_Button");
    User().Expect("btn_Reset");
    // The scene shows which way the tile went: a quiz still noted as chosen would load Module_Quiz
    // instead of the model.
    EXPECT_TRUE(Service<World>().FindScene("Module_3DModel"));
    EXPECT_FALSE(Service<World>().FindScene("Module_Quiz"));
}

TEST_P(Popups, EscapeCancelsADownloadThatHasNotYetBegunToCome) {
    Start();
    SignIn();
    _server.SetFault(ServerPaths::AssetFiles, Fault::Stall());
    Search("DNA");
    User().Click("DNA/Thumbnail");
    // Waits for the request itself and not for the panel alone, so that Escape falls after the
    // file was asked for and before any of it has come.
    User().WaitUntil([&] { return !_server.Requests(ServerPaths::AssetFiles).empty(); }, "the download");
    User().Expect(Text("0 %"));
    User().Press("Escape");
    User().ExpectGone("ProgressPanel");
    // Had it gone on, the model would now come, and the viewer open.
    _server.ClearFaults();
    User().Wait(2);
    User().Expect("TopMenu");
    EXPECT_FALSE(User().IsVisible(IsPhone() ? "btn_Reset" : "Explore_Button"));
}

class PcPopups : public Popups {};
VRK_JOURNEYS(PcPopups, Pc);

TEST_P(PcPopups, FeedbackThatDoesNotArriveIsKeptForAnotherTry) {
    Start();
    SignIn("teacher");
    Search("Human eye");
    User().Click("Human eye/Actions/Button_More");
    User().Click("Button_Feedback");
    EXPECT_EQ(User().TextOf("Title_Panel"), "Human eye");
    // Blanks alone do not free the send button, but they are kept: the text checked below still
    // begins with these two.
    User().Type("  ");
    EXPECT_FALSE(IsUsable("SendButton"));
    User().Type("Good");
    // Return breaks the line in this field and does not send. The server gets the break as "<br
    // />".
    User().Press("Return");
    User().Type("eye");

    // A reply that cannot be read is no news that the feedback arrived.
    for (const Fault& fault : {Fault::Fail(500), Fault::Drop(), Fault::Answer(R"({"Success": false})"),
                               Fault::Answer(""), Fault::Garbage()}) {
        _server.SetFault(ServerPaths::Feedback, fault);
        User().Click("SendButton");
        User().Expect(Text("We could not send your feedback. Please try again."));
        User().Click("btn_OK");
        EXPECT_FALSE(User().IsVisible("Sending_Panel"));
        // The text has to outlast each failure, or the user would have to write it again.
        EXPECT_EQ(User().Expect("Main_Panel/Message")->Get<InputField>()->Text(), "  Good\neye");
    }
    // Takes the errors that the failed tries logged. Each must come from SendFeedback, so an
    // unrelated one among them fails the journey.
    EXPECT_THAT(_log.TakeExceptions(), testing::Each(testing::StartsWith("SendFeedback")));

    _server.ClearFaults();
    User().Click("SendButton");
    User().Click("Sent_Panel/OkButton");
    // The last request is the one that got through; failed tries may be recorded before it.
    const auto request = _server.Requests(ServerPaths::Feedback).back();
    EXPECT_EQ(request.Field("feedback"), "  Good<br />eye");
    // The number of the asset's file shows on no screen.
    EXPECT_EQ(request.Field("assetFileId"),
              std::to_string(App().Get<Models::ContentModel>().GetAssetById(Eye)->File()->Id));

    User().Click("Human eye/Actions/Button_More");
    User().Click("Button_Feedback");
    EXPECT_FALSE(IsUsable("SendButton")) << "the text sent is not offered again";
    User().Click("CancelButton");
    // The viewer's own kind, which it asks for with no wait for details and no control of the home screen asks for.
    DoWithDetails(ShowMainFeedbackPanelCommandSignal{.Id = Eye, .Type = Models::FeedbackType::Module});
    User().Settle();
    EXPECT_FALSE(User().IsVisible("Main_Panel"));
}

TEST_P(PcPopups, ProgressReplicasLockTheSceneAndAHintShowsOnce) {
    Start();
    // A screen built for this journey alone: a progress popup to make replicas from, and a hint
    // whose bubble starts hidden.
    const auto screen = Service<Templates>().Build(R"(
        use: Screen
        order: 100
        children:
          - {name: Prototype, use: PopupProgress}
          - name: Hint
            PopupBubble: {panel: Bubble, label: Bubble, timeout: 2}
            children: [{name: Bubble, use: Text, active: false}])");
    const auto prototype = screen->Get<Views::PopupProgress>("Prototype");
    const auto replica = prototype->Replica(Eye);
    // Replicas are kept by asset number, so asking again gives the one already open, not a second
    // on top of it.
    EXPECT_EQ(prototype->Replica(Eye), replica);
    EXPECT_FALSE(IsUsable("Button_Varnek"));
    EXPECT_TRUE(replica->PopupLeftButton->IsUsable());
    replica->SelfDestroy();
    EXPECT_TRUE(IsUsable("Button_Varnek"));
    // Once a replica has destroyed itself, its number is free, and asking again gives one that is
    // active.
    EXPECT_TRUE(prototype->Replica(Eye)->IsActive());

    EXPECT_FALSE(User().IsVisible("Bubble"));
    screen->Get<Views::PopupBubble>("Hint")->SetText("Drag to turn");
    User().Expect(Text("Drag to turn"));
    User().ExpectGone("Bubble");
    // Switching the hint off and on must not bring back a bubble whose time has run out.
    for (const bool isActive : {false, true}) screen->Child("Hint")->SetActive(isActive);
    EXPECT_FALSE(User().IsVisible("Bubble"));
}

class PhonePopups : public Popups {};
VRK_JOURNEYS(PhonePopups, Phone);

TEST_P(PhonePopups, TheMoreMenuStartsItsOnlyPuzzleOnceItHasFadedOut) {
    Start();
    StandInForActivities();
    SignIn();
    const std::string hand = "Skeleton of the hand"; // One puzzle and no quiz.
    Search(hand);
    User().Click(hand + "/Actions/Button_More");
    User().Click(Text("Cancel"));
    User().Wait(0.4);
    // Cancelling the menu chooses nothing, so no details may have been asked for by now.
    EXPECT_THAT(_server.Requests(ServerPaths::AssetDetails), IsEmpty());

    User().Click(hand + "/Actions/Button_More");
    User().Hover("Content/Item");
    EXPECT_THAT(User().FindAll("X_CanvasPanel/Panel/ContentPanel/Viewport/Content/Item"), SizeIs(1));
    User().Click("Content/Item");
    // Read straight after the click with no wait between, which is what would catch an activity
    // that starts too early.
    EXPECT_THAT(_server.Requests(ServerPaths::AssetDetails), IsEmpty()) << "not while the menu fades out";
    EXPECT_THAT(StartedActivities(), ElementsAre("Puzzle 0")) << "the asset's one puzzle, which needs no number";
}

} // namespace

} // namespace VRK::Testing
