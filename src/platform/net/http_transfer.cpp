/*
 * Carries one HTTP request through a libcurl easy handle that shares a multi handle with others.
 * The constructor sets up address, body, headers and callbacks, then adds the handle to the multi
 * handle. From then on libcurl's callbacks note the status, the body and the time of connection,
 * and `Report`, called repeatedly, passes on progress, checks the time limits and ends the
 * request. `_result` steers this: it is empty while the transfer runs, and a failed setup,
 * `SetResult` or a passed limit fills it.
 */
#include "platform/net/http_transfer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/scene/time.h"

namespace VRK {

namespace {

constexpr long MaxRedirects = 10;
constexpr long DownloadBufferSize = 64 << 10; // libcurl reads up to a hundred of these in one go.
constexpr long UploadBufferSize = 512 << 10;
// A ceiling for memory set aside on the word of a Content-Length header. A longer body still fits,
// it just grows as it arrives.
constexpr curl_off_t MostToReserve = 256 << 20;
constexpr std::ptrdiff_t LongestUrlEncodedValue = 256;

bool IsMultipart(const HttpForm& form) {
    const auto isLong = [](const HttpField& field) {
        // Counts UTF-8 characters, not bytes: continuation bytes look like 10xxxxxx and are
        // skipped, so the two bytes of "é" count once. A value of 256 characters is still short,
        // one of 257 is long.
        const auto startsCharacter = [](char c) { return (c & 0xC0) != 0x80; };
        return std::ranges::count_if(field.value, startsCharacter) > LongestUrlEncodedValue;
    };
    return form.file || (!form.allowsLongFields && std::ranges::any_of(form.fields, isLong));
}

std::string UrlEncode(const HttpForm& form) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : form.fields) pairs.push_back(PercentEncode(name) + "=" + PercentEncode(value));
    return Join(pairs, "&");
}

curl_mimepart* AddPart(curl_mime* multipart, const std::string& name, std::string_view content) {
    curl_mimepart* part = curl_mime_addpart(multipart);
    curl_mime_name(part, name.c_str());
    // libcurl copies the name and the content, so neither has to outlive this call. The explicit
    // size lets content contain zero bytes.
    curl_mime_data(part, content.data(), content.size());
    return part;
}

} // namespace

HttpTransfer::HttpTransfer(std::shared_ptr<HttpRequest> request, CURLM* connections)
    : _request(std::move(request)), _connections(connections) {
    SetAddress();
    SetBody();
    SetHeaders();
    SetCallbacks();

    const auto limit = _request->timeouts.connect;
    // libcurl reads 0 as its own default of 300 seconds, so "no limit" is given as the largest
    // int, about 24 days in milliseconds.
    curl_easy_setopt(_handle.get(), CURLOPT_CONNECTTIMEOUT_MS, limit.count() > 0 ? long{limit.count()} : long{INT_MAX});
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(_handle.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_handle.get(), CURLOPT_BUFFERSIZE, DownloadBufferSize);
    curl_easy_setopt(_handle.get(), CURLOPT_UPLOAD_BUFFERSIZE, UploadBufferSize);
    // A request whose setup failed is not sent. Its `_result` waits for the first `Report`, so the
    // caller hears of it in the same way as of any other failure.
    if (!_result && curl_multi_add_handle(_connections, _handle.get()) != CURLM_OK) _result = CURLE_FAILED_INIT;
}

HttpTransfer::~HttpTransfer() {
    // The handle has to leave the multi handle before it is cleaned up, which happens when the
    // members are destroyed after this body.
    curl_multi_remove_handle(_connections, _handle.get());
    _request->Abort();
    if (!_request->IsSuccess()) RemoveBodyFile();
}

// Reads back the pointer that `SetCallbacks` stored, so the handle must belong to an
// `HttpTransfer`. As libcurl keeps that address, a transfer must not move, and copying is deleted.
HttpTransfer& HttpTransfer::Of(CURL* handle) {
    void* transfer = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
    return *static_cast<HttpTransfer*>(transfer);
}

