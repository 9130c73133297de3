/*
 * Looks up interface texts and language names in two separate collections: the translation tables,
 * keyed by culture, and the list of available languages. A culture may be in one and not in the
 * other, so lookups allow for a miss in either. Changing the culture fires the event that tells
 * listeners to read their texts again.
 */
#include "content/localization/localization_model.h"

namespace VRK::Models {

void LocalizationModel::SetCurrentLanguageCultureCode(std::string cultureCode) {
    // Setting the same culture again fires nothing; `ForceChangeLanguage` is there for listeners
    // that must refresh all the same.
    if (cultureCode == _cultureCode) return;
    _cultureCode = std::move(cultureCode);
    // Fired after the assignment, so a listener that asks for current texts gets the new culture.
    OnLanguageChanged.Fire();
}

std::string LocalizationModel::GetSystemTranslations(std::string_view cultureCode, std::string_view key) const {
    // The fallback works by whole table: a key missing from a table that exists is not sought in
    // the fallback culture.
    const Translations& table = TableOf(cultureCode);
    const auto found = table.find(key);
    return found == table.end() ? fmt::format("Error: Key [{}] doesn't exist", key) : found->second;
}

std::string LocalizationModel::GetCurrentSystemTranslations(std::string_view key) const {
    return GetSystemTranslations(_cultureCode, key);
}

std::map<std::string, std::string> LocalizationModel::GetAllTranslationsByKey(std::string_view key) const {
    std::map<std::string, std::string> texts;
    for (const auto& language : AvailableLanguages) {
        // Searched directly and not through `TableOf`, which would pass off fallback texts as this
        // language's own.
        const auto table = AllSystemTranslations.find(language.Culture);
        if (table == AllSystemTranslations.end()) continue;
        if (const auto text = table->second.find(key); text != table->second.end()) {
            texts.emplace(language.Culture, text->second);
        }
    }
    return texts;
}

std::string LocalizationModel::GetLanguageNameByCultureCode(std::string_view cultureCode) const {
    const std::string* name = Find(AvailableLanguages, cultureCode);
    return name ? *name : "";
}

std::string LocalizationModel::GetCultureCodeByLanguage(std::string_view name) const {
    const auto found = std::ranges::find(AvailableLanguages, name, &Server::LanguageResource::Name);
    return found == AvailableLanguages.end() ? "" : found->Culture;
}

std::vector<std::string> LocalizationModel::LanguageNames() const {
    std::vector<std::string> names;
    // Keeps the order of `AvailableLanguages`, so a position here matches what `IndexOfLanguage`
    // returns.
    std::ranges::transform(AvailableLanguages, std::back_inserter(names), &Server::LanguageResource::Name);
    return names;
}

int LocalizationModel::IndexOfLanguage(std::string_view cultureCode) const {
    const auto found = std::ranges::find(AvailableLanguages, cultureCode, &Server::LanguageResource::Culture);
    return found == AvailableLanguages.end() ? -1 : static_cast<int>(found - AvailableLanguages.begin());
}

const std::string* LocalizationModel::Find(const std::map<std::string, std::string>& names,
                                           std::string_view cultureCode) {
    // This map's default comparison cannot search by a string view, so a string is made for the
    // lookup.
    const auto found = names.find(std::string(cultureCode));
    return found == names.end() ? nullptr : &found->second;
}

const LocalizationModel::Translations& LocalizationModel::TableOf(std::string_view cultureCode) const {
    // Static because a reference to it is returned and has to outlive the call.
    static const Translations none;
    auto table = AllSystemTranslations.find(cultureCode);
    // With tables for "en-US" and "nb-NO" only, "nn-NO" gets the one for "en-US".
    if (table == AllSystemTranslations.end()) table = AllSystemTranslations.find(FallbackCultureCode);
    return table == AllSystemTranslations.end() ? none : table->second;
}

} // namespace VRK::Models
