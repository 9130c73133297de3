#include "server/http/listener.h"

#include <array>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>

#include <httplib.h>

namespace VRK::Serving {

namespace {

using namespace std::chrono_literals;

constexpr const char* Loopback = "127.0.0.1";
/// Connections that are answered at once. Beyond these they wait for one of them to end.
constexpr std::size_t MostThreads = 256;
/// How long a connection may stay silent before its request, and within it. A client on a busy machine may connect in
/// one frame and send in a later one, seconds on; one cut off there hears nothing and cannot tell why.
constexpr auto IdleTime = 10s;
constexpr std::size_t LargestUpload = 1 << 30;
/// For all of a request but its file: the longest note, a form, a document.
constexpr std::size_t LargestText = 1 << 20;
constexpr auto ThrottleStep = 20ms;

/// A thread for each connection, up to a bound, so that a few idle or slow ones hold up nobody else. Threads are made
/// as connections need them, and wait for the next.
class ConnectionThreads : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override {
        const std::scoped_lock lock(_mutex);
        _tasks.push_back(std::move(task));
        if (_idle == 0 && _threads.size() < MostThreads) _threads.emplace_back([this] { Work(); });
        _wake.notify_one();
    }

    void shutdown() override {
        {
            const std::scoped_lock lock(_mutex);
            _isStopping = true;
        }
        _wake.notify_all();
        for (std::thread& thread : _threads) thread.join();
    }

private:
    void Work() {
        std::unique_lock lock(_mutex);
        while (true) {
            ++_idle;
            _wake.wait(lock, [&] { return _isStopping || !_tasks.empty(); });
            --_idle;
            if (_tasks.empty()) return;

            const std::function<void()> task = std::move(_tasks.front());
            _tasks.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _tasks;
    std::vector<std::thread> _threads;
    std::size_t _idle = 0;
    bool _isStopping = false;
};

/// A length that is given must be a count of bytes: anything else leaves the end of the body to a guess.
bool HasSoundLength(const httplib::Request& from) {
    if (!from.has_header("Content-Length")) return true;
    const std::string length = from.get_header_value("Content-Length");
    return !length.empty() && std::ranges::all_of(length, [](char c) { return c >= '0' && c <= '9'; });
}

Request ReadHead(const httplib::Request& from) {
    Request request{.method = from.method, .path = from.path, .target = from.target};
    for (const auto& [name, value] : from.headers) request.headers.emplace(ToLowerAscii(name), value);
    request.query.insert(from.params.begin(), from.params.end());
    return request;
}

/// False when the body did not arrive whole, or holds more than it may. The library's own reading refuses forms above
/// 8 KB, as a long note is.
bool ReadBody(const httplib::Request& from, const httplib::ContentReader& read, Request& request) {
    std::string* target = &request.body;
    std::size_t text = 0;
    const auto append = [&](const char* data, std::size_t size) {
        const bool isFile = request.upload && target == &request.upload->content;
        if (!isFile) {
            text += size;
            if (text > LargestText) return false;
        }
        target->append(data, size);
        return true;
    };
    const auto startPart = [&](const httplib::MultipartFormData& part) {
        if (!part.filename.empty()) request.upload = {part.name, part.filename, part.content_type};
        target = part.filename.empty() ? &request.form[part.name] : &request.upload->content;
        return true;
    };
    if (from.is_multipart_form_data()) return read(startPart, append);
    if (!read(append)) return false;

    if (request.Header("Content-Type").starts_with("application/x-www-form-urlencoded")) {
        httplib::Params fields;
        httplib::detail::parse_query_text(request.body, fields);
        request.form.insert(fields.begin(), fields.end());
    }
    return true;
}

/// Asks the system itself, since the library keeps the reason to itself.
std::string WhyPortIsRefused(int port) {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, Loopback, &address.sin_addr);
    const int yes = 1;
    setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    const bool isBound = ::bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    const int error = errno;
    ::close(probe);
    if (isBound) return "it was taken for a moment; try again";
    if (error == EADDRINUSE) return "another program is listening on it";
    if (error == EACCES) return "this user may not listen on it";
    return std::generic_category().message(error);
}

/// Sends a body as a line that is slow, or that breaks, would.
void SendBadly(Reply reply, const Traffic::Verdict& verdict, Traffic& traffic, httplib::Response& response) {
    const std::size_t size = reply.body.size();
    const auto send = [body = std::move(reply.body), verdict, &traffic](std::size_t offset, std::size_t length,
                                                                        httplib::DataSink& sink) {
        if (offset >= body.size()) return false;
        const std::string_view rest = std::string_view(body).substr(offset, length);
        if (verdict.fault->kind == Fault::Kind::Drop) {
            sink.write(rest.data(), rest.size() / 2);
            return false;
        }
        traffic.Delay(verdict, ThrottleStep);
        const std::size_t step = verdict.fault->bytesPerSecond * ThrottleStep / 1s;
        return sink.write(rest.data(), std::clamp<std::size_t>(step, 1, rest.size()));
    };
    response.set_content_provider(size, reply.contentType, send);
}

void SendFile(const Reply& reply, httplib::Response& response) {
    std::shared_ptr<std::FILE> file(std::fopen(reply.file.c_str(), "rb"), [](std::FILE* open) {
        if (open) std::fclose(open);
    });
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(reply.file, error);
    if (!file || error) {
        response.status = static_cast<int>(Status::Failed);
        return;
    }
    response.set_content_provider(
        size, reply.contentType, [file](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            std::array<char, 64 << 10> piece{};
            const std::size_t read = std::fseek(file.get(), static_cast<long>(offset), SEEK_SET) == 0
                                         ? std::fread(piece.data(), 1, std::min(length, piece.size()), file.get())
                                         : 0;
            return read > 0 && sink.write(piece.data(), read);
        });
}

void Respond(const Request& request, const Router& router, Traffic& traffic, httplib::Response& response) {
    const Traffic::Verdict verdict = traffic.Admit(request);
    const auto has = [&](Fault::Kind kind) { return verdict.fault && verdict.fault->kind == kind; };
    Reply reply;
    if (has(Fault::Kind::Stall)) {
        // Whoever clears the faults sees what the request did. The router answers whatever befalls it.
        traffic.Stall(verdict);
        reply = router.Answer(request);
        traffic.Carried();
    } else {
        reply = has(Fault::Kind::Answer) ? Reply{.body = verdict.fault->body, .status = Status{verdict.fault->status}}
                                         : router.Answer(request);
    }
    // A success is left to the library, which answers 206 where a range was asked for.
    if (reply.status != Status::Ok) response.status = static_cast<int>(reply.status);
    response.set_header("Accept-Ranges", "bytes");
    const bool isBad = has(Fault::Kind::Drop) || has(Fault::Kind::Throttle);
    // The library checks a range against a body that it holds, and not against one that is sent in pieces.
    if (!reply.file.empty() && !isBad && request.Header("Range").empty()) return SendFile(reply, response);
    if (!reply.file.empty()) reply.body = ReadFile(reply.file);
    if (!reply.body.empty() && isBad) return SendBadly(std::move(reply), verdict, traffic, response);
    response.set_header("Content-Type", reply.contentType);
    response.body = std::move(reply.body);
}

} // namespace

Listener::Listener(int port) : _server(std::make_unique<httplib::Server>()), _port(port) {
    _server->new_task_queue = [] { return new ConnectionThreads; };
    _server->set_keep_alive_max_count(1); // An idle connection would hold a thread.
    _server->set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(IdleTime).count());
    _server->set_read_timeout(IdleTime);
    _server->set_tcp_nodelay(true);
    _server->set_payload_max_length(LargestUpload);
    _server->set_socket_options([this](int socket) {
        const int yes = 1; // In place of the library's SO_REUSEPORT, which lets two servers share a port.
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        _socket = socket;
    });

