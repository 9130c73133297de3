#pragma once

#include <map>
#include <string>

#include <fmt/format.h>

/// The system translations of the module's culture, which the kit's widgets are given to show their fixed texts.
namespace VRK::Module::Kit {

using SystemTranslations = std::map<std::string, std::string, std::less<>>;

/// The text of a key; a key that the table lacks shows as itself, so that a missing text is seen and not blank.
inline std::string TextOf(const SystemTranslations& translations, std::string_view key) {
    const auto found = translations.find(key);
    return found == translations.end() ? std::string(key) : found->second;
}

/// A translated text with its places ("{0}") filled in. A translation whose places do not fit the values shows as it
/// is: a faulty text must not take the screen down with it.
template <class... Values>
std::string FormatText(const std::string& text, const Values&... values) {
    try {
        return fmt::format(fmt::runtime(text), values...);
    } catch (const fmt::format_error&) {
        return text;
    }
}

/// The text of a key with its places filled in.
template <class... Values>
std::string TextOf(const SystemTranslations& translations, std::string_view key, const Values&... values) {
    return FormatText(TextOf(translations, key), values...);
}

} // namespace VRK::Module::Kit
