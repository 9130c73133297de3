/*
 * Records through SDL's capture queue: a recording owns an open device, SDL piles up samples while
 * it runs, and each take empties what has gathered so far.
 */
#include "platform/audio/microphone.h"

#include <SDL.h>

#include "platform/audio/sound_device.h"

namespace VRK {

namespace {

class Recording final : public IMicrophoneRecording {
public:
    Recording(const std::string& name, AudioFormat format)
        : _device({.format = format, .isMicrophone = true, .name = name}) {}

    bool IsOpen() const { return static_cast<bool>(_device); }

    Samples Take() override {
        const std::uint32_t size = SDL_GetQueuedAudioSize(_device.Id());
        // The size is read once, so samples that arrive between the two SDL calls stay queued for
        // the next take.
        Samples samples(size / sizeof(std::int16_t));
        SDL_DequeueAudio(_device.Id(), samples.data(), size);
        return samples;
    }

private:
    SoundDevice _device;
};

} // namespace

std::vector<std::string> SystemMicrophones::Names() {
    // Has to outlive the queries below, which need SDL's audio to be started. The names are copied
    // out before it goes.
    const SoundSystem system;
    const int count = system ? SDL_GetNumAudioDevices(/*iscapture=*/true) : 0;

    std::vector<std::string> names;
    for (int index = 0; index < count; ++index) {
        if (const char* name = SDL_GetAudioDeviceName(index, /*iscapture=*/true)) names.emplace_back(name);
    }
    return names;
}

std::unique_ptr<IMicrophoneRecording> SystemMicrophones::Record(const std::string& name, AudioFormat format) {
    auto recording = std::make_unique<Recording>(name, format);
    return recording->IsOpen() ? std::move(recording) : nullptr;
}

} // namespace VRK
