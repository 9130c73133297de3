/*
 * Adds the microphone commands to a command line and carries them out. Each command that takes a
 * number turns it into a device name through NameOf, and the name is what gets stored or recorded
 * from. Test and Start share the Echo routine, but only the one begun by Start is kept in a
 * handle, so Stop doesn't end a test.
 */
#include "core/diagnostics/microphone_commands.h"

#include "core/constants/preference_constants.h"
#include "core/services/preferences_extension.h"
#include "platform/audio/audio_stream.h"
#include "platform/base/log.h"
#include "platform/scene/time.h"

namespace VRK::Services {

namespace {

// Used for both the recording and the speaker, so that samples pass from one to the other
// unchanged.
constexpr AudioFormat Format{.sampleRate = 44100};
constexpr float EchoDelay = 0.1f;
constexpr float TestSeconds = 5;
// Ends an echo begun by Start if nobody calls Stop.
constexpr float LongestEchoSeconds = 60;

} // namespace

void MicrophoneCommands::AddTo(CommandLine& commands) {
    commands.Add("gmic", "Get Microphones", this, &MicrophoneCommands::List);
    commands.Add<int>("smic", "Set Default Microphone", this, &MicrophoneCommands::SetDefault);
    commands.Add("rmic", "Reset Default Microphone", this, &MicrophoneCommands::ResetDefault);
    // Test is a coroutine, so it is wrapped in a call that hands it to StartRoutine.
    commands.Add<int>("tmic", "Test Microphone (5 sec)", this,
                      [this](int number) { StartRoutine(this, Test(number)); });
    commands.Add<int>("start_mic", "Start Test Microphone", this, &MicrophoneCommands::Start);
    commands.Add("stop_mic", "Stop Test Microphone", this, &MicrophoneCommands::Stop);
}

void MicrophoneCommands::List() const {
    std::string text = "Get Audio Devices: \n";
    int number = 0;
    // Numbers count from 0 in the order of Names(), which NameOf indexes too; they hold only while
    // that list stays the same.
    for (const std::string& name : _microphones.Names()) text += fmt::format("ID: {} - Name: {} \n", number++, name);
    Log::Info("{}", text);
}

void MicrophoneCommands::SetDefault(int number) const {
    const auto name = NameOf(number);
    if (!name) return Log::Info("Set Default Microphone > Error > Wrong ID: {}", number);

    // Stores the name and not the number, since a number may mean another device once the list
    // changes.
    PreferencesExtension::SetString(PreferencesKeyConstants::DefaultMicrophone, *name);
    Log::Info("Set Default Microphone > Successful > {} - Name: {}", number, *name);
}

void MicrophoneCommands::ResetDefault() const {
    PreferencesExtension::SetString(PreferencesKeyConstants::DefaultMicrophone, "");
    Log::Info("Reset Default Microphone > Successful");
}

Routine MicrophoneCommands::Test(int number) {
    const auto name = NameOf(number);
    if (!name) co_return Log::Info("Test Microphone > Wrong ID: {}", number);

    Log::Info("Start Test Microphone > ID: {}", number);
    // Echo returns early if the device can't be opened, and the stop line is then logged straight
    // away.
    co_await Echo(*name, TestSeconds);
    Log::Info("Stop Test Microphone > ID: {}", number);
}

void MicrophoneCommands::Start(int number) {
    const auto name = NameOf(number);
    // A wrong number returns before the stop below, so an echo that is already running goes on.
    if (!name) return;

    _started.Stop();
    Log::Info("Start Microphone > ID: {}", number);
    _startedNumber = number;
    _started = StartRoutine(this, Echo(*name, LongestEchoSeconds));
}

void MicrophoneCommands::Stop() {
    // The number stays set when an echo runs out by itself, so a later Stop still logs it and
    // clears it.
    if (!_startedNumber) return;

    Log::Info("Stop Microphone > ID: {}", *_startedNumber);
    _started.Stop();
    _startedNumber.reset();
}

std::optional<std::string> MicrophoneCommands::NameOf(int number) const {
    const std::vector<std::string> names = _microphones.Names();
    // The signed size keeps the comparison right for negative input: with three names, 0 to 2
    // pass, while -1 and 3 give nullopt.
    if (number < 0 || number >= std::ssize(names)) return std::nullopt;
    return names[number];
}

// Takes the name by value because the coroutine outlives the call: in Start the caller's string is
// gone before the echo ends.
Routine MicrophoneCommands::Echo(std::string name, float seconds) {
    const auto recording = _microphones.Record(name, Format);
    if (!recording) co_return Log::Warning("The microphone \"{}\" cannot be opened", name);

    AudioStream speaker(Format);
    // Set before the delay, which therefore counts towards the time: a five-second test plays for
    // about 4.9 seconds.
    const double end = Time::RealNow() + seconds;
    // Lets the recording run ahead of the speaker; a tenth of a second at 44100 Hz is 4410 samples
    // per channel.
    co_await RealSeconds{EchoDelay};
    while (Time::RealNow() < end) {
        speaker.Write(recording->Take());
        co_await NextFrame{};
    }
}

} // namespace VRK::Services
