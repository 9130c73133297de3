/*
 * Opens and starts one SDL audio device, which holds SDL's audio subsystem started for as long as
 * it lives.
 */
#include "platform/audio/sound_device.h"

#include <SDL.h>

namespace VRK {

SoundSystem::SoundSystem() : _isStarted(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {}

SoundSystem::~SoundSystem() {
    // SDL counts the starts, so only one that succeeded may be undone.
    if (_isStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundDevice::SoundDevice(const Options& options) {
    options.format.Check();
    if (!_system) return;

    const SDL_AudioSpec wanted{.freq = options.format.sampleRate,
                               .format = AUDIO_S16SYS,
                               .channels = static_cast<Uint8>(options.format.channels),
                               .samples = 1024,
                               .callback = options.fill,
                               .userdata = options.context};
    const char* name = options.name.empty() ? nullptr : options.name.c_str();
    // With no changes allowed, SDL converts to and from the wanted format itself, so the
    // hardware's own format need not be read back.
    _id = SDL_OpenAudioDevice(name, options.isMicrophone, &wanted, nullptr, /*allowed_changes=*/0);
    // SDL opens a device paused.
    if (_id != 0) SDL_PauseAudioDevice(_id, false);
}

SoundDevice::~SoundDevice() {
    // This runs before the member _system is destroyed, so the device closes while SDL's audio is
    // still started.
    if (_id != 0) SDL_CloseAudioDevice(_id);
}

} // namespace VRK
