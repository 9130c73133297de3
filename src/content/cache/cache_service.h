#pragma once

#include <memory>

#include "platform/base/callback.h"
#include "platform/base/files.h"

namespace VRK::Services {

/// Where downloaded files are kept. Every answer comes from the disk at that moment. Names that come from the server
/// are taken as `FileName`, so that none can lead out of the cache.
class ICacheService {
public:
    virtual ~ICacheService() = default;

    virtual Path GetPathToAssetsFolder() const = 0;
    /// For thumbnails, backgrounds and the language list.
    virtual Path GetPathToFilesFolder() const = 0;
    virtual Path GetPathToUserContentFolder(std::string_view typeName) const = 0;
    virtual Path GetPathToTeacherContentFolder(std::string_view typeName) const = 0;

    virtual Path GetPathToAsset(int assetId, int assetVersion) const = 0;
    virtual Path GetPathToFile(const FileName& name) const = 0;
    virtual Path GetPathToUserContentFile(std::string_view typeName, const FileName& name) const = 0;

    /// Whether `GetPathToAsset` can be opened. A video that was put away as ".zvk" gets its cache name back first.
    virtual bool IsAssetExists(int assetId, int assetVersion) = 0;
    /// The same, except that a video that is being played counts too. Deletes the asset's other versions.
    virtual bool IsAssetExistsAndDeleteOldVersion(int assetId, int assetVersion) = 0;
    virtual bool IsFileExists(const FileName& name) const = 0;
    virtual bool IsUserContentExists(std::string_view typeName, const FileName& name) const = 0;
    virtual void DeleteAsset(int assetId, int assetVersion) = 0;

    /// Writes a file of the cache, and its folders, in the background: whole or not at all, whenever the program
    /// stops. `done` learns which, and a failure is logged.
    virtual void Store(Path file, std::shared_ptr<const Bytes> content, Callback<bool> done = {}) = 0;
    void Store(Path file, Bytes content, Callback<bool> done = {}) {
        Store(std::move(file), std::make_shared<const Bytes>(std::move(content)), std::move(done));
    }
    /// A name for a download to write into as it comes, beside the cache's files, and thrown away with what an
    /// earlier run left half written. The file does not exist yet.
    virtual Path NewIncomingFile() = 0;
    /// Puts such a file in place as `Store` does, taking it away from `incoming`; one that is missing or empty is
    /// removed and counts as not written.
    virtual void Keep(Path incoming, Path file, Callback<bool> done = {}) = 0;

    /// Gives an asset's file the ".mp4" name that a player needs, and returns that. Throws when there is no file.
    virtual Path DecryptVideoAsset(const Path& asset) = 0;
    /// Gives it its cache name back, unless the sweep has put it away meanwhile.
    virtual Path EncryptVideoAsset(const Path& asset) = 0;

    static constexpr std::string_view VideoAssetExtension = ".mp4";
    static bool IsVideoAsset(const Path& file) { return file.extension() == VideoAssetExtension; }
    static Path GetOriginalVideoAssetPath(Path file) { return file.replace_extension(VideoAssetExtension); }
    static Path GetEncryptedVideoAssetPath(Path file) { return file.replace_extension(".zvk"); }
};

} // namespace VRK::Services
