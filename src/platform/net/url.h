#pragma once

#include <string>
#include <string_view>

namespace VRK {

/// Leaves only letters, digits and "-._~" as they are, which makes any text one query value or one path segment.
std::string PercentEncode(std::string_view text);

/// A web address. Any text makes one; one that is not valid has no host, and a request to it ends in an error.
class Url {
public:
    Url() = default;
    explicit Url(std::string text) : _text(std::move(text)) {}

    /// The address with one more pair in its query, percent-encoded.
    [[nodiscard]] Url With(std::string_view name, std::string_view value) const;
    [[nodiscard]] Url With(std::string_view name, long long value) const;

    const std::string& Text() const { return _text; }
    /// Whether this is a whole http or https address.
    bool IsWeb() const;
    /// In lower case, like the host.
    std::string Scheme() const;
    /// Without the port. Empty unless `IsWeb`.
    std::string Host() const;
    /// What follows the last "/" of the path, as it is written and without the query. It is not a safe file name.
    std::string LastSegment() const;

    bool operator==(const Url&) const = default;

private:
    std::string _text;
};

} // namespace VRK
