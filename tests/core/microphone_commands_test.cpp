/*
 * Types microphone commands into a command line and checks them against a fake with two
 * microphones. Each recording the fake hands out shares one counter, so a test can see how many
 * are still held after a command has run and some time has passed.
 */
#include "core/diagnostics/microphone_commands.h"

#include "core/services/preferences_extension.h"
#include "support/runtime_test.h"

namespace VRK::Services {
namespace {

using testing::HasSubstr;

struct TwoMicrophones : IMicrophones {
    struct Recording : IMicrophoneRecording {
        Samples Take() override { return {}; }
        std::shared_ptr<int> use;
    };

    std::vector<std::string> Names() override { return {"Built-in", "Headset"}; }
    std::unique_ptr<IMicrophoneRecording> Record(const std::string&, AudioFormat) override {
        auto recording = std::make_unique<Recording>();
        recording->use = uses;
        return recording;
    }
    // The fake holds one reference itself, so with one live recording the use count is 2 and the
    // result is 1.
    long OpenCount() const { return uses.use_count() - 1; }

    std::shared_ptr<int> uses = std::make_shared<int>();
};

class MicrophoneCommandsTest : public Testing::RuntimeTest {
protected:
    MicrophoneCommandsTest() { _commands.AddTo(_line); }

    long OpenAfter(std::string_view line, double seconds = 0.5) {
        _line.Execute(line);
        RunFor(seconds);
        return _microphones.OpenCount();
    }

    TwoMicrophones _microphones;
    MicrophoneCommands _commands{_microphones};
    CommandLine _line;
};

TEST_F(MicrophoneCommandsTest, OnlyAListedMicrophoneBecomesTheDefault) {
    // IDs count from zero: 1 is "Headset", while 2 and -1 fall outside the list and leave the
    // stored choice alone.
    for (const char* line : {"smic 1", "smic 2", "smic -1"}) _line.Execute(line);
    EXPECT_EQ(PreferencesExtension::GetString("DefaultMicrophone"), "Headset");
    EXPECT_THAT(_log.Text(), HasSubstr("Set Default Microphone > Error > Wrong ID: -1"));
}

TEST_F(MicrophoneCommandsTest, NoMicrophoneIsLeftOpen) {
    EXPECT_EQ(OpenAfter("start_mic 2"), 0);
    EXPECT_EQ(OpenAfter("start_mic 0"), 1);
    // Starting another microphone gives up the one already recording, so the count stays at 1
    // instead of reaching 2.
    EXPECT_EQ(OpenAfter("start_mic 1"), 1);
    EXPECT_EQ(OpenAfter("stop_mic"), 0);
    EXPECT_EQ(OpenAfter("tmic 0", 4.5), 1);
    EXPECT_EQ(OpenAfter("stop_mic", 1), 0);
}

} // namespace
} // namespace VRK::Services
