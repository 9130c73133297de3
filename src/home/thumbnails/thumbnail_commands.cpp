#include "home/thumbnails/thumbnail_commands.h"

#include "platform/base/log.h"

namespace VRK::Commands {

void StorePicture(const Services::ICacheService& cache, std::string_view name, const Bytes& picture) {
    try {
        WriteFileAtomically(cache.GetPathToFile(Services::PictureFileName(name)), picture);
    } catch (const std::runtime_error& error) {
        Log::Error("A picture could not be kept: {}", error.what());
    }
}

} // namespace VRK::Commands
