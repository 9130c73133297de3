/*
 * Looks up request values by name, with an empty string standing for an absent one. The numbers
 * rest on the same lookup, so they too see the form before the query.
 */
#include "server/http/messages.h"

namespace VRK::Serving {

namespace {

std::string ValueOr(const Request::Fields& fields, const std::string& name, std::string otherwise = {}) {
    const auto field = fields.find(name);
    if (field == fields.end()) return otherwise;
    return field->second;
}

} // namespace

std::string Request::Header(std::string_view name) const {
    return ValueOr(headers, ToLowerAscii(name));
}

std::string Request::Field(const std::string& name) const {
    return ValueOr(form, name, ValueOr(query, name));
}

int Request::Number(const std::string& name) const {
    const auto number = ParseInteger(Field(name));
    // A value such as 3000000000 is refused here, where the cast alone would change it.
    if (!number || !std::in_range<int>(*number)) throw Refusal(Status::BadRequest, name + " must be a number");
    return static_cast<int>(*number);
}

// A field sent empty counts as absent, but text that is no number is still refused.
std::optional<int> Request::OptionalNumber(const std::string& name) const {
    return Field(name).empty() ? std::nullopt : std::optional(Number(name));
}

} // namespace VRK::Serving
