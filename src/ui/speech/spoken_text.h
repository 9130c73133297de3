#pragma once

#include "content/localization/localization_model.h"
#include "platform/scene/scene_object.h"

namespace VRK::Views {

struct SpokenText {
    std::string text; ///< Empty when there is nothing to say.
    std::string language;
};

/// What is said for an object: its own label, hint or name, or else the first label below it, and then a toggle's
/// state. A password is never said, whether or not it is being shown.
SpokenText FindSpokenText(const SceneObject& object, const Models::LocalizationModel& localization);
/// The culture that an object's texts are in.
std::string LanguageOf(const SceneObject& object, const Models::LocalizationModel& localization);

} // namespace VRK::Views
