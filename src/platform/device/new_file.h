#pragma once

#include <variant>

#include "platform/base/files.h"

namespace VRK {

/// The bytes of a file, or another file to copy.
using FileContent = std::variant<std::string_view, Path>;

/// Adds a file to a folder, which is made if need be, and returns its path. It never replaces one: where "Eye.png" is
/// taken it becomes "Eye (2).png". Throws on failure, and leaves no part of the file behind.
Path AddNewFile(const Path& folder, const FileName& name, const FileContent& content);

} // namespace VRK
