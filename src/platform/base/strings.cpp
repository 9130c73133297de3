/*
 * Works on text byte by byte, without regard to locale. The searching helpers cut views of the
 * caller's text and copy only the pieces that they return, except `Trim`, whose result still
 * points into that text. Both parsers go through `ParseWhole`, which rejects anything left over.
 */
#include "platform/base/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace VRK {

namespace {

char LowerAscii(char letter) {
    // Bytes of multi-byte UTF-8 characters lie outside A to Z and pass unchanged.
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

template <class T, class... Options>
std::optional<T> ParseWhole(std::string_view text, Options... options) {
    T number{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number, options...);
    // "12x" stops at the x and gives none, as do an empty text, a leading blank or plus sign, and
    // a number out of range.
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return number;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(Blanks);
    // Without this, `substr` would throw for a text of blanks only.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece even when empty: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` is found at 0 forever, so it ends the loop at once. Replaced text is not
    // searched again: "aaa" with "aa" turned into "b" gives "ba".
    for (auto found = text.find(from); !from.empty() && found != std::string_view::npos; found = text.find(from)) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerAscii);
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerAscii, LowerAscii);
}

std::optional<long long> ParseInteger(std::string_view text, int base) {
    return ParseWhole<long long>(text, base);
}

std::optional<double> ParseNumber(std::string_view text) {
    const auto number = ParseWhole<double>(text);
    // `from_chars` also accepts "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

} // namespace VRK
