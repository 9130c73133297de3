#pragma once

#include "content/server/records/resources.h"
#include "platform/base/event.h"

namespace VRK::Models {

/// The fixed texts of the interface in every culture, and which culture is shown.
class LocalizationModel {
public:
    /// Key to text.
    using Translations = std::map<std::string, std::string, std::less<>>;
    /// By culture code.
    using TranslationTables = std::map<std::string, Translations, std::less<>>;

    /// Empty until the login screen is first shown.
    const std::string& CurrentLanguageCultureCode() const { return _cultureCode; }
    void SetCurrentLanguageCultureCode(std::string cultureCode);
    void ForceChangeLanguage() const { OnLanguageChanged.Fire(); }

    /// The fallback culture stands in for one that has no table at all. A missing key gives a text that says so.
    std::string GetSystemTranslations(std::string_view cultureCode, std::string_view key) const;
    std::string GetCurrentSystemTranslations(std::string_view key) const;
    const Translations& CurrentSystemTranslations() const { return TableOf(_cultureCode); }
    /// Culture code to text, for those available languages that have the key.
    std::map<std::string, std::string> GetAllTranslationsByKey(std::string_view key) const;

    /// A name from the server in the current culture, else in the fallback culture, else `rawName` marked as
    /// untranslated. `names` is a list of records with `Culture` and `Name`, or a map from culture code to name.
    template <class Names>
    std::string NameOf(const Names& names, std::string_view rawName) const {
        return NameIn(_cultureCode, names, rawName);
    }

    template <class Names>
    std::string NameIn(std::string_view cultureCode, const Names& names, std::string_view rawName) const {
        if (const std::string* name = Find(names, cultureCode)) return *name;
        if (const std::string* name = Find(names, FallbackCultureCode)) return *name;
        return std::string(rawName) + " NO TRANSLATION";
    }

    /// These are empty for a language that is not available.
    std::string GetLanguageNameByCultureCode(std::string_view cultureCode) const;
    std::string GetCultureCodeByLanguage(std::string_view name) const;
    std::vector<std::string> LanguageNames() const;
    /// The place of a culture in `AvailableLanguages`; -1 when it has none.
    int IndexOfLanguage(std::string_view cultureCode) const;

    Event<> OnLanguageChanged;

    const std::string FallbackCultureCode = "en-US";
    std::vector<Server::LanguageResource> AvailableLanguages;
    TranslationTables AllSystemTranslations;

private:
    template <class Name>
    static const std::string* Find(const std::vector<Name>& names, std::string_view cultureCode) {
        const auto found = std::ranges::find(names, cultureCode, &Name::Culture);
        return found == names.end() ? nullptr : &found->Name;
    }

    static const std::string* Find(const std::map<std::string, std::string>& names, std::string_view cultureCode);
    const Translations& TableOf(std::string_view cultureCode) const;

    std::string _cultureCode;
};

} // namespace VRK::Models
