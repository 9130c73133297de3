/*
 * Turns the bytes of a sound file into 16-bit samples in memory. The first four bytes choose the
 * reader: Vorbis is decoded block by block by libvorbisfile, while WAV chunks are walked up to the
 * sample data, which is copied as it is. Both ways end in the AudioClip constructor, which checks
 * the format and cuts the samples to whole frames. Input that cannot be used ends in an exception,
 * not in a null or empty result.
 */
#include "platform/audio/audio_clip.h"

#include <array>
#include <optional>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/base/byte_reader.h"
#include "platform/base/error.h"

namespace VRK {

namespace {

/// Over twenty minutes of stereo. A small file of silence can claim far more.
constexpr std::size_t MaxSamples = 128 << 20;

// Works like fread for libvorbisfile: it returns the number of items copied, and zero tells the
// decoder that the file has ended.
std::size_t ReadFromMemory(void* target, std::size_t itemSize, std::size_t itemCount, void* source) {
    auto& reader = *static_cast<ByteReader*>(source);
    const std::string_view bytes = reader.TakeAtMost(itemSize * itemCount);
    return bytes.copy(static_cast<char*>(target), bytes.size()) / itemSize;
}

std::shared_ptr<AudioClip> DecodeOgg(std::string_view file) {
    ByteReader reader(file);
    OggVorbis_File decoder;
    // Without callbacks to seek or close, the decoder reads the memory once from front to back and
    // leaves the reader alone.
    if (ov_open_callbacks(&reader, &decoder, nullptr, 0, {.read_func = ReadFromMemory}) != 0) {
        throw Error("The sound is not Ogg Vorbis, or is damaged");
    }
    // Made only once the open has succeeded. It is declared after the decoder and the reader, so
    // it clears the decoder while both still exist, also when an error is thrown below.
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&decoder, &ov_clear);
    const AudioFormat format{static_cast<int>(ov_info(&decoder, -1)->rate), ov_info(&decoder, -1)->channels};

    Samples samples;
    std::array<std::int16_t, 4096> block;
    int section = 0;
    // The result is in bytes, not samples: 4096 bytes are 2048 samples. Zero is the end and a
    // negative number an error.
    while (const long size = ov_read(&decoder, reinterpret_cast<char*>(block.data()), sizeof(block), /*bigendianp=*/0,
                                     sizeof(std::int16_t), /*sgned=*/1, &section)) {
        if (size < 0) throw Error("The sound is damaged");
        // Tested as the sound grows, since the decoded length is not known beforehand.
        if (samples.size() > MaxSamples) throw Error("The sound is too long");
        samples.insert(samples.end(), block.begin(), block.begin() + size / sizeof(std::int16_t));
    }
    if (samples.empty()) throw Error("The sound is empty");
    return std::make_shared<AudioClip>(std::move(samples), format);
}

AudioFormat ReadWavFormat(ByteReader chunk) {
    constexpr std::uint16_t Pcm = 1;
    constexpr std::uint16_t Extensible = 0xFFFE;

    const auto encoding = chunk.Read<std::uint16_t>();
    const auto channels = chunk.Read<std::uint16_t>();
    const auto sampleRate = chunk.Read<std::int32_t>();
    chunk.Take(6); // The bytes in a second and in a frame follow from the rest.
    if ((encoding != Pcm && encoding != Extensible) || chunk.Read<std::uint16_t>() != 16) {
        throw Error("The WAV file does not hold 16-bit samples");
    }
    return {sampleRate, channels};
}

std::shared_ptr<AudioClip> DecodeWav(std::string_view file) {
    ByteReader reader(file);
    if (!reader.Take(12).ends_with("WAVE")) throw Error("The sound is not a WAV file");

    std::optional<AudioFormat> format;
    // Chunks other than the format and the data are skipped. A data chunk that comes before the
    // format is skipped too, as its samples could not be interpreted yet.
    while (true) {
        const std::string_view name = reader.Take(4);
        const std::size_t size = reader.Read<std::uint32_t>();
        // A file that was written as a stream claims more data than it has.
        if (name == "data" && format) return AudioClip::FromPcm(reader.TakeAtMost(size), *format);

        // RIFF pads chunks to an even length, so a chunk of 5 bytes takes up 6.
        const std::string_view chunk = reader.Take(size + size % 2);
        if (name == "fmt ") format = ReadWavFormat(ByteReader(chunk));
    }
}

} // namespace

void AudioFormat::Check() const {
    if (sampleRate < 4000 || sampleRate > 192000 || channels < 1 || channels > 8) {
        throw Error("A sound cannot have {} channels at {} Hz", channels, sampleRate);
    }
}

AudioClip::AudioClip(Samples samples, AudioFormat format) : _samples(std::move(samples)), _format(format) {
    // Must come before the next line, which would divide by zero with no channels.
    format.Check();
    // Drops an incomplete last frame: 7 stereo samples become 6.
    _samples.resize(_samples.size() - _samples.size() % format.channels);
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string_view file) {
    if (file.starts_with("OggS")) return DecodeOgg(file);
    if (file.starts_with("RIFF")) return DecodeWav(file);
    throw Error("The sound is neither Ogg Vorbis nor WAV");
}

std::shared_ptr<AudioClip> AudioClip::FromPcm(std::string_view bytes, AudioFormat format) {
    if (bytes.size() / sizeof(std::int16_t) > MaxSamples) throw Error("The sound is too long");
    Samples samples(bytes.size() / sizeof(std::int16_t));
    // Copies only what fills whole samples, so of 5 bytes the last is left out.
    bytes.copy(reinterpret_cast<char*>(samples.data()), std::span(samples).size_bytes());
    return std::make_shared<AudioClip>(std::move(samples), format);
}

} // namespace VRK
