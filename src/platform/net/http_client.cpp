/*
 * Drives all transfers from the runtime's completions phase: `Start` adds one, and `Pump` moves
 * the sockets, hands over results and drops each transfer whose `Report` returns true.
 */
#include "platform/net/http_client.h"

#include "platform/base/error.h"
#include "platform/net/http_transfer.h"

namespace VRK {

/// libcurl's pool of connections, and the work on their sockets.
class HttpClient::Connections {
public:
    Connections() {
        if (!_handle) throw Error("The HTTP client cannot start");
    }

    CURLM* Handle() const { return _handle.get(); }

    /// Moves what the sockets have ready, for a small share of a frame at most.
    void Advance() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(3);
        int running = 0;
        int ready = 0;
        do {
            curl_multi_perform(Handle(), &running);
            // A wait of 0 milliseconds never blocks; it only tells whether another round is
            // worthwhile. The deadline is checked between rounds.
            curl_multi_wait(Handle(), nullptr, 0, 0, &ready);
        } while (ready > 0 && std::chrono::steady_clock::now() < deadline);

        for (int left = 0; const CURLMsg* message = curl_multi_info_read(Handle(), &left);) {
            if (message->msg == CURLMSG_DONE) HttpTransfer::Of(message->easy_handle).SetResult(message->data.result);
        }
    }

private:
    static CURLM* Open() {
        // A static, so libcurl is set up once in the process, however many clients there are.
        static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);
        return setUp == CURLE_OK ? curl_multi_init() : nullptr;
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _handle{Open(), curl_multi_cleanup};
};

HttpClient::HttpClient() : _connections(std::make_unique<Connections>()) {
    Runtime::Current().On(Phase::Completions).Add(this, &HttpClient::Pump);
}

// `_transfers` is declared after `_connections`, so the transfers go while the libcurl handle they
// were given still exists.
HttpClient::~HttpClient() = default;

std::shared_ptr<HttpRequest> HttpClient::Create(HttpMethod method, Url url) {
    return std::make_shared<HttpRequest>(*this, method, std::move(url));
}

void HttpClient::Start(std::shared_ptr<HttpRequest> request) {
    _transfers.push_back(std::make_shared<HttpTransfer>(std::move(request), _connections->Handle()));
}

void HttpClient::Pump() {
    if (_transfers.empty()) return;
    _connections->Advance();

    // A callback may start another request, which would grow `_transfers` during the loop. Such a
    // request waits for the next pump.
    const auto snapshot = _transfers;
    for (const auto& transfer : snapshot) {
        if (transfer->Report()) std::erase(_transfers, transfer);
    }
}

} // namespace VRK
