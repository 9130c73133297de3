#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/files.h"
#include "support/matchers.h"

namespace VRK::Testing {
namespace {

/// How a program ended, and what it said on either output.
struct Ran {
    int status = 0;
    std::string said;

    /// It ended of itself, and not well: it was not stopped at the end of its time.
    bool Refused() const { return WIFEXITED(status) && WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 124; }
};

/// Runs one of the programs in a folder, with its standard input from a file.
Ran RunIn(const TemporaryFolder& folder, const std::string& program, const std::string& arguments,
          const std::string& input) {
    WriteFileAtomically(folder / "script", input);
    const std::string command = fmt::format("cd '{}' && timeout 120 '{}/bin/{}' {} < script > said 2>&1",
                                            folder.GetPath().string(), InstallFolder().string(), program, arguments);
    const int status = std::system(command.c_str());
    return {status, ReadFile(folder / "said")};
}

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
    const Ran ran = RunIn(folder, writer.name, named(writer.arguments), named(writer.input));

    EXPECT_TRUE(ran.Refused()) << ran.status;
    EXPECT_EQ(ReadFile(out / "homework.txt"), "a pupil's work");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), {}), 1);
    EXPECT_THAT(ran.said, testing::HasSubstr(out.string() + ": a folder of that name is in the way")) << ran.said;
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

/// A socket that listens on a port of the loopback, as another program would.
class Listening {
public:
    Listening() : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        const bool isListening = ::bind(_socket, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                                 ::listen(_socket, 1) == 0 &&
                                 ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size) == 0;
        if (!isListening) throw std::runtime_error("no port to listen on");
        _port = ntohs(address.sin_port);
    }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
    ~Listening() { ::close(_socket); }

    int Port() const { return _port; }

private:
    int _socket;
    int _port = 0;
};

TEST(StartUpInput, ThatCannotBeUsedIsRefusedInOneLineThatSaysWhy) {
    struct Case {
        std::string program;
        std::string arguments;
        std::string said;
    };
    const Listening other;
    const std::string port = std::to_string(other.Port());
    const Case cases[] = {
        {"varnek-server", "--port 0 --data-dir taken.txt", "taken.txt is a file, not a folder"},
        {"varnek-server", "--port 0 --write-settings nowhere/settings.yaml", "there is no folder"},
        {"varnek-server", "--port " + port,
         fmt::format("Port {} cannot be used: another program is listening on it", port)},
        {"varnek-drive", "--settings north.yaml", "north.yaml:2: a latitude is from -90 to 90 degrees"},
        {"varnek-drive", "--settings east.yaml", "east.yaml:3: a longitude is from -180 to 180 degrees"},
    };
    for (const Case& start : cases) {
        const TemporaryFolder folder;
        WriteFileAtomically(folder / "taken.txt", "a pupil's work");
        WriteFileAtomically(folder / "north.yaml", "Location:\n  Latitude: 500\n");
        WriteFileAtomically(folder / "east.yaml", "Location:\n  Latitude: 60\n  Longitude: -181\n");
        const Ran ran = RunIn(folder, start.program, start.arguments, "wait 1\n");
        EXPECT_TRUE(ran.Refused()) << start.arguments << ": " << ran.status;
        EXPECT_THAT(ran.said, testing::HasSubstr(start.said)) << start.arguments;
        EXPECT_EQ(ReadFile(folder / "taken.txt"), "a pupil's work");
    }
}

} // namespace
} // namespace VRK::Testing
