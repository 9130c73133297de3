#pragma once

#include <string>

#include "platform/audio/audio_clip.h"

namespace VRK {

/// Keeps the system's sound library started. Starting it takes a while, so that is left until sound is needed.
class SoundSystem {
public:
    SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;
    ~SoundSystem();

    explicit operator bool() const { return _isStarted; }

private:
    bool _isStarted;
};

/// An open speaker or microphone, which runs from the start. Tests false when it could not be opened.
class SoundDevice {
public:
    struct Options {
        AudioFormat format;
        bool isMicrophone = false;
        /// Empty for the system's default.
        std::string name;
        /// Called on the device's own thread, to fill a buffer. Without it, the device keeps a queue.
        void (*fill)(void* context, std::uint8_t* buffer, int size) = nullptr;
        void* context = nullptr;
    };

    explicit SoundDevice(const Options& options);
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    explicit operator bool() const { return _id != 0; }
    std::uint32_t Id() const { return _id; }

private:
    SoundSystem _system;
    std::uint32_t _id = 0;
};

} // namespace VRK
