#pragma once

#include "platform/serial/json.h"
#include "platform/serial/record.h"

namespace VRK::Server {

/// The record that a reply's text holds; none when it holds no such record. Safe on any thread.
template <class T>
std::optional<T> ReadReply(std::string_view text) {
    try {
        const Value document = ParseJson(text);
        if (document.IsNull()) return std::nullopt;
        return Decode<T>(document);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

/// The same for a `ResponseBase`, where a text that cannot be read counts as a refusal.
template <class T>
T ReadResponse(std::string_view text) {
    if (auto response = ReadReply<T>(text)) return std::move(*response);
    T refusal;
    refusal.ErrorMessage = "The reply cannot be read";
    return refusal;
}

} // namespace VRK::Server
