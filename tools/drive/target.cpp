/*
 * Decides whether an object is the one a target names: by identity, by shown text or by the end of
 * its path, in that order. Both sides of a text comparison pass through OnOneLine.
 */
#include "drive/target.h"

#include <sstream>

#include "platform/ui/text/label.h"

namespace VRK::Drive {

Target::Target(std::string spelling) : _spelling(std::move(spelling)) {
    // A lone quote or an empty pair is too short for a text and is taken as a path.
    if (_spelling.size() > 2 && _spelling.starts_with('"') && _spelling.ends_with('"')) {
        _text = OnOneLine(_spelling.substr(1, _spelling.size() - 2));
    }
}

bool Target::Matches(const SceneObject& object) const {
    if (_object) return _object->Get() == &object;
    if (_text) return TextOn(object) == *_text;
    // The slashes keep names whole: `Login` fits `UserName/Login` but not `UserName/input_Login`.
    return _spelling.ends_with(object.Name()) && ("/" + object.FullPath()).ends_with("/" + _spelling);
}

Target Text(std::string_view text) {
    return fmt::format("\"{}\"", text);
}

std::string TextOn(const SceneObject& object) {
    const Label* label = FindEnabled<Label>(object);
    return label && label->GetColor().a > 0 && label->FontSize() > 0 ? OnOneLine(label->PlainText()) : "";
}

std::string OnOneLine(std::string_view text) {
    std::string line;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) line += line.empty() ? word : " " + word;
    return line;
}

} // namespace VRK::Drive
