#pragma once

#include <optional>
#include <string>

#include "platform/device/gallery.h"
#include "platform/device/user_folders.h"
#include "platform/render/fwd.h"

namespace VRK::Services {

/// Puts a screenshot or a recording where the user can find it: in the gallery or, failing that, in a content folder.
///
/// `name` is as the user typed it, and `extension` has its dot. An earlier file is never replaced. The result tells the
/// user where the file went, and is none when nothing was saved.
class FileManager {
public:
    FileManager(IGallery& gallery, const UserFolders& folders) : _gallery(gallery), _folders(folders) {}

    std::optional<std::string> SaveFileToMyContentFolder(std::string_view file, const std::string& name,
                                                         const std::string& extension);
    std::optional<std::string> CopyFileToMyContentFolder(const Path& path, const std::string& name,
                                                         const std::string& extension);

    /// Straight into the pictures folder. Throws on failure.
    void SaveTextureToMyPictures(const Picture& picture, const std::string& name = "Screenshot",
                                 bool addTime = true) const;
    /// Only logs.
    void MoveVideoToMyVideos(const Path& path) const;

    /// Whether the product's folder under `directory` exists or, as a side effect, can be made.
    static bool HasAccessToFolder(const Path& directory);

private:
    std::optional<std::string> Save(const FileContent& content, const std::string& name, const std::string& extension);
    std::optional<std::string> SaveInGallery(const FileContent& content, const FileName& name, IGallery::Media media);
    Path GetMyContentFolder(bool isMedia) const;

    IGallery& _gallery;
    const UserFolders& _folders;
};

} // namespace VRK::Services
