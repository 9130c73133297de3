#pragma once

#include <optional>

#include "platform/device/fwd.h"
#include "platform/device/new_file.h"

namespace VRK {

/// The device's collection of pictures and videos.
class IGallery {
public:
    enum class Permission { Denied, Granted, ShouldAsk };
    enum class Media { Image, Video };

    virtual ~IGallery() = default;

    virtual Permission CheckPermission() const = 0;
    virtual void RequestPermission() = 0;
    /// The name that the item was given, which differs from `name` when that is taken. None when it was not saved.
    virtual std::optional<FileName> Save(Media media, const FileName& album, const FileName& name,
                                         const FileContent& content) = 0;
};

/// An album is a folder among the user's pictures or videos, and needs no permission.
class FolderGallery final : public IGallery {
public:
    explicit FolderGallery(const UserFolders& folders) : _folders(folders) {}

    Permission CheckPermission() const override { return Permission::Granted; }
    void RequestPermission() override {}
    std::optional<FileName> Save(Media media, const FileName& album, const FileName& name,
                                 const FileContent& content) override;

private:
    const UserFolders& _folders;
};

} // namespace VRK
