#pragma once

#include <string>

#include "platform/audio/audio_clip.h"

namespace VRK {

/// A microphone that is listening, until this is destroyed.
class IMicrophoneRecording {
public:
    virtual ~IMicrophoneRecording() = default;
    /// What was heard since the last call. It piles up until it is taken.
    virtual Samples Take() = 0;
};

class IMicrophones {
public:
    virtual ~IMicrophones() = default;

    /// Empty when there is none.
    virtual std::vector<std::string> Names() = 0;
    /// An empty name means the system's default. Null when there is no such microphone, or it may not be used.
    virtual std::unique_ptr<IMicrophoneRecording> Record(const std::string& name, AudioFormat format) = 0;
};

/// The computer's own. Nothing is opened until it is asked.
class SystemMicrophones final : public IMicrophones {
public:
    std::vector<std::string> Names() override;
    std::unique_ptr<IMicrophoneRecording> Record(const std::string& name, AudioFormat format) override;
};

class NoMicrophones final : public IMicrophones {
public:
    std::vector<std::string> Names() override { return {}; }
    std::unique_ptr<IMicrophoneRecording> Record(const std::string&, AudioFormat) override { return nullptr; }
};

} // namespace VRK
