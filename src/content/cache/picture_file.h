#pragma once

#include "core/constants/content_constants.h"
#include "platform/base/files.h"
#include "platform/base/strings.h"

namespace VRK::Services {

/// The name under which the cache keeps a thumbnail or a background, from the last segment of its address. Pictures
/// share their folder with the language list, whose name none of them may take.
inline FileName PictureFileName(std::string_view name) {
    const bool isTaken = ToLowerAscii(name) == ToLowerAscii(CacheConstants::LanguagesFile);
    return FileName(isTaken ? "_" + std::string(name) : name);
}

} // namespace VRK::Services
