/*
 * Gathers the YAML files of a folder into one map and checks each entry while loading, so that
 * writing the XML table can look up every culture without a check of its own.
 */
#include "server/library/translations.h"

#include "platform/serial/xml.h"
#include "platform/serial/yaml.h"

namespace VRK::Serving {

Translations::Translations(const Path& folder) {
    for (const Path& file : std::filesystem::directory_iterator(folder)) {
        if (file.extension() != ".yaml") continue;
        const Value document = LoadYaml(file);
        for (const auto& [key, value] : document.Entries()) {
            auto text = Decode<Text>(value);
            for (const char* culture : Cultures) {
                // Indexing adds an empty text for a culture that is missing, so missing and empty
                // fail alike.
                if (text[culture].empty()) value.Fail(fmt::format("\"{}\" has no text in {}", key, culture));
            }
            // The three cultures are in the map by now, so a fourth entry can only be a stray key,
            // such as words after an unquoted comma.
            if (text.size() > Cultures.size()) value.Fail(fmt::format("\"{}\" has a comma that needs quotes", key));
            if (!_texts.emplace(key, text).second) value.Fail(fmt::format("\"{}\" is in another file too", key));
        }
    }
}

std::string Translations::ToTable() const {
    XmlElement root{.name = "Data"};
    for (const char* culture : Cultures) {
        XmlElement& table = root.children.emplace_back(XmlElement{.name = culture});
        for (const auto& [key, text] : _texts) {
            table.children.push_back({.name = "Item", .attributes = {{"Key", key}, {"Value", text.at(culture)}}});
        }
    }
    return ToXml(root);
}

} // namespace VRK::Serving
