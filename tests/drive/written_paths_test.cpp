#include <sys/wait.h>

#include "platform/base/files.h"
#include "support/matchers.h"

namespace VRK::Testing {
namespace {

/// A program run with a folder, holding a file, where it is told to write a file of its own.
struct Writer {
    std::string name;
    /// The command line after the program's path, with OUT where the file goes.
    std::string arguments;
    /// What the program reads on its standard input.
    std::string input;
};

void PrintTo(const Writer& writer, std::ostream* out) {
    *out << writer.name;
}

class WrittenPaths : public testing::TestWithParam<Writer> {};

TEST_P(WrittenPaths, NeverTakeThePlaceOfAFolderThatTheUserNamed) {
    const Writer& writer = GetParam();
    const TemporaryFolder folder;
    const Path out = folder / "out.png";
    WriteFileAtomically(out / "homework.txt", "a pupil's work");
    const auto named = [&](std::string text) {
        if (const std::size_t at = text.find("OUT"); at != std::string::npos) text.replace(at, 3, out.string());
        return text;
    };
    WriteFileAtomically(folder / "script", named(writer.input));
    const std::string arguments = named(writer.arguments);
    const std::string command =
        fmt::format("cd '{}' && timeout 120 '{}/bin/{}' {} < script > said 2>&1", folder.GetPath().string(),
                    InstallFolder().string(), writer.name, arguments);
    const int status = std::system(command.c_str());

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 124) << status;
    EXPECT_EQ(ReadFile(out / "homework.txt"), "a pupil's work");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), {}), 1);
    const std::string said = ReadFile(folder / "said");
    EXPECT_THAT(said, testing::HasSubstr(out.string() + ": a folder of that name is in the way")) << said;
}

INSTANTIATE_TEST_SUITE_P(
    , WrittenPaths,
    testing::Values(Writer{"varnek-render", "'" + (InstallFolder() / "samples/human-eye/model.glb").string() + "' OUT"},
                    Writer{"varnek-drive", "", "shot OUT\n"},
                    Writer{"varnek-server", "--port 0 --data-dir data --write-settings OUT"}),
    [](const testing::TestParamInfo<Writer>& info) {
        std::string name = info.param.name.substr(info.param.name.find('-') + 1);
        name[0] = static_cast<char>(std::toupper(name[0]));
        return name;
    });

} // namespace
} // namespace VRK::Testing
