#pragma once

#include <optional>

#include "platform/audio/microphone.h"
#include "platform/console/command_line.h"
#include "platform/scene/routine.h"

namespace VRK::Services {

/// The console's commands that list, choose and try out microphones, each of which goes by its number in the list.
class MicrophoneCommands : public Owner {
public:
    explicit MicrophoneCommands(IMicrophones& microphones) : _microphones(microphones) {}

    void AddTo(CommandLine& commands);

private:
    void List() const;
    void SetDefault(int number) const;
    void ResetDefault() const;
    Routine Test(int number);
    void Start(int number);
    void Stop();

    std::optional<std::string> NameOf(int number) const;
    /// Plays what the microphone hears, a moment later. The microphone is open for as long as the routine runs.
    Routine Echo(std::string name, float seconds);

    IMicrophones& _microphones;
    std::optional<int> _startedNumber;
    RoutineHandle _started;
};

} // namespace VRK::Services
