#pragma once

#include <map>
#include <string>

/// The system translations of the module's culture, which the kit's widgets are given to show their fixed texts.
namespace VRK::Module::Kit {

using SystemTranslations = std::map<std::string, std::string, std::less<>>;

/// The text of a key; a key that the table lacks shows as itself, so that a missing text is seen and not blank.
inline std::string TextOf(const SystemTranslations& translations, std::string_view key) {
    const auto found = translations.find(key);
    return found == translations.end() ? std::string(key) : found->second;
}

} // namespace VRK::Module::Kit
