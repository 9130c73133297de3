/*
 * Drives the app through its user interface and checks which texts are sent to be read aloud and
 * how the description window behaves. Speaking turns the requests recorded by the local server
 * into text that a test can compare, and keeps the open description window for its other helpers.
 * A journey therefore opens a window, by button or by signal, and stores it before it plays or
 * reads a description. SpokenInterface covers the reading of controls, and Descriptions covers the
 * window's sound, language, text size and place on the screen. Faults set on the server show what
 * happens when voices, recordings or speech fail to come.
 */
#include "core/constants/accessibility_constants.h"
#include "core/constants/preference_constants.h"
#include "core/signals/accessibility_signals.h"
#include "core/signals/description_signals.h"
#include "journeys/journey.h"
#include "platform/serial/json.h"
#include "platform/ui/canvas/mask.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/text/label.h"
#include "ui/accessibility/accessibility_model.h"
#include "ui/descriptions/description_view.h"
#include "ui/speech/synthesize_controller.h"

namespace VRK::Testing {
namespace {

using testing::HasSubstr;
using testing::Not;

class Speaking : public Journey {
protected:
    /// What the speech service has been asked to say, a line each, with the name of the voice.
    std::string Said() {
        // The requests are read after the app has come to rest, so that speech set off by the last
        // action is counted.
        User().RunFrames(2);
        User().Settle();
        std::string said;
        // The list holds earlier requests too, which is why most checks look at its end. A request
        // for the voice en-US-Wavenet-A with the text "Remember me is off" becomes
        // "en-US-Wavenet-A: Remember me is off" and a line break. A text with line breaks of its
        // own spreads over several lines.
        for (const auto& request : _server.Requests(ServerPaths::Synthesize)) {
            const Value order = ParseJson(request.body);
            said += fmt::format("{}: {}\n", Decode<std::string>(order["voice"]["name"]),
                                Decode<std::string>(order["input"]["text"]));
        }
        return said;
    }

    // This is the sound source of the speech controller, not that of the description window, which
    // Sound() gives.
    static bool IsSpeaking() {
        return Services::SynthesizeController::Instance()->Object().Get<AudioSource>()->IsPlaying();
    }

    // The title is the first part of the path to the button, so the asset must already be on the
    // screen, as it is after a search.
    void OpenDescription(const std::string& title) {
        User().Click(title + "/Actions/Button_More");
        User().Click("Button_Description");
        _window = User().Expect("PopupDescriptionPC");
    }

    std::string Description() const { return _window->Get<InputField>("ContentPanel/InputField")->Text(); }
    AudioSource& Sound() const { return *_window->Get<AudioSource>(); }
    bool IsToggleOn() const { return _window->Get<Toggle>("TopPanel/Buttons/PlayToggle")->IsOn(); }

    // The control is a toggle, so it must be off beforehand: a click while the sound plays pauses
    // it instead. Journeys that expect no sound click the toggle themselves, since the wait here
    // could not end well.
    void Play() {
        User().Click("PlayToggle");
        User().WaitUntil([this] { return Sound().IsPlaying(); }, "the description to play");
    }

