#pragma once

#include "platform/base/files.h"
#include "platform/serial/value.h"

namespace VRK {

/// Every value remembers `origin` and its line. Throws with both for a mistake, a repeated key included.
Value ParseYaml(const std::string& text, const std::string& origin);
Value LoadYaml(const Path& file);

} // namespace VRK
