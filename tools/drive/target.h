#pragma once

#include <string>
#include <string_view>

#include "platform/scene/scene_object.h"

namespace VRK::Drive {

/// Names something on the screen: by the end of its path, `UserName/input_Login`, or by its text in double quotes,
/// `"Human eye"`.
class Target {
public:
    Target(std::string spelling);
    Target(const char* spelling) : Target(std::string(spelling)) {}
    /// That very object.
    Target(const Ref<SceneObject>& object) : _spelling(object->FullPath()), _object(object) {}

    const std::string& Spelling() const { return _spelling; }
    /// Names in a path are matched whole. In a text, any run of blanks and line breaks counts as one blank.
    bool Matches(const SceneObject& object) const;

private:
    std::string _spelling;
    std::optional<std::string> _text;
    std::optional<Ref<SceneObject>> _object;
};

/// The target that shows a text: `Click(Text("Sign in"))`.
Target Text(std::string_view text);

/// What the object's own label shows, on one line; empty when it shows nothing.
std::string TextOn(const SceneObject& object);
/// The text on one line, with single blanks between its words.
std::string OnOneLine(std::string_view text);

} // namespace VRK::Drive
