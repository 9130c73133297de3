/*
 * Tests how Input turns a queue of posted events into the state that one frame sees. Events that
 * would hide each other within a frame, such as a press and its release, are spread over the
 * following frames, and whatever was posted after them waits too. That is why many tests post
 * everything at once and then run empty frames to watch the rest arrive. The last test covers the
 * translation of SDL key codes instead.
 */
#include "platform/input/input.h"

#include <SDL.h>

#include "platform/input/input_source.h"
#include "platform/scene/runtime.h"
#include "support/matchers.h"

namespace VRK {
namespace {

using testing::ElementsAre;

class InputTest : public testing::Test, public Owner {
protected:
    void RunFrame(std::initializer_list<InputEvent> events = {}) {
        for (const InputEvent& event : events) input.Post(event);
        runtime.RunFrame();
    }

    Runtime runtime;
    Input& input = runtime.Get<Input>();
};

TEST_F(InputTest, AClickWithinOneSlowFrameIsSeenWhereItHappened) {
    // The release waits for the second frame and the move to x 90 for the third, so the click is
    // seen at (10, 10) throughout.
    RunFrame({MouseMoved{{10, 10}}, KeyPressed{Key::MouseLeft}, KeyReleased{Key::MouseLeft}, MouseMoved{{90, 10}}});
    EXPECT_TRUE(input.WasPressed(Key::MouseLeft) && input.IsHeld(Key::MouseLeft));
    // The first known position has nothing to be measured from, so it gives no movement.
    EXPECT_EQ(input.MouseDelta(), Vector2(0));

    RunFrame();
    EXPECT_TRUE(input.WasReleased(Key::MouseLeft) && !input.WasPressed(Key::MouseLeft));
    EXPECT_EQ(input.MousePosition(), Vector2(10, 10));

    RunFrame();
    EXPECT_FALSE(input.WasReleased(Key::MouseLeft));
    EXPECT_EQ(input.MouseDelta(), Vector2(80, 0));
}

TEST_F(InputTest, FastTypingKeepsItsOrderAndItsModifiers) {
    RunFrame({KeyPressed{Key::LeftShift}, KeyPressed{Key::Tab}, KeyReleased{Key::Tab}, KeyReleased{Key::LeftShift},
              KeyPressed{Key::A}, TextTyped{"a"}});
    // The release of Tab is held back, and the release of Shift queues behind it. Otherwise Shift
    // would seem to be up when Tab is handled.
    EXPECT_TRUE(input.WasPressed(Key::Tab) && input.IsShiftHeld());
    EXPECT_TRUE(input.Keystrokes().back().withShift);

    RunFrame();
    // The typed text is joined to the keystroke of the key that produced it.
    EXPECT_EQ(input.Keystrokes().back().text, "a");

    RunFrame({KeyPressed{Key::A}});
    EXPECT_FALSE(input.WasPressed(Key::A)) << "A repeat is no new press";
    EXPECT_EQ(input.Keystrokes().size(), 1);
}

TEST_F(InputTest, OnlyTheFirstFingerDrivesTheMouse) {
    RunFrame({FingerChanged{7, TouchPhase::Began, {10, 10}}, FingerChanged{8, TouchPhase::Began, {50, 50}},
              FingerChanged{7, TouchPhase::Moved, {12, 10}}, FingerChanged{7, TouchPhase::Moved, {15, 10}}});
    ASSERT_EQ(input.Touches().size(), 2);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(input.WasPressed(Key::MouseLeft));

    RunFrame();
    // Both moves waited for the frame after Began and arrive as one: from 10 to 15 gives 5.
    EXPECT_EQ(input.Touches()[0].delta, Vector2(5, 0));
    EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Stationary);

    RunFrame({FingerChanged{7, TouchPhase::Ended, {15, 10}}, FingerChanged{8, TouchPhase::Moved, {60, 50}}});
    // The pointer lasts through the frame of the release, so that the release still has a
    // position.
    EXPECT_TRUE(input.WasReleased(Key::MouseLeft) && input.HasPointer());
    EXPECT_EQ(input.MousePosition(), Vector2(15, 10));

    RunFrame();
    EXPECT_EQ(input.Touches().size(), 1);
    // Finger 8 is still down but does not take over the mouse.
    EXPECT_FALSE(input.HasPointer());
}

TEST_F(InputTest, TheMouseCanActAsAFinger) {
    input.SetMouseActsAsFinger(true);
    RunFrame({MouseMoved{{1, 1}}, KeyPressed{Key::MouseLeft}, MouseMoved{{5, 1}}});

    std::vector<TouchPhase> phases;
    for (; !input.Touches().empty(); RunFrame()) {
        phases.push_back(input.Touches()[0].phase);
        // Posted when the third phase is seen, after a frame without movement has given
        // Stationary. This release is what ends the touch, and with it the loop.
        if (phases.size() == 3) input.Post(KeyReleased{Key::MouseLeft});
    }
    EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary, TouchPhase::Ended));
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
    std::vector<bool> changes;
    runtime.FocusChanged.Add(this, [&](bool hasFocus) { changes.push_back(hasFocus); });
    RunFrame({FocusChanged{true}, KeyPressed{Key::LeftAlt}, FingerChanged{1, TouchPhase::Began, {}}});
    RunFrame({FocusChanged{false}});

    EXPECT_TRUE(input.WasReleased(Key::LeftAlt) && input.WasReleased(Key::MouseLeft));
    EXPECT_EQ(input.Touches().at(0).phase, TouchPhase::Cancelled);
    // Gaining a focus that the runtime already had is no change, so only the loss is reported.
    EXPECT_THAT(changes, ElementsAre(false));
}

TEST_F(InputTest, TheKeypadsDigitsAreTheDigitsOfTheTopRow) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    std::vector<Key> keys;
    {
        const auto source = MakeWindowInputSource();
        // SDL numbers the keypad from 1 to 9 with 0 after 9, so counting up from the keypad's 0
        // would give wrong digits.
        for (const SDL_Keycode code : {SDLK_KP_0, SDLK_KP_1, SDLK_KP_9, SDLK_5}) {
            SDL_Event event{};
            event.type = SDL_KEYDOWN;
            event.key.keysym.sym = code;
            SDL_PushEvent(&event);
        }
        for (const InputEvent& event : source->Poll()) {
            if (const auto* pressed = std::get_if<KeyPressed>(&event)) keys.push_back(pressed->key);
        }
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    EXPECT_THAT(keys, ElementsAre(Key::Digit0, Key::Digit1, Key::Digit9, Key::Digit5));
}

} // namespace
} // namespace VRK
