#include <SDL.h>

#include "platform/input/input_source.h"
#include "platform/render/screen.h"
#include "platform/scene/runtime.h"

namespace VRK {
namespace {

constexpr std::pair<SDL_Keycode, Key> SingleKeys[] = {
    {SDLK_RETURN, Key::Return},
    // The keypad's digits are the digits: nothing tells them apart from the top row's.
    {SDLK_KP_0, Key::Digit0},
    {SDLK_KP_ENTER, Key::KeypadEnter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_INSERT, Key::Insert},
    {SDLK_PLUS, Key::Plus},
    {SDLK_KP_PLUS, Key::Plus},
    {SDLK_MINUS, Key::Minus},
    {SDLK_KP_MINUS, Key::Minus},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt},
};

constexpr std::tuple<SDL_Keycode, SDL_Keycode, Key> KeyRanges[] = {
    {SDLK_a, SDLK_z, Key::A},
    {SDLK_0, SDLK_9, Key::Digit0},
    {SDLK_KP_1, SDLK_KP_9, Key::Digit1},
    {SDLK_F1, SDLK_F12, Key::F1},
};

Key KeyOf(const SDL_Keysym& symbol) {
    // This key goes by its place, left of the 1: in the Norwegian layout the character is a dead key.
    if (symbol.scancode == SDL_SCANCODE_GRAVE) return Key::BackQuote;
    for (const auto& [first, last, key] : KeyRanges) {
        if (symbol.sym >= first && symbol.sym <= last)
            return static_cast<Key>(static_cast<int>(key) + symbol.sym - first);
    }
    for (const auto& [code, key] : SingleKeys) {
        if (symbol.sym == code) return key;
    }
    return Key::None;
}

Key KeyOf(const SDL_MouseButtonEvent& event) {
    switch (event.button) {
        case SDL_BUTTON_LEFT: return Key::MouseLeft;
        case SDL_BUTTON_RIGHT: return Key::MouseRight;
        case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
        default: return Key::None;
    }
}

MouseMoved MoveTo(int x, int y) {
    return {Service<Screen>().FromWindowPoint(Vector2(x, y) + 0.5f)};
}

FingerChanged ChangeOf(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    return {static_cast<int>(event.fingerId), phase, Vector2(event.x, 1 - event.y) * Vector2(Service<Screen>().Size())};
}

std::optional<InputEvent> Translate(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusChanged{true};
        case SDL_WINDOWEVENT_FOCUS_LOST: return FocusChanged{false};
        case SDL_WINDOWEVENT_MINIMIZED: return PauseChanged{true};
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return PauseChanged{false};
        case SDL_WINDOWEVENT_LEAVE: return MouseLeftWindow{};
        default: return std::nullopt;
    }
}

std::optional<InputEvent> Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN: return KeyPressed{KeyOf(event.key.keysym)};
        case SDL_KEYUP: return KeyReleased{KeyOf(event.key.keysym)};
        case SDL_TEXTINPUT: return TextTyped{event.text.text};
        case SDL_MOUSEMOTION: return MoveTo(event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN: return KeyPressed{KeyOf(event.button)};
        case SDL_MOUSEBUTTONUP: return KeyReleased{KeyOf(event.button)};
        case SDL_MOUSEWHEEL: return WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN: return ChangeOf(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return ChangeOf(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP: return ChangeOf(event.tfinger, TouchPhase::Ended);
        case SDL_WINDOWEVENT: return Translate(event.window);
        case SDL_QUIT: return QuitRequested{};
        default: return std::nullopt;
    }
}

class WindowInputSource final : public InputSource {
public:
    WindowInputSource() {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // `Input` lets fingers drive the mouse itself.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_StartTextInput();
        Runtime::Current().SetIdleWait(
            [](double seconds) { SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000))); });
    }
    WindowInputSource(const WindowInputSource&) = delete;
    WindowInputSource& operator=(const WindowInputSource&) = delete;
    ~WindowInputSource() override { Runtime::Current().SetIdleWait(nullptr); }

    std::vector<InputEvent> Poll() override {
        std::vector<InputEvent> events;
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            // The window may have come up under a mouse that has not moved since.
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                events.emplace_back(MoveTo(event.button.x, event.button.y));
            }
            if (auto translated = Translate(event)) events.push_back(std::move(*translated));
        }

        // Places count from the bottom, so a resize moves a mouse that lies still.
        Screen& screen = Service<Screen>();
        const Vector2Int sizeBefore = screen.Size();
        screen.FollowWindow();
        if (Vector2Int mouse; screen.Size() != sizeBefore && SDL_GetMouseFocus()) {
            SDL_GetMouseState(&mouse.x, &mouse.y);
            events.emplace_back(MoveTo(mouse.x, mouse.y));
        }
        return events;
    }

    std::string Clipboard() const override {
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

} // namespace

std::unique_ptr<InputSource> MakeWindowInputSource() {
    return std::make_unique<WindowInputSource>();
}

} // namespace VRK