    // Play, Sound, Description and IsToggleOn need this to be set. It has to be set again when a
    // new window replaces the old one.
    Ref<SceneObject> _window;
};

class SpokenInterface : public Speaking {};
VRK_JOURNEYS(SpokenInterface, Pc, Phone);

TEST_P(SpokenInterface, ReadsControlsOnThePcButNeverThePassword) {
    // Before anyone signs in, only an earlier run can have turned reading aloud on.
    StorePreference(PreferencesKeyConstants::AccessibilityTextToAudio, Encode(1));
    Start();
    User().Click("Button_Varnek");
    User().Click("input_Password");
    User().Type("hemmelig");
    User().Click("Toggle_ShowPassword");
    User().Click("input_Password");
    // With the same stored preference the phone sends no speech request at all, and its run ends
    // here.
    if (IsPhone()) {
        EXPECT_EQ(Said(), "");
        return;
    }
    // Coming back to the filled field speaks its name and not its content, even after the toggle
    // that shows the password was clicked.
    EXPECT_THAT(Said(), testing::EndsWith("Password\n"));
    EXPECT_TRUE(IsSpeaking());

    // Two steps of the focus lead from the password field to the remember toggle, which is spoken
    // with its state.
    User().Press("Tab");
    User().Press("Tab");
    EXPECT_THAT(Said(), testing::EndsWith("en-US-Wavenet-A: Remember me is off\n"));
    User().Hover("btn_LoginButton");
    // The pointer rests on the button for a little over a second before the check. The expected
    // words come from the button itself, so the check holds in either language.
    User().Wait(1.1);
    EXPECT_THAT(Said(), testing::EndsWith(": " + User().TextOf("btn_LoginButton") + "\n"));

    // A language whose voices could not be had costs one text, not the rest of the run.
    _server.SetFault(ServerPaths::Voices, Fault::Fail(500));
    ChooseLanguage("Norsk nynorsk");
    // This click would be spoken by a Norwegian voice if the list of voices could be had. It
    // leaves an exception in the log instead.
    User().Click("tgl_Remember");
    EXPECT_THAT(Said(), Not(HasSubstr("nb-no")));
    EXPECT_THAT(_log.TakeExceptions(), testing::Contains(HasSubstr("Speech request failed")));
    // The fault has to go before the next step of the focus, which shows that the voices are asked
    // for again after a failure. Nynorsk is read by a voice whose name begins with nb-no.
    _server.ClearFaults();
    User().Press("Tab");
    EXPECT_THAT(Said(), testing::EndsWith("nb-no-Wavenet-E: " + User().TextOf("btn_LoginButton") + "\n"));

    // Marked-up text loses its tags, and with them its claim to be SSML: what only a description of the PC says.
    App().Signals().Fire(AccessibilityTTSPlayCommandSignal{.Text = "<b>Bold</b> words", .SsmlToggle = true});
    EXPECT_THAT(Said(), testing::EndsWith(": Bold words\n"));
    for (const auto& request : _server.Requests(ServerPaths::Synthesize))
        EXPECT_FALSE(ParseJson(request.body)["input"].Find("ssml"));

    EXPECT_THAT(Said(), Not(HasSubstr("hemmelig")));
    // The failed request above was logged too, so this also covers what an error writes about the
    // speech settings.
    EXPECT_THAT(_log.Text(), Not(HasSubstr(_server.Settings().Find("Speech")->Find("Key")->AsText())));
}

class Descriptions : public Speaking {};
VRK_JOURNEYS(Descriptions, Pc);

TEST_P(Descriptions, PlayTheirRecordingAndFollowTheLanguage) {
    Start();
    SignIn("teacher");
    Search("eye");
    OpenDescription("Human eye");
    Play();
    // The length serves to tell the two recordings apart after the change of language. The empty
    // list of speech requests shows that the sound was not synthesized.
    const float englishLength = Sound().Clip()->Length();
    EXPECT_EQ(Said(), "");

    ChooseInUserMenu("LanguageDropdown", "Norsk nynorsk");
    User().WaitUntil([this] { return Description().starts_with("Følg lyset frå"); }, "the text in Nynorsk");
    // The change of language has switched the toggle off, so the click in Play starts the new
    // recording and does not pause it.
    EXPECT_FALSE(IsToggleOn());
    Play();
    EXPECT_NE(Sound().Clip()->Length(), englishLength);
    // Waiting out the clip and a tenth of a second more lets it end by itself, which must switch
    // the toggle off.
    User().Wait(Sound().Clip()->Length() + 0.1);
    EXPECT_FALSE(IsToggleOn());

    // The grip is pulled almost into the corner, yet the window stops with its own corner at the
    // screen's origin, to within a pixel.
    User().Drag(User().PointOf("Buttons/Move"), {5, 795});
    const Rect place = _window->Get<RectTransform>()->ScreenRect();
    EXPECT_NEAR(place.x, 0, 1);
    EXPECT_NEAR(place.y, 0, 1);
    User().Click("Buttons/Close");
    // The old window must be gone first, or the Expect below could find it in place of the new
    // one.
    User().ExpectGone("PopupDescriptionPC");

    // The pupils' description stays theirs, even for a teacher, when the home screen's menu changes the language: no
    // screen leaves the window that the viewer's button opens over the home screen, so the journey asks for one.
    App().Get<SignalBus>().Fire(CreateDescriptionViewCommandSignal{.AssetId = "101", .CultureCode = "nn-NO"});
    _window = User().Expect("PopupDescriptionPC");
    ChangeLanguageAtHome("English");
    EXPECT_THAT(Description(), testing::StartsWith("The eye works like a camera."));
}

TEST_P(Descriptions, TheViewersButtonOpensThePupilsTextWholeInEachLanguageOfTheView) {
    Start();
    ChooseLanguage("Norsk nynorsk");
    StoreFontSize(AccessibilityConstants::FontSizeLarge200);
    // The app is started again so that it comes up with the stored text size as well as the chosen
    // language.
    Start();
    SignIn("teacher");
    OpenAsset(101);
    User().Click("Button_Description");
    _window = User().Expect("PopupDescriptionPC");
    const auto expectWhole = [&](std::string_view title, std::string_view opening) {
        User().Settle();
        EXPECT_EQ(User().TextOf("PopupDescriptionPC/TopPanel/Title"), title);
        EXPECT_THAT(Description(), testing::StartsWith(opening)) << "the pupils' text, even for a teacher";
        for (const auto& label : _window->FindAllInChildren<Label>()) {
            if (label->Text().empty() || !label->Object().IsActiveInTree()) continue;
            SCOPED_TRACE(label->Object().FullPath());
            // A label may be cut short only where it can be scrolled. In either case its text may
            // be at most one unit wider than its box: 200.5 in a box of 200 passes, 202 does not.
            EXPECT_TRUE(label->Layout().IsWhole() || label->Object().FindInParents<ScrollView>());
            EXPECT_LE(label->Layout().Area().width, label->GetRect().LocalRect().width + 1);
        }
    };
    expectWhole("Auget", "Auget verkar som eit kamera.");
    User().Click("Toggle_Languages");
    User().Click(Text("English"));
    expectWhole("Human eye", "The eye works like a camera.");
    Play();
    User().Click("Buttons/Close");
    User().ExpectGone("PopupDescriptionPC");
}

TEST_P(Descriptions, StayWholeOnTheScreenWhenTheWindowIsMadeSmaller) {
    Start();
    SignIn("teacher");
    Search("eye");
    OpenDescription("Human eye");
    // Into the far corner, which a smaller window of another shape leaves further out than the screen goes.
    User().Drag(User().PointOf("Buttons/Move"), {1275, 795});
    // The window shrinks both ways, then in width alone, and at last grows again. After each step
    // the visible part of the description must be as large as the whole, so nothing is cut off.
    for (const Vector2Int& size : {Vector2Int{1024, 600}, Vector2Int{800, 600}, Vector2Int{1280, 800}}) {
        SCOPED_TRACE(size.x);
        User().Resize(size);
        User().Settle();
        const RectTransform& rect = *_window->Get<RectTransform>();
        EXPECT_NEAR(VisibleScreenRect(rect).width, rect.ScreenRect().width, 1);
        EXPECT_NEAR(VisibleScreenRect(rect).height, rect.ScreenRect().height, 1);
    }
    User().Click("Buttons/Close");
    User().ExpectGone("PopupDescriptionPC");
}

TEST_P(Descriptions, FollowEachTextSizeChosenWhileTheyAreOpen) {
    Start();
    SignIn("teacher");
    Search("eye");
    OpenDescription("Human eye");
    const auto sizes = [&] {
        return std::pair{_window->Get<Label>("TopPanel/Title")->FontSize(),
                         _window->Get<InputField>("ContentPanel/InputField")->TextLabel()->FontSize()};
    };
    const auto normal = sizes();
    // The first sizes met for an entry are kept, since emplace leaves an existing entry alone. The
    // second "Large" is thus compared with the first, and "Normal" with the sizes from before any
    // choice, so sizes that drift by being scaled repeatedly would fail.
    std::map<std::string, std::pair<float, float>> seen{{"Normal", normal}};
    for (const char* entry : {"Large", "Small", "Large", "Normal", "Small", "Normal"}) {
        SCOPED_TRACE(entry);
        ChooseInUserMenu("FontSizeDropdown", entry);
        const auto now = sizes();
        if (const auto before = seen.find(entry); before != seen.end()) EXPECT_EQ(now, before->second);
        seen.emplace(entry, now);
    }
    EXPECT_GT(seen["Large"].second, normal.second);
    EXPECT_LT(seen["Small"].second, normal.second);
}

TEST_P(Descriptions, AreSpokenWithoutARecordingAndRecoverFromAFailure) {
    Start();
    SignIn();
    std::string text;
    for (int line = 0; line < 40; ++line) text += "<b>A</b>\n";
    // A text that no asset of ours has: forty lines of markup, and no recording.
    App().Get<SignalBus>().Fire(CreateDescriptionViewCommandSignal{
        .AssetId = "0", .Title = "Long", .CultureCode = "en-US", .Description = text});
    _window = User().Expect("PopupDescriptionPC");
    User().Expect("PCScrollbar");
    // The window keeps to this height however long the text is, and the scroll bar takes the rest.
    EXPECT_EQ(_window->Get<RectTransform>()->Size().y, 800);

    // Only the first answer is spoiled, so Play further down succeeds without the fault being
    // cleared.
    _server.SetFault(ServerPaths::Synthesize, Fault::Garbage().Once());
    User().Click("PlayToggle");
    User().Click("btn_OK");
    EXPECT_FALSE(IsToggleOn());
    EXPECT_EQ(_log.TakeExceptions().size(), 1);

    Play();
    // The tags are gone from the spoken text while its line breaks remain.
    EXPECT_THAT(Said(), testing::StartsWith("en-US-Wavenet-A: A\nA\n"));
    User().Click("PlayToggle");
    EXPECT_TRUE(Sound().IsPaused());
}

TEST_P(Descriptions, GiveUpASoundThatNeverComes) {
    Start();
    SignIn("teacher");
    Search("eye");
    for (const std::string& route : {ServerPaths::Narrations, ServerPaths::Synthesize}) {
        SCOPED_TRACE(route);
        _server.SetFault(route, Fault::Stall());
        if (route == ServerPaths::Narrations) {
            OpenDescription("Human eye");
        } else {
            // Without a recording, which every description of ours has.
            App().Get<SignalBus>().Fire(CreateDescriptionViewCommandSignal{
                .AssetId = "0", .Title = "Spoken", .CultureCode = "en-US", .Description = "Never said"});
            _window = User().Expect("PopupDescriptionPC");
        }
        // Play is not used here, because it waits for a sound that this journey never lets come.
        User().Click("PlayToggle");
        User().Expect(Text("Loading…"));

        // However long the server keeps it waiting.
        User().Expect(Text("We could not read this aloud. Please try again."));
        User().Click("btn_OK");
        User().ExpectGone(Text("Loading…"));
        EXPECT_FALSE(IsToggleOn());
        // The fault, the logged exceptions and the window are cleared away so that the second
        // route starts afresh.
        _server.ClearFaults();
        _log.TakeExceptions();
        User().Click("Buttons/Close");
    }
}

} // namespace
} // namespace VRK::Testing
