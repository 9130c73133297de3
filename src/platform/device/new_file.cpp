/*
 * Adds a file in two steps: an empty file claims a free name, and the content then takes its
 * place. When the second step throws, the claimed file is removed and the exception goes on.
 */
#include "platform/device/new_file.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "platform/base/error.h"

namespace VRK {

namespace {

/// Creates the file empty, so that no one else can take its name in the meantime.
Path ClaimName(const Path& folder, const Path& name) {
    for (int number = 1;; ++number) {
        const std::string suffix = number == 1 ? "" : fmt::format(" ({})", number);
        // Number 1 adds nothing; number 3 makes "Eye (3).png".
        Path file = folder / (name.stem().string() + suffix + name.extension().string());

        const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            close(descriptor);
            return file;
        }
        // Only a taken name leads to the next number. Another error, such as a missing permission,
        // would come back for each one and the loop would not end.
        if (errno != EEXIST) throw Error("Cannot write {}: {}", file.string(), std::generic_category().message(errno));
    }
}

} // namespace

Path AddNewFile(const Path& folder, const FileName& name, const FileContent& content) {
    std::filesystem::create_directories(folder);
    Path file = ClaimName(folder, name.Text());
    try {
        if (const Path* source = std::get_if<Path>(&content)) {
            // The claimed file is already there, so a plain copy would fail.
            std::filesystem::copy_file(*source, file, std::filesystem::copy_options::overwrite_existing);
        } else {
            WriteFileAtomically(file, std::get<std::string_view>(content));
        }
    } catch (...) {
        // With an error code the removal does not throw, so the first exception is the one that
        // the caller sees.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        throw;
    }
    return file;
}

} // namespace VRK
