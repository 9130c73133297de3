#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/callback.h"
#include "platform/base/files.h"
#include "platform/base/ref.h"
#include "platform/net/fwd.h"
#include "platform/net/url.h"

namespace VRK {

enum class HttpMethod { Get, Head, Post };

struct HttpField {
    std::string name;
    std::string value;
};

/// An HTML form. It is sent as multipart when it has a file or a value longer than 256 characters, and else
/// URL-encoded.
struct HttpForm {
    struct File {
        std::string field;
        std::string fileName;
        std::string contentType;
        Bytes content;
    };

    std::vector<HttpField> fields;
    std::optional<File> file;
    /// URL-encodes the fields however long they are.
    bool allowsLongFields = false;
};

/// Zero is no limit. Connecting is timed in real time, and the rest on the runtime's clock.
struct HttpTimeouts {
    std::chrono::milliseconds connect = std::chrono::seconds(20);
    /// For the whole exchange, once connected.
    std::chrono::milliseconds processing = std::chrono::seconds(60);
    /// For no bytes going either way.
    std::chrono::seconds silence{0};
};

struct HttpResponse {
    int status = 0;
    /// The reason phrase of the status line; the status in digits where the server gives none.
    std::string reason;
    Bytes body;

    bool IsSuccess() const { return (status >= 200 && status < 300) || status == 304; }
};

/// One exchange with a server. `HttpClient::Create` makes it unsent; fill in what it needs, then `Send` it. From then
/// on the client keeps it until it ends, also when the owner of its callbacks dies.
///
///     const auto request = http.Create(HttpMethod::Get, address.With("assetId", id));
///     request->OnFinished = {this, [this](HttpRequest& done) { if (done.IsSuccess()) Show(done.Response()->body); }};
///     request->Send();
///
/// Callbacks run only in the client's pump, never inside `Send` or `Abort`.
class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    enum class State {
        Unsent,
        Running,
        Finished, ///< With a response, whatever its status.
        Error,
        Aborted,
        ConnectionTimedOut,
        TimedOut,
    };

    /// Bytes done, and their total, which is 0 while it is not known.
    using Progress = Callback<std::int64_t, std::int64_t>;

    HttpRequest(HttpClient& client, HttpMethod verb, Url address);

    HttpMethod method;
    Url url;
    std::vector<HttpField> headers;
    /// The body of a POST: the form, unless `body` holds something.
    HttpForm form;
    Bytes body;
    HttpTimeouts timeouts;
    /// Where a successful reply's body goes as it arrives, in place of `Response()->body`, so that a large file is
    /// never held whole in memory. The file must not exist yet. It is removed again unless the request finishes with
    /// a success, and whole; an error page still arrives in memory.
    Path bodyFile;

    /// Runs once, however a sent request ends. It may move the response's body away.
    Callback<HttpRequest&> OnFinished;
    /// At most once a frame, and only when more bytes have gone that way. An error page is no progress.
    Progress OnDownloadProgress;
    Progress OnUploadProgress;

    /// Does nothing unless the request is unsent.
    void Send();
    /// Does nothing to a request that has ended. An unsent one can no longer be sent.
    void Abort();

    State GetState() const { return _state; }
    /// Null unless the state is `Finished`.
    HttpResponse* Response() { return _response ? &*_response : nullptr; }
    const HttpResponse* Response() const { return _response ? &*_response : nullptr; }
    bool IsSuccess() const { return _response && _response->IsSuccess(); }
    /// Why there is no response. It never quotes the address, which may hold a token.
    const std::string& ErrorMessage() const { return _error; }

private:
    friend class HttpTransfer;

    Ref<HttpClient> _client;
    State _state = State::Unsent;
    std::optional<HttpResponse> _response;
    std::string _error;
};

} // namespace VRK