void HttpTransfer::SetAddress() {
    const Url& url = _request->url;
    if (!url.IsWeb()) _result = CURLE_URL_MALFORMAT;

    // Servers hand out addresses with blanks in file names.
    curl_easy_setopt(_handle.get(), CURLOPT_URL, ReplaceAll(url.Text(), " ", "%20").c_str());
    curl_easy_setopt(_handle.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began on https may not be redirected to plain http.
    curl_easy_setopt(_handle.get(), CURLOPT_REDIR_PROTOCOLS_STR, url.Scheme() == "https" ? "https" : "http,https");
    // A redirect that answers a POST is not followed but handed over as the response.
    curl_easy_setopt(_handle.get(), CURLOPT_FOLLOWLOCATION, long{_request->method != HttpMethod::Post});
    curl_easy_setopt(_handle.get(), CURLOPT_MAXREDIRS, MaxRedirects);
    // An empty proxy also overrules one from the environment, which could not reach this machine's
    // own loopback address.
    if (url.Host() == "127.0.0.1" || url.Host() == "localhost") curl_easy_setopt(_handle.get(), CURLOPT_PROXY, "");
}

void HttpTransfer::SetBody() {
    if (_request->method == HttpMethod::Head) curl_easy_setopt(_handle.get(), CURLOPT_NOBODY, 1L);
    if (_request->method != HttpMethod::Post) return;
    // A raw body wins over the form. The form is looked at only when the body is empty.
    if (_request->body.empty() && IsMultipart(_request->form)) return SetMultipartBody();

    _body = _request->body.empty() ? UrlEncode(_request->form) : _request->body;
    curl_easy_setopt(_handle.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_body.size()));
    // libcurl does not copy these bytes, so they live in `_body`, which is declared before
    // `_handle` and therefore outlives it.
    curl_easy_setopt(_handle.get(), CURLOPT_POSTFIELDS, _body.data());
}

void HttpTransfer::SetMultipartBody() {
    _multipart.reset(curl_mime_init(_handle.get()));
    for (const auto& [name, value] : _request->form.fields) AddPart(_multipart.get(), name, value);
    if (const auto& file = _request->form.file) {
        curl_mimepart* part = AddPart(_multipart.get(), file->field, file->content);
        // The file name is what makes a server treat the part as an uploaded file. Without a
        // content type libcurl picks one by the name's extension.
        curl_mime_filename(part, file->fileName.c_str());
        if (!file->contentType.empty()) curl_mime_type(part, file->contentType.c_str());
    }
    curl_easy_setopt(_handle.get(), CURLOPT_MIMEPOST, _multipart.get());
}

void HttpTransfer::SetHeaders() {
    const auto add = [this](const std::string& line) {
        // The first append creates the list's head, so ownership is given up for the call and
        // taken back with the returned pointer.
        _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
    };
    add("Expect:"); // Or a large upload waits a second for leave to start.
    for (const auto& [name, value] : _request->headers) {
        const std::string line = name + ": " + value;
        // A line break inside a value would start another header: "a\r\nX: b" would also send X.
        // Such a request fails instead of being sent.
        if (line.find_first_of("\r\n") != std::string::npos) _result = CURLE_BAD_FUNCTION_ARGUMENT;
        add(line);
    }
    curl_easy_setopt(_handle.get(), CURLOPT_HTTPHEADER, _headers.get());
}

