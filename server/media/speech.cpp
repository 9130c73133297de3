/*
 * Turns text into sound by running external programs on files in a temporary folder, which lasts
 * until the result has been read into memory. Narration strips the markup first, then encodes the
 * WAV file as Ogg Vorbis.
 */
#include "server/media/speech.h"

#include <algorithm>

#include "platform/base/strings.h"
#include "server/media/program.h"

namespace VRK::Serving {

namespace {

Path SpeakInto(const TemporaryFolder& folder, std::string_view text, std::string_view culture, double rate) {
    constexpr double WordsPerMinute = 165;
    const std::string voice = ToLowerAscii(culture).ends_with("no") ? "nb" : "en-us";
    // The clamp keeps the speed from 82 to 412 words a minute; the narration's 0.9 gives 148.
    const int speed = static_cast<int>(WordsPerMinute * std::clamp(rate, 0.5, 2.5));
    const Path words = folder / "words.txt";
    const Path sound = folder / "speech.wav";

    // The text travels in a file, so that one starting with a dash is not read as an option.
    WriteFileAtomically(words, std::string(text) + "\n");
    RunProgram({"espeak-ng", "-b", "1", "-v", voice, "-s", std::to_string(speed), "-f", words, "-w", sound});
    return sound;
}

} // namespace

Bytes Speak(std::string_view text, std::string_view culture, double rate) {
    const TemporaryFolder folder;
    return ReadFile(SpeakInto(folder, text, culture, rate));
}

Bytes Narrate(std::string_view text, std::string_view culture) {
    constexpr double ReadingRate = 0.9;
    const TemporaryFolder folder;
    const Path sound = folder / "speech.ogg";
    RunProgram({"oggenc", "--quiet", "--output", sound, SpeakInto(folder, WithoutMarkup(text), culture, ReadingRate)});
    return ReadFile(sound);
}

std::string WithoutMarkup(std::string_view markup) {
    std::string text;
    bool isInTag = false;
    for (const char c : markup) {
        isInTag = isInTag || c == '<';
        // A whole tag becomes one space, added at its ">", so "one<br>two" gives "one two" and the
        // words stay apart.
        if (!isInTag || c == '>') text += isInTag ? ' ' : c;
        isInTag = isInTag && c != '>';
    }
    // "&amp;" must come last: "&amp;lt;" then ends as "&lt;", and is not decoded a second time
    // into "<".
    for (const auto& [entity, character] :
         {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}}) {
        text = ReplaceAll(text, entity, character);
    }
    return text;
}

} // namespace VRK::Serving
