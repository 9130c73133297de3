#pragma once

#include "content/cache/cache_service.h"
#include "platform/device/user_folders.h"

namespace VRK::Services {

/// The cache in the application's data folder. An asset's file is named by its id and its version, as in "57_3".
class CacheService final : public ICacheService, public Owner {
public:
    /// Makes the base folders, and throws away what an earlier run left half written.
    explicit CacheService(UserFolders& folders);

    Path GetPathToAssetsFolder() const override { return _root / "Assets"; }
    Path GetPathToFilesFolder() const override { return _root / "Files"; }
    Path GetPathToUserContentFolder(std::string_view typeName) const override;
    Path GetPathToTeacherContentFolder(std::string_view typeName) const override;

    Path GetPathToAsset(int assetId, int assetVersion) const override;
    Path GetPathToFile(const FileName& name) const override { return GetPathToFilesFolder() / name; }
    Path GetPathToUserContentFile(std::string_view typeName, const FileName& name) const override;

    bool IsAssetExists(int assetId, int assetVersion) override;
    bool IsAssetExistsAndDeleteOldVersion(int assetId, int assetVersion) override;
    bool IsFileExists(const FileName& name) const override;
    bool IsUserContentExists(std::string_view typeName, const FileName& name) const override;
    void DeleteAsset(int assetId, int assetVersion) override;

    using ICacheService::Store;
    void Store(Path file, std::shared_ptr<const Bytes> content, Callback<bool> done) override;
    Path NewIncomingFile() override;
    void Keep(Path incoming, Path file, Callback<bool> done) override;

    Path DecryptVideoAsset(const Path& asset) override;
    Path EncryptVideoAsset(const Path& asset) override;

private:
    Path StagingFolder() const { return _root / "Incoming"; }

    Path _root;
};

} // namespace VRK::Services
