/*
 * Checks that an upload stops before it sends the account when the server offers no TLS. A small
 * server on its own thread takes one connection, answers it and notes what it receives. The test
 * runs the upload first and then asks for the notes, which waits for the thread to end.
 */
#include "platform/net/ftp_upload.h"

#include <thread>
#include <utility>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/base/files.h"

namespace VRK {
namespace {

/// A file server that offers no TLS, and notes every command that it is sent.
class PlainFtpServer {
public:
    PlainFtpServer() {
        _socket = socket(AF_INET, SOCK_STREAM, 0);
        // Port 0 lets the system pick a free port, which getsockname reads back below. The socket
        // listens before the thread starts, so a client may connect as soon as the constructor
        // returns.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(_socket, 1);
        socklen_t length = sizeof address;
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Serve(); });
    }

    ~PlainFtpServer() { Stop(); }

    std::string Address() const { return "ftp://127.0.0.1:" + std::to_string(_port); }
    /// Waits for the client to go, and tells what it sent.
    const std::string& Heard() {
        Stop();
        return _heard;
    }

private:
    void Stop() {
        // Joining comes first, because the thread still uses the socket, and because _heard has no
        // lock and may be read only once the thread has ended. A second call, as from the
        // destructor after Heard, does nothing.
        if (_thread.joinable()) _thread.join();
        if (_socket >= 0) close(std::exchange(_socket, -1));
    }

    void Serve() {
        pollfd waiting{.fd = _socket, .events = POLLIN};
        // Without a client the thread gives up after ten seconds, so that Stop cannot wait for
        // ever.
        if (poll(&waiting, 1, 10000) != 1) return;
        const int client = accept(_socket, nullptr, nullptr);
        if (client < 0) return;
        const auto say = [&](std::string_view line) { (void)!write(client, line.data(), line.size()); };
        say("220 Ready\r\n");
        char buffer[512];
        for (ssize_t got; (got = read(client, buffer, sizeof buffer)) > 0;) {
            const std::string command(buffer, got);
            _heard += command;
            if (command.starts_with("AUTH"))
                say("502 No TLS here\r\n");
            else if (command.starts_with("USER"))
                say("331 Password?\r\n");
            else if (command.starts_with("PASS"))
                say("230 In\r\n");
            else
                say("502 No\r\n");
        }
        close(client);
    }

    int _socket = -1;
    int _port = 0;
    std::string _heard;
    std::thread _thread;
};

TEST(FtpUpload, RefusesAServerWithoutTlsBeforeTheAccountIsSent) {
    const TemporaryFolder folder;
    WriteFileAtomically(folder / "log.txt", "a line\n");
    PlainFtpServer server;
    const FtpAccount account{.server = server.Address(), .user = "developer", .password = "s3cret-word"};
    try {
        UploadOverFtp(account, "/dbg/log.txt", folder / "log.txt");
        ADD_FAILURE() << "the upload went on in the clear";
    } catch (const std::exception& refusal) {
        EXPECT_EQ(std::string(refusal.what()).find("s3cret-word"), std::string::npos);
    }
    const std::string heard = server.Heard();
    // This shows that the client did reach the server and ask for TLS; without it, the absence of
    // USER and PASS would prove nothing.
    EXPECT_NE(heard.find("AUTH"), std::string::npos);
    EXPECT_EQ(heard.find("USER"), std::string::npos);
    EXPECT_EQ(heard.find("PASS"), std::string::npos);
}

TEST(FtpUpload, TakesOnlyAnFtpAddressAndAFileThatIsThere) {
    const TemporaryFolder folder;
    WriteFileAtomically(folder / "log.txt", "a line\n");
    EXPECT_THROW(UploadOverFtp({.server = "http://127.0.0.1:1"}, "/log.txt", folder / "log.txt"), std::exception);
    EXPECT_THROW(UploadOverFtp({.server = "ftp://127.0.0.1:1"}, "/log.txt", folder / "none.txt"), std::exception);
}

} // namespace
} // namespace VRK
