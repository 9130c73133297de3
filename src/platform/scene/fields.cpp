/*
 * Follows a template path step by step to the object it names, and fails on the path's value as
 * soon as a step finds nothing.
 */
#include "platform/scene/fields.h"

namespace VRK {

SceneObject& FieldReader::Locate(const Value& path) const {
    const std::string& text = path.AsText();
    Ref<SceneObject> found = text.starts_with('/') ? _root : _object;
    for (const std::string& step : Split(text, '/')) {
        if (step.empty() || step == ".") continue;
        // At the template's top ".." gives null, so a path cannot climb out.
        found = step != ".." ? found->FindChild(step) : found == _root ? nullptr : found->Parent();
        if (!found) path.Fail(fmt::format("the path \"{}\" leads nowhere from \"{}\"", text, _object.Name()));
    }
    return *found;
}

} // namespace VRK
