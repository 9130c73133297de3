#pragma once

#include <string_view>

namespace VRK::inline Constants::TextToSpeechConstants {

/// What the speech service can speak.
inline constexpr std::string_view Languages[] = {"en-AU", "nl-NL", "en-GB", "en-US", "fr-FR", "fr-CA", "de-DE", "it-IT",
                                                 "ja-JP", "ko-KR", "pt-BR", "es-ES", "sv-SE", "tr-TR", "nb-NO"};

/// A part of the name of the voice to use; empty when any will do.
constexpr std::string_view FavoriteVoice(std::string_view language) {
    if (language == "en-US") return "en-US-Wavenet-A";
    if (language == "nb-NO") return "nb-no-Wavenet-E";
    return {};
}

} // namespace VRK::inline Constants::TextToSpeechConstants
