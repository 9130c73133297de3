/*
 * Plays samples through one speaker shared by all streams. Each stream owns a voice, whose SDL
 * queue converts what is written to the speaker's format; the device's thread takes from the
 * queues and mixes them into its buffer. A stream reaches its voice through Change, which holds
 * the speaker's mutex. Without a speaker there is no voice, and the stream's calls do nothing.
 */
#include "platform/audio/audio_stream.h"

#include <mutex>

#include <SDL.h>

#include "platform/audio/sound_device.h"
#include "platform/base/log.h"
#include "platform/math/scalar.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"

namespace VRK {

/// What one stream has yet to play, converted to the speaker's format.
struct Voice {
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> queue{nullptr, &SDL_FreeAudioStream};
    bool isPaused = false;
    int volume = SDL_MIX_MAXVOLUME;
};

/// Mixes the voices into the sound device, on the device's thread.
class Speaker {
public:
    static constexpr AudioFormat Format{.sampleRate = 48000, .channels = 2};

    bool IsPresent() const { return static_cast<bool>(_device); }

    std::mutex mutex; ///< Guards the list and every voice in it.
    // Not owned: a stream adds its voice when made and takes it out before freeing it.
    std::vector<Voice*> voices;

private:
    static void Fill(void* speaker, std::uint8_t* buffer, int size) {
        static_cast<Speaker*>(speaker)->Mix(buffer, size);
    }

    void Mix(std::uint8_t* buffer, int size) {
        // Mixing adds to what the buffer holds, so it has to start as silence.
        std::fill_n(buffer, size, 0);
        // Needs no lock, as only the device's thread uses it.
        _part.resize(size);
        const std::scoped_lock lock(mutex);
        for (const Voice* voice : voices) {
            // Gives the bytes taken, which may be fewer than asked for, or negative on failure. A
            // paused voice takes none and so keeps its place.
            const int taken = voice->isPaused ? 0 : SDL_AudioStreamGet(voice->queue.get(), _part.data(), size);
            if (taken > 0) SDL_MixAudioFormat(buffer, _part.data(), AUDIO_S16SYS, taken, voice->volume);
        }
    }

    std::vector<std::uint8_t> _part;
    SoundDevice _device{{.format = Format, .fill = Fill, .context = this}}; ///< Last, so that its thread stops first.
};

namespace {

/// The service that looks for a speaker, once.
struct SoundOutput {
    SoundOutput() {
        // A device cannot keep pace with a clock that jumps.
        if (dynamic_cast<VirtualClock*>(Runtime::Current().Find<IClock>())) return;

        speaker = std::make_shared<Speaker>();
        if (speaker->IsPresent()) return;
        Log::Info("Playing without sound: {}", SDL_GetError());
        // A null speaker is how streams learn that there is no sound.
        speaker.reset();
    }

    std::shared_ptr<Speaker> speaker;
};

} // namespace

template <class Edit>
void AudioStream::Change(Edit edit) {
    // Has to come before the lock: with no speaker there is no mutex to take.
    if (!_voice) return;
    const std::scoped_lock lock(_speaker->mutex);
    edit(*_voice);
}

AudioStream::AudioStream(AudioFormat format) : _speaker(Service<SoundOutput>().speaker) {
    // Comes first, so that a bad format throws even where there is no sound.
    format.Check();
    if (!_speaker) return;

    auto voice = std::make_unique<Voice>();
    voice->queue.reset(SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(format.channels), format.sampleRate,
                                          AUDIO_S16SYS, Speaker::Format.channels, Speaker::Format.sampleRate));
    // If SDL cannot make the queue, the stream stays without a voice and is silent.
    if (voice->queue) _voice = std::move(voice);
    Change([&](Voice& added) { _speaker->voices.push_back(&added); });
}

AudioStream::~AudioStream() {
    // Waits for a mix in progress, so the device's thread never meets a freed voice.
    Change([&](Voice& voice) { std::erase(_speaker->voices, &voice); });
}

void AudioStream::Write(std::span<const std::int16_t> samples) {
    const int size = static_cast<int>(samples.size_bytes());
    Change([&](Voice& voice) { SDL_AudioStreamPut(voice.queue.get(), samples.data(), size); });
}

void AudioStream::Finish() {
    // The converter may hold back the last samples until more arrive; flushing makes them
    // playable.
    Change([](Voice& voice) { SDL_AudioStreamFlush(voice.queue.get()); });
}

void AudioStream::Clear() {
    Change([](Voice& voice) { SDL_AudioStreamClear(voice.queue.get()); });
}

void AudioStream::SetPaused(bool isPaused) {
    Change([=](Voice& voice) { voice.isPaused = isPaused; });
}

void AudioStream::SetVolume(float volume) {
    // SDL's full volume is 128, so 0.5 becomes 64, and anything above 1 stays at 128.
    Change([=](Voice& voice) { voice.volume = RoundToInt(Clamp01(volume) * SDL_MIX_MAXVOLUME); });
}

} // namespace VRK