    if (port == 0) _port = _server->bind_to_any_port(Loopback);
    if (port == 0 ? _port < 0 : !_server->bind_to_port(Loopback, port)) {
        throw Error("Port {} cannot be used: {}", port, WhyPortIsRefused(port));
    }
    ::listen(_socket, SOMAXCONN); // The library's queue of five is too short for a screen of thumbnails.
}

Listener::~Listener() {
    if (!_thread.joinable()) ::close(_socket);
    _server->stop();
}

void Listener::Start(const Router& router, Traffic& traffic) {
    const std::string anyPath = "/[^]{0,255}"; // Bounded, since matching takes stack for each character.
    _server->Get(anyPath, [&](const httplib::Request& from, httplib::Response& response) {
        if (!HasSoundLength(from)) return void(response.status = static_cast<int>(Status::BadRequest));
        Respond(ReadHead(from), router, traffic, response);
    });
    _server->Post(anyPath,
                  [&](const httplib::Request& from, httplib::Response& response, const httplib::ContentReader& read) {
                      Request request = ReadHead(from);
                      if (HasSoundLength(from) && ReadBody(from, read, request)) {
                          return Respond(request, router, traffic, response);
                      }
                      response.status = static_cast<int>(Status::BadRequest);
                  });

    _thread = std::jthread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::yield(); // Until then it cannot be stopped.
}

} // namespace VRK::Serving
