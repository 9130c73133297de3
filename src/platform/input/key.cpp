#include "platform/input/key.h"

#include "platform/base/strings.h"
#include "platform/serial/value.h"

namespace VRK {
namespace {

constexpr std::pair<std::string_view, Key> NamedKeys[] = {
    {"None", Key::None},
    {"Return", Key::Return},
    {"Enter", Key::Return},
    {"KeypadEnter", Key::KeypadEnter},
    {"Escape", Key::Escape},
    {"Tab", Key::Tab},
    {"Space", Key::Space},
    {"Backspace", Key::Backspace},
    {"Delete", Key::Delete},
    {"Insert", Key::Insert},
    {"BackQuote", Key::BackQuote},
    {"Plus", Key::Plus},
    {"Minus", Key::Minus},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Home", Key::Home},
    {"End", Key::End},
    {"PageUp", Key::PageUp},
    {"PageDown", Key::PageDown},
    {"Shift", Key::LeftShift},
    {"LeftShift", Key::LeftShift},
    {"RightShift", Key::RightShift},
    {"Ctrl", Key::LeftControl},
    {"LeftControl", Key::LeftControl},
    {"RightControl", Key::RightControl},
    {"Alt", Key::LeftAlt},
    {"LeftAlt", Key::LeftAlt},
    {"RightAlt", Key::RightAlt},
    {"MouseLeft", Key::MouseLeft},
    {"MouseRight", Key::MouseRight},
    {"MouseMiddle", Key::MouseMiddle},
};

Key After(Key first, long long steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

} // namespace

std::optional<Key> ParseKey(std::string_view name) {
    for (const auto& [known, key] : NamedKeys) {
        if (EqualsIgnoringCase(name, known)) return key;
    }
    const std::string lower = ToLowerAscii(name);
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return After(Key::A, lower[0] - 'a');
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9') return After(Key::Digit0, lower[0] - '0');

    const auto number = lower.starts_with('f') ? ParseInteger(name.substr(1)) : std::nullopt;
    if (number >= 1 && number <= 12) return After(Key::F1, *number - 1);
    return std::nullopt;
}

void Read(const Value& value, Key& out, const Reader&) {
    const auto key = ParseKey(value.AsText());
    if (!key) value.Fail("expected the name of a key");
    out = *key;
}

} // namespace VRK