void HttpTransfer::SetCallbacks() {
    // libcurl passes 1 as the first size, so the second is the number of bytes. Returning another
    // number than that makes it end the transfer with a write error. Exceptions have to stop here,
    // as they must not pass through libcurl's C code.
    const curl_write_callback onHeader = [](char* data, std::size_t, std::size_t size, void* self) {
        return Guarded([&] { static_cast<HttpTransfer*>(self)->OnHeaderLine({data, size}); }) ? size : 0;
    };
    const curl_write_callback onBody = [](char* data, std::size_t, std::size_t size, void* self) {
        return Guarded([&] { static_cast<HttpTransfer*>(self)->OnBody({data, size}); }) ? size : 0;
    };
    const curl_prereq_callback onConnected = [](void* self, char*, char*, int, int) {
        auto& transfer = *static_cast<HttpTransfer*>(self);
        // Runs again for each redirect that is followed, but only the first connection starts the
        // clocks, so the processing limit spans all hops.
        if (!transfer._connectedAt) transfer._connectedAt = transfer._lastMovedAt = Time::RealNow();
        return CURL_PREREQFUNC_OK;
    };
    curl_easy_setopt(_handle.get(), CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(_handle.get(), CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(_handle.get(), CURLOPT_PREREQFUNCTION, onConnected);
    for (const CURLoption data : {CURLOPT_HEADERDATA, CURLOPT_WRITEDATA, CURLOPT_PREREQDATA, CURLOPT_PRIVATE}) {
        curl_easy_setopt(_handle.get(), data, this);
    }
}

void HttpTransfer::OnHeaderLine(std::string_view line) {
    if (!line.starts_with("HTTP/")) return;
    const std::vector<std::string> words = Split(Trim(line), ' ');
    if (words.size() < 2) return;

    // "HTTP/1.1 404 Not Found" gives 404 and "Not Found", while "HTTP/2 200" has no reason and
    // gets "200". Each redirect brings a status line of its own, and the last one stays.
    _response.status = static_cast<int>(ParseInteger(words[1]).value_or(0));
    _response.reason = words.size() > 2 ? Join({words.begin() + 2, words.end()}, " ") : words[1];
}

void HttpTransfer::OnBody(std::string_view piece) {
    _received += piece.size();
    // Only a successful response goes to the file. An error page is kept in memory, where the
    // caller can read it.
    if (!_request->bodyFile.empty() && _response.IsSuccess()) return WriteBody(piece);
    if (_response.body.empty()) { // Copying a large body as it grows would hold up frames.
        curl_off_t length = 0;
        curl_easy_getinfo(_handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // An unknown length is -1 and reserves nothing, and a promised 300 MiB reserves 256.
        _response.body.reserve(std::clamp<curl_off_t>(length, 0, MostToReserve));
    }
    _response.body += piece;
}

void HttpTransfer::WriteBody(std::string_view piece) {
    const Path& file = _request->bodyFile;
    if (!_bodyFile) {
        // "x": a file that is there already belongs to someone else, and is neither written nor removed.
        _bodyFile.reset(std::fopen(file.c_str(), "wbx"));
        if (!_bodyFile) throw Error("{} cannot be written: {}", file.string(), std::strerror(errno));
        // Set only after the file was created, so that `RemoveBodyFile` leaves a file alone that
        // was there before.
        _isBodyFileMine = true;
    }
    if (std::fwrite(piece.data(), 1, piece.size(), _bodyFile.get()) != piece.size()) {
        throw Error("{} cannot be written: {}", file.string(), std::strerror(errno));
    }
}

void HttpTransfer::RemoveBodyFile() {
    if (!_isBodyFileMine) return;
    // Closed first, since some platforms refuse to remove an open file.
    _bodyFile.reset();
    std::error_code ignored;
    std::filesystem::remove(_request->bodyFile, ignored);
}

bool HttpTransfer::Report() {
    ReportProgress(_request->OnUploadProgress, CURLINFO_SIZE_UPLOAD_T, CURLINFO_CONTENT_LENGTH_UPLOAD_T, _uploaded);
    // Bytes of an error page are not reported as download progress.
    if (_response.IsSuccess()) {
        ReportProgress(_request->OnDownloadProgress, CURLINFO_SIZE_DOWNLOAD_T, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T,
                       _downloaded);
    }
    // Checked after the upload progress, which updates the count that `IsOverdue` reads. A result
    // that is already there wins over a limit that has just passed.
    if (!_result && IsOverdue()) _result = CURLE_OPERATION_TIMEDOUT;
    // A request that is no longer running, perhaps through one of the progress callbacks above,
    // keeps its state, and only its end is announced.
    if (_request->_state == HttpRequest::State::Running) {
        if (!_result) return false;
        Conclude(*_result);
    }

    // The callbacks are let go of, since they may hold the request.
    const auto onFinished = std::exchange(_request->OnFinished, {});
    _request->OnDownloadProgress = _request->OnUploadProgress = {};
    Guarded([&] { onFinished(*_request); });
    return true;
}

void HttpTransfer::ReportProgress(const HttpRequest::Progress& callback, CURLINFO done, CURLINFO total,
                                  curl_off_t& reported) {
    curl_off_t bytesDone = 0;
    curl_off_t bytesInAll = 0;
    curl_easy_getinfo(_handle.get(), done, &bytesDone);
    curl_easy_getinfo(_handle.get(), total, &bytesInAll);
    // Silent unless the count has grown, so a counter that starts over after a redirect does not
    // report backwards.
    if (bytesDone <= reported || _request->_state != HttpRequest::State::Running) return;

    reported = bytesDone;
    Guarded([&] { callback(bytesDone, std::max<curl_off_t>(bytesInAll, 0)); });
}

bool HttpTransfer::IsOverdue() {
    if (!_connectedAt) return false;
    const double now = Time::RealNow();
    // Uses `_received` rather than `_downloaded`, which stands still while an error page arrives.
    // Uploading counts as movement too.
    const std::size_t moved = static_cast<std::size_t>(_uploaded) + _received;
    if (moved != _moved) {
        _moved = moved;
        _lastMovedAt = now;
    }
    const auto isPast = [now](double since, auto limit) {
        // A limit of zero or less is switched off. With a silence limit of 30 s and the last
        // movement at 100 s, the request is overdue just after 130 s.
        return limit.count() > 0 && now - since > std::chrono::duration<double>(limit).count();
    };
    return isPast(*_connectedAt, _request->timeouts.processing) || isPast(_lastMovedAt, _request->timeouts.silence);
}

void HttpTransfer::Conclude(CURLcode result) {
    using enum HttpRequest::State;
    // Closing writes out what is still buffered, so a full disk may show only now. Releasing the
    // pointer first prevents a second close.
    if (result == CURLE_OK && _bodyFile && std::fclose(_bodyFile.release()) != 0) result = CURLE_WRITE_ERROR;
    if (result == CURLE_OK) {
        // Any complete answer counts as finished, even a 404. Errors are for transfers that broke
        // off.
        _request->_state = Finished;
        _request->_response = std::move(_response);
        return;
    }
    // A timeout before the first connection is told apart from one after it.
    _request->_state = result != CURLE_OPERATION_TIMEDOUT ? Error : _connectedAt ? TimedOut : ConnectionTimedOut;
    _request->_error = curl_easy_strerror(result);
}

} // namespace VRK
