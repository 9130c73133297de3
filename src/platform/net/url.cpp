/*
 * Builds and takes apart web addresses. A `Url` stores only its text, and `Scheme` and `Host` have
 * libcurl parse it anew on each call, while `With` and `LastSegment` work on the text itself.
 */
#include "platform/net/url.h"

#include <algorithm>
#include <memory>

#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/base/strings.h"

namespace VRK {

namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || Contains("-._~", {&c, 1});
}

/// Uses the parser that sends the request, so that a host that was checked is the host that is asked.
std::string PartOf(const std::string& address, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    // An address without a scheme is refused here, so it has an empty scheme and is not a web
    // address.
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), CURLU_ALLOW_SPACE) != CURLUE_OK) return {};
    if (curl_url_get(url.get(), part, &text, 0) != CURLUE_OK) return {};

    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return ToLowerAscii(text);
}

} // namespace

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // The cast keeps bytes above 127 from turning negative: "é" becomes "%C3%A9".
        encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

Url Url::With(std::string_view name, std::string_view value) const {
    const std::size_t end = std::min(_text.find('#'), _text.size());
    const char separator = _text.find('?') < end ? '&' : '?';
    const std::string pair = fmt::format("{}{}={}", separator, PercentEncode(name), PercentEncode(value));
    return Url(std::string(_text).insert(end, pair));
}

Url Url::With(std::string_view name, long long value) const {
    return With(name, std::to_string(value));
}

bool Url::IsWeb() const {
    const std::string scheme = Scheme();
    return scheme == "http" || scheme == "https";
}

std::string Url::Scheme() const {
    return PartOf(_text, CURLUPART_SCHEME);
}

std::string Url::Host() const {
    return IsWeb() ? PartOf(_text, CURLUPART_HOST) : "";
}

std::string Url::LastSegment() const {
    const std::string path = _text.substr(0, _text.find_first_of("?#"));
    const std::size_t slash = path.rfind('/');
    const bool isHost = slash != std::string::npos && path.substr(0, slash).ends_with(":/");
    return isHost ? "" : path.substr(slash + 1);
}

} // namespace VRK
