/*
 * Registers the markers and looks up spoken names; a slider takes its name from the base class and
 * adds its value.
 */
#include "ui/speech/speech_markers.h"

#include <cmath>

#include "content/localization/localization_model.h"
#include "platform/scene/component_type.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(TextToSpeechDontSayAnythingState, "silent");
VRK_REGISTER_COMPONENT(TextToSpeechDontSayToggleState, "silentState");
VRK_REGISTER_COMPONENT(TextToSpeechItemWithNoText, "spoken");
VRK_REGISTER_COMPONENT(TextToSpeechSlider, "spokenSlider");
VRK_REGISTER_COMPONENT(TextLanguage);

std::string TextToSpeechItemWithNoText::GetTranslation() const {
    const auto& translations = _localization->CurrentSystemTranslations();
    const auto found = translations.find(_key);
    return found == translations.end() ? "" : found->second;
}

std::string TextToSpeechSlider::GetTranslation() const {
    const std::string name = TextToSpeechItemWithNoText::GetTranslation();
    // Without a name only a bare number would be said, so nothing is.
    if (name.empty()) return {};
    const float value = (_slider ? _slider : Object().Get<Slider>())->GetValue();
    // Ties round to even and trailing zeros are dropped: with the name Volume, 0.25 gives "Volume
    // 0.2" and 3 gives "Volume 3".
    return fmt::format("{} {:g}", name, std::nearbyint(value * 10.0) / 10);
}

} // namespace VRK::Views
