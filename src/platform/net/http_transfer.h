#pragma once

#include <curl/curl.h>

#include "platform/net/http_request.h"
#include "platform/scene/runtime.h"

namespace VRK {

/// A sent request on its way through libcurl. Private to this folder.
///
/// libcurl's callbacks only take notes. The request's own run later, from `Report`, where they are free to send and
/// abort requests.
class HttpTransfer {
public:
    HttpTransfer(std::shared_ptr<HttpRequest> request, CURLM* connections);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    static HttpTransfer& Of(CURL* handle);
    void SetResult(CURLcode result) { _result = result; }

    /// Calls back with the progress, and with the end when it has come. True once it has.
    bool Report();

private:
    template <class T>
    using Handle = std::unique_ptr<T, void (*)(T*)>;

    void SetAddress();
    void SetBody();
    void SetMultipartBody();
    void SetHeaders();
    void SetCallbacks();

    void OnHeaderLine(std::string_view line);
    void OnBody(std::string_view piece);
    /// Into `bodyFile`, which it opens with the first piece.
    void WriteBody(std::string_view piece);
    void RemoveBodyFile();
    void ReportProgress(const HttpRequest::Progress& callback, CURLINFO done, CURLINFO total, curl_off_t& reported);
    /// On the runtime's clock, so that a virtual one can run a request out of time.
    bool IsOverdue();
    void Conclude(CURLcode result);

    std::shared_ptr<HttpRequest> _request;
    CURLM* _connections;
    Runtime::BusyToken _busy = Runtime::Current().MarkBusy();
    Bytes _body;
    Handle<curl_slist> _headers{nullptr, curl_slist_free_all};
    Handle<curl_mime> _multipart{nullptr, curl_mime_free};
    Handle<CURL> _handle{curl_easy_init(), curl_easy_cleanup};
    Handle<std::FILE> _bodyFile{nullptr, [](std::FILE* file) { std::fclose(file); }};
    /// Whether this transfer made `bodyFile`.
    bool _isBodyFileMine = false;
    /// Of the body, wherever it went.
    std::size_t _received = 0;

    HttpResponse _response;
    std::optional<double> _connectedAt;
    double _lastMovedAt = 0;
    std::size_t _moved = 0;
    std::optional<CURLcode> _result;
    curl_off_t _uploaded = 0;
    curl_off_t _downloaded = 0;
};

} // namespace VRK
