/*
 * Saves a picture or video as a new file in its album's folder, turning a failure into a logged
 * warning and an empty result.
 */
#include "platform/device/gallery.h"

#include "platform/base/log.h"
#include "platform/device/user_folders.h"

namespace VRK {

std::optional<FileName> FolderGallery::Save(Media media, const FileName& album, const FileName& name,
                                            const FileContent& content) {
    const Path& folder = media == Media::Image ? _folders.Pictures() : _folders.Videos();
    try {
        // The caller gets the name alone, without the folder.
        return FileName(AddNewFile(folder / album, name, content).filename().string());
    } catch (const std::exception& error) {
        Log::Warning("The gallery did not take the file: {}", error.what());
        return std::nullopt;
    }
}

} // namespace VRK
