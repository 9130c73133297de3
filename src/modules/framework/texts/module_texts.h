#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/base/error.h"
#include "platform/scene/runtime.h"

/// The fixed texts of a module's own screens, in three languages, from an XML table that the module carries:
///
///     <Data><English><Item Key="Start" Word="Start"/></English><Norwegian_NB>...</Norwegian_NB>...</Data>
///
/// Each module family has one table and one language, made afresh when the module starts, so nothing of a module's
/// last run is left in the next.
namespace VRK::Module::Texts {

enum class Language { English = 0, Norwegian_NB = 1, Norwegian_NN = 2 };

/// "nb-NO" and "nn-NO" exactly give the Norwegian languages; any other culture, English.
Language LanguageOf(std::string_view cultureCode);
std::string_view NameOf(Language language);
/// A number written with a point, as the language writes it: the Norwegian languages put a comma in its place.
std::string WithDecimalMark(Language language, std::string number);

/// One loaded table.
class ModuleTextTable {
public:
    /// Reads the table and chooses the culture's language. Throws, saying why, when it is not such a table: it is not
    /// well formed, has no `Data`, names a language twice, or holds an entry without "Key" or "Word".
    ModuleTextTable(std::string_view xml, std::string_view cultureCode);

    void SetLanguage(std::string_view cultureCode) { CurrentLanguage = LanguageOf(cultureCode); }
    /// In the current language only; none when it lacks the key.
    std::optional<std::string> GetWord(std::string_view key) const;
    std::optional<std::string> GetWord(std::string_view language, std::string_view key) const;
    /// The current language's words by key; empty for a language that the table lacks.
    const std::map<std::string, std::string, std::less<>>& GetKeys() const;

    Language CurrentLanguage = Language::English;

private:
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> _languages;
};

/// The reader of one family: `Classification::LocalizationController`, `SolarSystem::...`, `Lens::...`,
/// `PeriodicTable::...`. Its table is a service of the runtime, replaced by every `Init`.
template <class Family>
class LocalizationController {
public:
    static void Init(std::string_view currentLanguage, std::string_view xml) {
        Table() = ModuleTextTable(xml, currentLanguage);
    }
    static void SetLanguage(std::string_view currentLanguage) { Current().SetLanguage(currentLanguage); }
    /// The word, or an empty text when the language lacks it or no table is loaded.
    static std::string GetWord(std::string_view key) {
        return Table() ? Table()->GetWord(key).value_or(std::string()) : std::string();
    }
    /// The current language's words by key; none until a table is loaded, as a module's controls may be used while its
    /// bundle still loads.
    static const std::map<std::string, std::string, std::less<>>& GetKeys() {
        static const std::map<std::string, std::string, std::less<>> none;
        return Table() ? Table()->GetKeys() : none;
    }
    static Language CurrentLanguage() { return Table() ? Table()->CurrentLanguage : Language::English; }

private:
    struct Loaded {
        std::optional<ModuleTextTable> table;
    };
    static std::optional<ModuleTextTable>& Table() { return Service<Loaded>().table; }
    static ModuleTextTable& Current() {
        if (!Table()) throw Error("The texts of a module are asked for before they are loaded");
        return *Table();
    }
};

} // namespace VRK::Module::Texts
