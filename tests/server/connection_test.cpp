/*
 * Checks how the server treats connections that are idle, slow, late or malformed. It does so over
 * raw sockets, since an ordinary HTTP client sends a whole and valid head at once. Each test
 * starts its own server, takes the port from the server's origin, connects over loopback and
 * judges an answer by the start of its status line.
 */
#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/local_server.h"

namespace VRK::Testing {
namespace {

using namespace std::chrono_literals;

/// A connection to the server that sends only what it is told to.
class RawConnection {
public:
    explicit RawConnection(int port) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw Error("Cannot connect to port {}", port);
        }
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() { ::close(_socket); }

    // MSG_NOSIGNAL matters once the server has closed its side: a plain send could then raise
    // SIGPIPE and end the whole test run.
    void Send(std::string_view bytes) const { ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// What comes within `patience`, up to the end of the head.
    std::string Receive(std::chrono::milliseconds patience) const {
        // An empty result means silence or a plain close; both end the loop without an error.
        std::string received;
        const auto end = std::chrono::steady_clock::now() + patience;
        while (received.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < end) {
            pollfd wanted{.fd = _socket, .events = POLLIN};
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            // Each wait gets only what is left of the patience, so a server that drips bytes
            // cannot stretch it. The clamp keeps the count from going negative, which poll takes
            // as no time limit at all.
            if (::poll(&wanted, 1, static_cast<int>(std::max(left.count(), 0L))) <= 0) break;
            char buffer[4096];
            const ssize_t size = ::recv(_socket, buffer, sizeof buffer, 0);
            if (size <= 0) break;
            received.append(buffer, static_cast<std::size_t>(size));
        }
        return received;
    }

private:
    int _socket;
};

TEST(Connections, IdleAndSlowOnesHoldUpNobodyElse) {
    const LocalServer server(LocalServer::Options{.servesSamples = false, .keepsRequests = false});
    const int port = std::stoi(server.Origin().substr(server.Origin().rfind(':') + 1));

    std::vector<std::unique_ptr<RawConnection>> held;
    // Odd indexes become the slow ones and even ones stay silent, 32 of each, so held[0] has sent
    // nothing.
    for (int i = 0; i < 64; ++i) held.push_back(std::make_unique<RawConnection>(port));
    std::atomic<bool> isDone = false;
    // Half of them send a request a letter at a time, and never finish it.
    std::jthread trickle([&] {
        // 200 steps of 50 ms last at least 10 s, longer than the 4 s that the asker waits, so the
        // slow requests are still open while it is served.
        for (int step = 0; step < 200 && !isDone; ++step) {
            for (std::size_t i = 1; i < held.size(); i += 2)
                held[i]->Send(step == 0 ? "GET /about HTTP/1.1\r\nX: " : "x");
            std::this_thread::sleep_for(50ms);
        }
    });

    const RawConnection asker(port);
    asker.Send("GET " + ServerPaths::About + " HTTP/1.1\r\nHost: here\r\n\r\n");
    EXPECT_THAT(asker.Receive(4s), testing::StartsWith("HTTP/1.1 200"));
    isDone = true;

    EXPECT_EQ(held[0]->Receive(4s), "") << "An idle connection is not answered";
}

TEST(Connections, AClientThatAsksSecondsAfterItConnectedIsAnswered) {
    const LocalServer server(LocalServer::Options{.servesSamples = false, .keepsRequests = false});
    const int port = std::stoi(server.Origin().substr(server.Origin().rfind(':') + 1));

    const RawConnection late(port);
    // The silence comes before the first byte, so the server must not give up on a new connection
    // within 3 s.
    std::this_thread::sleep_for(3s);
    late.Send("GET " + ServerPaths::About + " HTTP/1.1\r\nHost: here\r\n\r\n");
    EXPECT_THAT(late.Receive(4s), testing::StartsWith("HTTP/1.1 200"));
}

TEST(Connections, ALengthThatIsNoCountOfBytesIsRefused) {
    const LocalServer server(LocalServer::Options{.servesSamples = false, .keepsRequests = false});
    const int port = std::stoi(server.Origin().substr(server.Origin().rfind(':') + 1));
    for (const std::string method : {"GET", "POST"}) {
        // A lenient parser such as strtol would read 5 out of both 5x and +5. The answer has to
        // come from the head alone, as no body is sent.
        for (const char* length : {"-5", "5x", "+5"}) {
            const RawConnection asker(port);
            asker.Send(fmt::format("{} {} HTTP/1.1\r\nHost: here\r\nContent-Length: {}\r\n\r\n", method,
                                   ServerPaths::About, length));
            EXPECT_THAT(asker.Receive(4s), testing::StartsWith("HTTP/1.1 400")) << method << " " << length;
        }
    }
}

} // namespace
} // namespace VRK::Testing
