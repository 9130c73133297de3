/*
 * Reads a module's XML table into one map of words per language and looks words up in the chosen
 * one. The language's name from `NameOf` is the link: it must equal the element's name in the
 * table for the words to be found.
 */
#include "modules/framework/texts/module_texts.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/serial/xml.h"

namespace VRK::Module::Texts {

Language LanguageOf(std::string_view cultureCode) {
    if (cultureCode == "nb-NO") return Language::Norwegian_NB;
    if (cultureCode == "nn-NO") return Language::Norwegian_NN;
    return Language::English;
}

std::string WithDecimalMark(Language language, std::string number) {
    if (language == Language::Norwegian_NB || language == Language::Norwegian_NN)
        std::ranges::replace(number, '.', ',');
    return number;
}

std::string_view NameOf(Language language) {
    switch (language) {
        case Language::Norwegian_NB: return "Norwegian_NB";
        case Language::Norwegian_NN: return "Norwegian_NN";
        case Language::English: break;
    }
    return "English";
}

// Throws before the object exists, so a failed `Init` leaves the family's former table in place.
ModuleTextTable::ModuleTextTable(std::string_view xml, std::string_view cultureCode) {
    const XmlElement root = ParseXml(xml);
    if (root.name != "Data") throw Error("A module's texts begin with \"{}\", not Data", root.name);
    for (const XmlElement& language : root.children) {
        auto [words, isNew] = _languages.try_emplace(language.name);
        if (!isNew) throw Error("A module's texts name the language {} twice", language.name);
        for (const XmlElement& entry : language.children) {
            const auto key = entry.attributes.find("Key");
            const auto word = entry.attributes.find("Word");
            if (key == entry.attributes.end() || word == entry.attributes.end()) {
                throw Error("An entry of {} in a module's texts lacks its Key or Word", language.name);
            }
            // A key repeated within one language keeps its last word, whereas a repeated language
            // is an error.
            words->second.insert_or_assign(key->second, word->second);
        }
    }
    // Does not check that the table holds the language; if it does not, lookups find nothing and
    // do not fall back to English.
    SetLanguage(cultureCode);
}

std::optional<std::string> ModuleTextTable::GetWord(std::string_view key) const {
    return GetWord(NameOf(CurrentLanguage), key);
}

std::optional<std::string> ModuleTextTable::GetWord(std::string_view language, std::string_view key) const {
    const auto words = _languages.find(language);
    if (words == _languages.end()) return std::nullopt;
    const auto word = words->second.find(key);
    return word == words->second.end() ? std::nullopt : std::optional(word->second);
}

const std::map<std::string, std::string, std::less<>>& ModuleTextTable::GetKeys() const {
    // Static, so that the returned reference stays valid. The other reference points into this
    // table, and callers must not keep it past the next `Init`.
    static const std::map<std::string, std::string, std::less<>> none;
    const auto words = _languages.find(NameOf(CurrentLanguage));
    return words == _languages.end() ? none : words->second;
}

} // namespace VRK::Module::Texts
