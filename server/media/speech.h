#pragma once

#include "platform/base/files.h"

/// Speech from espeak-ng. A culture that ends in "NO" is spoken in Norwegian, and any other in English.
namespace VRK::Serving {

inline constexpr int SpeechSampleRate = 22'050;

/// A WAV file of 16-bit mono. A `rate` of 1 is the ordinary speed.
Bytes Speak(std::string_view text, std::string_view culture, double rate = 1);
/// An Ogg Vorbis file.
Bytes Narrate(std::string_view text, std::string_view culture);

/// The words of a text with tags. The synthesizer never sees markup, with which a text could make it open files.
std::string WithoutMarkup(std::string_view markup);

} // namespace VRK::Serving
