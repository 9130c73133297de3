#include "ui/speech/speech_commands.h"

#include "core/constants/preference_constants.h"
#include "core/services/device_info.h"
#include "core/services/preferences_extension.h"
#include "ui/speech/synthesize_controller.h"

namespace VRK::Commands {

namespace {

/// A tag runs from "<" to the first ">" on the same line.
std::string WithoutTags(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const std::size_t end = text.front() == '<' ? text.find_first_of(">\n") : std::string_view::npos;
        const bool isTag = end != std::string_view::npos && text[end] == '>';
        if (!isTag) plain += text.front();
        text.remove_prefix(isTag ? end + 1 : 1);
    }
    return plain;
}

} // namespace

void AccessibilityTTSPlayCommand::Execute(const AccessibilityTTSPlayCommandSignal& signal) {
    if (!DeviceInfo::IsPCInterface()) return;
    if (!signal.ForcePlay && !PreferencesExtension::GetBool(PreferencesKeyConstants::AccessibilityTextToAudio)) return;

    // Without its tags it is no longer SSML, whatever it was.
    Services::SynthesizeController::Instance()->Synthesize(WithoutTags(signal.Text), signal.AudioSource,
                                                           signal.Language, signal.SpeakingRate);
}

} // namespace VRK::Commands
