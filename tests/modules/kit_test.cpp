/*
 * Tests widgets shared by the modules: the progress row, the result popup with its countdown, the
 * time texts, the confirmation card, the input surface, the quiz bar and the swipe. Most views are
 * built from YAML templates and initialised by hand, after which a test calls the controller and
 * looks at what is shown. Where time matters, a test runs the loop for a given span or advances
 * the clock itself.
 */
#include "modules/framework/kit/control_bar.h"
#include "modules/framework/kit/popups.h"
#include "modules/framework/kit/progress_steps.h"
#include "modules/framework/kit/swipe.h"
#include "modules/framework/kit/timer.h"
#include "platform/input/input.h"
#include "platform/templates/templates.h"
#include "support/runtime_test.h"

namespace VRK::Module::Kit {
namespace {

using namespace std::chrono_literals;

class WidgetKitTest : public Testing::RuntimeTest {
protected:
    /// A popup with the view of a result: a text and its close button.
    Ref<Quiz::ComponentPopup> ResultPopup() {
        // The popup's view is named by its child object, and the view's text and button likewise.
        // Each call replaces the panel that the fixture holds.
        _panel = Service<Templates>().Build(R"(
name: Popup
Quiz.ComponentPopup: {_view: {ResultView: Result}}
children:
  - name: Result
    group: {}
    ItemPopupResultView: {DescriptionText: Text, CloseButton: Close}
    children: [{name: Text, label: {}}, {name: Close, button: {}}]
)");
        const auto popup = _panel->Find<Quiz::ComponentPopup>();
        popup->Initialize();
        return popup;
    }

private:
    Ref<SceneObject> _panel;
};

TEST_F(WidgetKitTest, TheProgressRowShowsTheFirstTasksTheLastAndSlidesWithTheCurrentOne) {
    // A strip seven cells wide.
    const auto area = Service<Templates>().Build(R"(
name: Area
rect: {anchor: center, size: [458, 64]}
children:
  - name: Strip
    aspect: {}
    ContentProgressStep: {_view: {Fitter: ., Content: Cells}}
    children: [{name: Cells, row: {}}]
)");
    const auto content = area->Get<ContentProgressStep>("Strip");
    content->Initialize();
    auto& row = content->Controller();

    const auto shown = [&] { return Join(row.Shown(), " "); };
    row.Initialize(0);
    EXPECT_EQ(shown(), "...");
    row.Initialize(3);
    EXPECT_EQ(shown(), "1 2 3");

    row.Initialize(20);
    EXPECT_EQ(row.MaxCapacity, 7);
    EXPECT_EQ(shown(), "1 2 3 4 5 ... 20");
    // Tasks count from 0 and labels from 1. In a row of seven, five labels are followed by the
    // dots and the last task. Task 4 is label 5 and still fits; task 5 slides the five to start at
    // 5 - 3 = 2. From task 17 on, the last seven labels, 14 to 20, fill the row without dots, and
    // a step past the end, to 20, changes nothing.
    const std::pair<int, std::string> steps[] = {
        {4, "1 2 3 4 5 ... 20"},      {5, "2 3 4 5 6 ... 20"},      {16, "13 14 15 16 17 ... 20"},
        {17, "14 15 16 17 18 19 20"}, {18, "14 15 16 17 18 19 20"}, {20, "14 15 16 17 18 19 20"},
    };
    int current = 0;
    for (const auto& [task, expected] : steps) {
        while (current < task) {
            row.NextTaskStep();
            ++current;
        }
        EXPECT_EQ(shown(), expected) << "with task " << task << " current";
    }
}

TEST_F(WidgetKitTest, AResultWithACountdownClosesItselfOnceAndASecondOneDropsTheFirstsAction) {
    const auto popup = ResultPopup();
    auto& controller = popup->Controller();
    controller.Localize({{"Quiz.Popup.WrongAnswer", "Wrong"}, {"Quiz.Popup.AttemptsRemaining", "{0} left"}});

    int first = 0;
    int second = 0;
    controller.ShowTimerPopupAboutWrongAnswer([&] { ++first; }, {}, 2);
    EXPECT_EQ(controller.GetResultDescription(), "Wrong\n2 left");
    EXPECT_TRUE(controller.IsShowInnerPopup());
    RunFor(1);
    // The second result comes after 1 second, and 2.5 more make 3.5 since the first. A countdown
    // is over within 3.5 seconds, so the first one, had it gone on, would have ended by the next
    // check.
    controller.ShowTimerPopupAboutWellDone([&] { ++second; });
    RunFor(2.5);
    EXPECT_EQ(second, 0) << "the countdown began again";
    RunFor(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(controller.IsShowInnerPopup());
    EXPECT_EQ(controller.GetCompletedDescription("42 s", 0, 0, 0), "42 s");
    // A count of zero gets no line, so the 0 in the middle vanishes. These keys were given no
    // translation and show as themselves.
    EXPECT_EQ(controller.GetCompletedDescription("42 s", 2, 0, 1),
              "42 s\n2 Quiz.Popup.Completed.ExcellentAnswers\n1 Quiz.Popup.Completed.WrongAnswers");
}

TEST_F(WidgetKitTest, ACountdownWakesTheLoopAtRestWhenItEnds) {
    _runtime.SetTargetFrameRate(1000);
    // The loop's idle wait moves the test's clock on instead of sleeping. A loop that knew nothing
    // of the countdown could wait past its end, and the popup would close late.
    _runtime.SetIdleWait([&](double seconds) { _clock.Advance(seconds); });
    const auto popup = ResultPopup();
    auto& controller = popup->Controller();
    controller.ShowTimerPopupAboutWellDone([] {});
    const double shown = _clock.Now();
    // The limit of 10 seconds keeps a popup that never closes from hanging the test.
    while (controller.IsShowInnerPopup() && _clock.Now() < shown + 10) {
        _clock.Advance(FrameTime);
        _runtime.RunFrame();
        _runtime.WaitForNextFrame();
    }
    EXPECT_NEAR(_clock.Now() - shown, Quiz::ComponentPopupController::PopupTimerDefault, 2 * FrameTime)
        << "not at the loop's next wake after it";
}

TEST_F(WidgetKitTest, ATranslationWhosePlacesDoNotFitShowsAsItIs) {
    // One value is given, so only place 0 can be filled: {1} has nothing to show, and the lone
    // brace is no place at all. A key without a translation is shown itself.
    const SystemTranslations translations{{"Left", "{0} left"}, {"Broken", "{1} left"}, {"Brace", "{ left"}};
    EXPECT_EQ(TextOf(translations, "Left", 2), "2 left");
    EXPECT_EQ(TextOf(translations, "Broken", 2), "{1} left");
    EXPECT_EQ(TextOf(translations, "Brace", 2), "{ left");
    EXPECT_EQ(TextOf(translations, "Missing", 2), "Missing");

    // The popup of a wrong answer with such a text.
    const auto popup = ResultPopup();
    popup->Controller().Localize({{"Quiz.Popup.WrongAnswer", "Wrong"}, {"Quiz.Popup.AttemptsRemaining", "{1} left"}});
    popup->Controller().ShowTimerPopupAboutWrongAnswer([] {}, {}, 2);
    EXPECT_EQ(popup->Controller().GetResultDescription(), "Wrong\n{1} left");
}

TEST(WidgetKitTimes, TheClockAndTheWordsCountAllTheMinutes) {
    EXPECT_EQ(ClockText(0s), "00:00");
    EXPECT_EQ(ClockText(59min + 59s), "59:59");
    EXPECT_EQ(ClockText(65min + 7s + 900ms), "65:07") << "an hour and five minutes are 65, and seconds are cut";

    Quiz::ComponentTimerController timer;
    timer.Localize({{"Quiz.Time.Minute", "minute"},
                    {"Quiz.Time.Minutes", "minutes"},
                    {"Quiz.Time.Second", "second"},
                    {"Quiz.Time.Seconds", "seconds"}});
    // Minutes appear from 60 seconds on, and the seconds follow even when they are 0, with the
    // plural. There is no hour: 65 minutes stay 65.
    const std::pair<ModuleClock::duration, std::string> cases[] = {
        {1s, "1 second"}, {42s, "42 seconds"}, {60s, "1 minute 0 seconds"}, {65min, "65 minutes 0 seconds"}};
    for (const auto& [elapsed, words] : cases) {
        timer.StartDateTime = ModuleClock::time_point{};
        timer.StopDateTime = timer.StartDateTime + elapsed;
        EXPECT_EQ(timer.ResultTime(), words);
    }
}

TEST(WidgetKitConfirm, TheCardStandsAsideFromWhatItAsksAbout) {
    // A wide screen and a card at the bottom of it, as on the PC; a narrow one with a wide card, as on a phone.
    const Rect wide{0, 0, 1920, 1080}, narrow{0, 0, 1080, 1920};
    const Rect low{660, 120, 600, 240}, phoneLow{48, 200, 984, 300};
    struct Case {
        const char* what;
        Rect area, card, inSight, placed;
    };
    // Here y grows upwards. In the second case the thing ends at 900 + 120 = 1020, and a gap of 24
    // puts the card at 1044. In the third, the left place is 1100 - 24 - 600 = 476, nearer than
    // the right one, which would fit as well. Above means 150 + 100 + 24 = 274. Near the top, 1620
    // + 24 + 300 = 1944 exceeds 1920, so the card goes below, at 1500 - 24 - 300 = 1176.
    const Case cases[] = {
        {"clear already: it stays", wide, low, {900, 700, 120, 120}, low},
        {"covered in the middle: beside it, at its own height", wide, low, {900, 200, 120, 120}, {1044, 120, 600, 240}},
        {"covered towards its right: to the left", wide, low, {1100, 150, 120, 120}, {476, 120, 600, 240}},
        {"covered by something as wide as the screen: above it",
         wide,
         low,
         {100, 150, 1500, 100},
         {660, 274, 600, 240}},
        {"too narrow to go beside: above it", narrow, phoneLow, {480, 300, 120, 120}, {48, 444, 984, 300}},
        {"near the top of a narrow one: below it",
         narrow,
         {48, 1400, 984, 300},
         {480, 1500, 120, 120},
         {48, 1176, 984, 300}},
        {"no room anywhere: it stays", {0, 0, 700, 400}, {50, 50, 600, 300}, {100, 100, 500, 200}, {50, 50, 600, 300}},
    };
    for (const auto& [what, area, card, inSight, placed] : cases) {
        EXPECT_EQ(ItemPopupConfirmView::PlaceClearOf(card, inSight, area, 24), placed) << what;
    }
}

TEST_F(WidgetKitTest, TheInputSurfaceClicksForATapOfOnePointerAndNotForADrag) {
    const auto surface = SceneObject::Create("Surface")->Add<InputHandler>();
    std::string heard;
    surface->AddPointerDownListener(this, [&] { heard += "down "; });
    surface->AddPointerUpListener(this, [&] { heard += "up "; });
    surface->AddPointerClickListener(this, [&](const PointerEvent&) { heard += "click "; });

    // Sends the click even after a drag, so it is the surface that has to hold it back. The text
    // heard is handed out and emptied, ready for the next tap.
    const auto tap = [&](int pointerId, bool drags) {
        const PointerEvent event{.pointerId = pointerId};
        surface->OnPointerDown(event);
        surface->OnDragPossible(event);
        if (drags) surface->OnBeginDrag(event);
        surface->OnPointerUp(event);
        surface->OnPointerClick(event);
        return std::exchange(heard, {});
    };
    EXPECT_EQ(tap(InputHandler::MouseId0, false), "down up click ");
    EXPECT_EQ(tap(InputHandler::MouseId0, true), "down up ");
    EXPECT_EQ(tap(-2, false), "down up ") << "another button of the mouse";
    surface->Interactable = false;
    EXPECT_EQ(tap(InputHandler::TouchId0, false), "");
}

TEST_F(WidgetKitTest, AResultClosedWhileItFadesInStaysHidden) {
    const auto popup = ResultPopup();
    popup->Controller().ShowPopupAboutWellDone({});
    // Stops while the fade is still running. The full second after the closing gives a leftover
    // fade time to raise the alpha again, which must not happen.
    RunFor(0.1);
    popup->Controller().HideResult({});
    RunFor(1);
    EXPECT_EQ(popup->Object().Child("Result")->Find<CanvasGroup>()->Alpha(), 0);
    EXPECT_FALSE(popup->Controller().IsShowInnerPopup());
}

TEST_F(WidgetKitTest, TheQuizBarTakesThePortraitLayoutInPortraitUnlessItIsUniversal) {
    const auto panel = Service<Templates>().Build(R"(
name: Bar
Quiz.ComponentControlElements: {_view: {Landscape: Landscape, Portrait: Portrait}}
children:
  - {name: Landscape, group: {}, ContentControlElements: {}}
  - {name: Portrait, group: {}, ContentControlElements: {}}
)");
    const auto bar = panel->Find<Quiz::ComponentControlElements>();
    bar->Initialize();
    const auto shown = [&] {
        return panel->Child("Landscape")->Find<CanvasGroup>()->Alpha() == 1 ? "landscape" : "portrait";
    };
    struct Case {
        bool isUniversal;
        bool isPortrait;
        std::string layout;
    };
    for (const Case& each : {Case{false, false, "landscape"}, Case{false, true, "portrait"},
                             Case{true, false, "landscape"}, Case{true, true, "landscape"}}) {
        // Set before the orientation is told, as that call picks the layout. One bar goes through
        // all the cases, so each later case starts from the layout the one before it left.
        bar->IsUniversal = each.isUniversal;
        each.isPortrait ? bar->ScreenOrientationToPortrait() : bar->ScreenOrientationToLandscape();
        EXPECT_EQ(shown(), each.layout) << each.isUniversal << " " << each.isPortrait;
    }
}

TEST_F(WidgetKitTest, ASwipeCountsOnlyFromTheEdgeTowardsTheMiddle) {
    const auto camera = SceneObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->Add<Camera>();
    Swipe::SwipeMouse source;
    Swipe::SwipeLeft left;
    int swipes = 0;
    struct Counter : Owner {
        void Count() { ++*count; }
        int* count;
    } counter;
    counter.count = &swipes;
    left.AddListener(&counter, &Counter::Count);
    left.AddListener(&counter, &Counter::Count);
    source.AddPhaseEndedListener(&left, &Swipe::SwipeLeft::SwipeProcess);

    // The drags start at shares of this width, which is why the test needs a main camera.
    const float width = Camera::Main()->PixelArea().width;
    const auto drag = [&](float fromShare, Vector2 by) {
        const Vector2 start{width * fromShare, 300};
        source.OnPhaseBegan(start);
        source.OnPhaseMoved(start + by);
        source.OnPhaseEnded();
    };
    // Starts 5 percent from the right edge and goes 60 to the left, beyond the tolerance of 50.
    // The same drag from the middle does not count.
    drag(0.95f, {-60, 0});
    EXPECT_EQ(swipes, 1) << "once, though added twice";
    drag(0.5f, {-60, 0});
    EXPECT_EQ(swipes, 1);
    drag(0.95f, {-50, 0});
    EXPECT_EQ(swipes, 1) << "exactly the tolerance is no direction";
    drag(0.95f, {-60, -60});
    EXPECT_EQ(swipes, 1) << "equal distances count as vertical";
}

} // namespace
} // namespace VRK::Module::Kit
