#pragma once

#include "platform/base/files.h"

namespace VRK {

std::string ToBase64(std::string_view bytes);
/// Throws for a character that is not of the standard alphabet. The padding may be left out.
Bytes FromBase64(std::string_view text);

} // namespace VRK
