#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/serial/fwd.h"

namespace VRK {

// clang-format off
/// A key by what it means in the user's layout, or a mouse button.
enum class Key : std::uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Return, KeypadEnter, Escape, Tab, Space, Backspace, Delete, Insert, BackQuote, Plus, Minus,
    Left, Right, Up, Down, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    MouseLeft, MouseRight, MouseMiddle,
};
// clang-format on

inline constexpr int KeyCount = static_cast<int>(Key::MouseMiddle) + 1;

constexpr bool IsModifier(Key key) {
    return key >= Key::LeftShift && key <= Key::RightAlt;
}

constexpr bool IsMouseButton(Key key) {
    return key >= Key::MouseLeft;
}

/// A key by its name above, in any case. A digit is its own name, and "Enter", "Shift", "Ctrl" and "Alt" are known too.
std::optional<Key> ParseKey(std::string_view name);
void Read(const Value& value, Key& out, const Reader&);

} // namespace VRK
