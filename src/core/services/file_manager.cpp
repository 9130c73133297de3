/*
 * Saves bytes, existing files and pictures under the product's name. The first two share one path:
 * Save asks for gallery permission if need be, tries the gallery for images and videos, and
 * otherwise writes to the first content folder that can be used. Their failures come back as none,
 * whereas a picture saved directly skips the gallery and lets exceptions through.
 */
#include "core/services/file_manager.h"

#include <ctime>

#include <fmt/chrono.h>

#include "core/constants/content_constants.h"
#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/render/picture.h"

namespace VRK::Services {

namespace {

std::optional<IGallery::Media> MediaOf(const std::string& extension) {
    if (extension == FileExtension::DefaultScreenshotExtension) return IGallery::Media::Image;
    if (extension == FileExtension::DefaultVideoExtension) return IGallery::Media::Video;
    return std::nullopt;
}

FileName SafeName(const std::string& name, const std::string& extension) {
    // Twice, or an empty name would lose the dot of its extension.
    return FileName(FileName(name).Text() + extension);
}

} // namespace

std::optional<std::string> FileManager::SaveFileToMyContentFolder(std::string_view file, const std::string& name,
                                                                  const std::string& extension) {
    if (file.empty()) return std::nullopt;
    return Save(file, name, extension);
}

std::optional<std::string> FileManager::CopyFileToMyContentFolder(const Path& path, const std::string& name,
                                                                  const std::string& extension) {
    std::error_code error;
    // On failure file_size sets `error` and returns the largest value, not 0, so both tests are
    // needed: the first catches an empty file, the second a missing one.
    if (std::filesystem::file_size(path, error) == 0 || error) return std::nullopt;
    return Save(path, name, extension);
}

void FileManager::SaveTextureToMyPictures(const Picture& picture, const std::string& name, bool addTime) const {
    // Local time to the second, put before the extension: "Screenshot" becomes "Screenshot-" and
    // then year, month, day, hour, minute and second, joined by underscores.
    const std::string time = addTime ? fmt::format("-{:%Y_%m_%d_%H_%M_%S}", fmt::localtime(std::time(nullptr))) : "";
    const Bytes file = picture.EncodePng();
    AddNewFile(_folders.Pictures() / ProductName, SafeName(name + time, FileExtension::DefaultScreenshotExtension),
               std::string_view(file));
}

void FileManager::MoveVideoToMyVideos(const Path& path) const {
    Log::Info("MoveVideoToMyVideos = {}", path.string());
}

bool FileManager::HasAccessToFolder(const Path& directory) {
    std::error_code error;
    // create_directories also returns false for a folder that already exists, so only `error`
    // tells whether it failed.
    std::filesystem::create_directories(directory / ProductName, error);
    return !error;
}

std::optional<std::string> FileManager::Save(const FileContent& content, const std::string& name,
                                             const std::string& extension) {
    // The outcome of the request is not looked at here. The gallery is tried in any case, and if
    // it saves nothing, the folders below take over.
    if (_gallery.CheckPermission() == IGallery::Permission::ShouldAsk) _gallery.RequestPermission();

    const FileName fileName = SafeName(name, extension);
    const auto media = MediaOf(extension);
    if (auto place = media ? SaveInGallery(content, fileName, *media) : std::nullopt) return place;

    try {
        return AddNewFile(GetMyContentFolder(media.has_value()), fileName, content).string();
    } catch (const std::exception& error) {
        Log::Error("The file was not saved: {}", error.what());
        return std::nullopt;
    }
}

std::optional<std::string> FileManager::SaveInGallery(const FileContent& content, const FileName& name,
                                                      IGallery::Media media) {
    const auto saved = _gallery.Save(media, FileName(ProductName), name, content);
    if (!saved) return std::nullopt;
    return fmt::format("{} Gallery > {}/{}", media == IGallery::Media::Image ? "Image" : "Video", ProductName,
                       saved->Text());
}

Path FileManager::GetMyContentFolder(bool isMedia) const {
    // Images and videos alike try the pictures folder first. For other files that entry is an
    // empty path, which is skipped.
    for (const Path& base : {isMedia ? _folders.Pictures() : Path(), _folders.Documents(), _folders.Shared()}) {
        if (!base.empty() && HasAccessToFolder(base)) return base / ProductName;
    }
    // The last resort is returned without a check, so a failure here shows only when the file is
    // written.
    return _folders.Data() / ProductName;
}

} // namespace VRK::Services
