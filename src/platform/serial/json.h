#pragma once

#include "platform/serial/value.h"

namespace VRK {

/// Throws for anything but one whole JSON document. The reason never quotes the text, which may hold a secret.
Value ParseJson(std::string_view text);
/// Compact, and always valid UTF-8.
std::string ToJson(const Value& value);

} // namespace VRK
