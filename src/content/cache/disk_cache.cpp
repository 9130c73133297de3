/*
 * Keeps downloads in folders under one root and looks at the disk for each question, with no index
 * in memory. An asset's file can go by three names: "57_3" in the cache, "57_3.mp4" for a player
 * and "57_3.zvk" once it was swept, and the methods turn one into another by renaming. New content
 * is written or moved into place in the background, and the outcome goes to `done`.
 */
#include "content/cache/disk_cache.h"

#include <random>

#include "core/constants/content_constants.h"
#include "platform/scene/task.h"

namespace VRK::Services {

namespace fs = std::filesystem;

namespace {

// With the error code, a path that is missing or cannot be examined answers false instead of
// throwing.
bool IsFile(const Path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

/// The video sweep runs on another thread and may have moved the file, so a miss is no error.
void MoveIfThere(const Path& from, const Path& to) {
    std::error_code ignored;
    fs::rename(from, to, ignored);
}

/// The cache owns every name inside its own folder, and none outside it.
FolderInPlace FolderInPlaceOf(const Path& file, const Path& root) {
    // Both paths are normalised first, so a file given as "root/Files/../../x" comes out as "../x"
    // and is refused. An empty result means that no relative path exists, which is refused too.
    const Path inside = file.lexically_normal().lexically_relative(root.lexically_normal());
    const bool isOwn = !inside.empty() && *inside.begin() != "..";
    return isOwn ? FolderInPlace::Remove : FolderInPlace::Refuse;
}

} // namespace

CacheService::CacheService(UserFolders& folders) : _root(folders.Data() / CacheConstants::CacheFolder) {
    fs::create_directories(GetPathToAssetsFolder());
    fs::create_directories(GetPathToFilesFolder());
    std::error_code ignored;
    // Belongs in the constructor alone: no name from `NewIncomingFile` is in use yet, while later
    // this would delete downloads in progress.
    fs::remove_all(StagingFolder(), ignored);
}

Path CacheService::GetPathToUserContentFolder(std::string_view typeName) const {
    return _root / CacheConstants::UserContentFolder / FileName(typeName);
}

Path CacheService::GetPathToTeacherContentFolder(std::string_view typeName) const {
    return _root / CacheConstants::TeacherContentFolder / FileName(typeName);
}

Path CacheService::GetPathToAsset(int assetId, int assetVersion) const {
    return GetPathToAssetsFolder() / fmt::format("{}_{}", assetId, assetVersion);
}

Path CacheService::GetPathToUserContentFile(std::string_view typeName, const FileName& name) const {
    return GetPathToUserContentFolder(typeName) / name;
}

bool CacheService::IsAssetExists(int assetId, int assetVersion) {
    const Path file = GetPathToAsset(assetId, assetVersion);
    if (IsFile(file)) return true;
    // A swept video has only its ".zvk" name left, so this question may change the disk:
    // "57_3.zvk" becomes "57_3" before the second look.
    MoveIfThere(GetEncryptedVideoAssetPath(file), file);
    return IsFile(file);
}

bool CacheService::IsAssetExistsAndDeleteOldVersion(int assetId, int assetVersion) {
    const Path wanted = GetPathToAsset(assetId, assetVersion);
    // The underscore closes the id, so that a search for asset 5 does not match "57_3".
    const std::string prefix = fmt::format("{}_", assetId);
    std::error_code ignored;
    for (const Path& file : fs::directory_iterator(GetPathToAssetsFolder(), ignored)) {
        // Comparing stems spares the wanted version under each of its names: for "57_3", the file
        // "57_3.mp4" stays and "57_2.zvk" goes.
        if (file.filename().native().starts_with(prefix) && file.stem() != wanted.stem()) fs::remove(file, ignored);
    }
    return IsAssetExists(assetId, assetVersion) || IsFile(GetOriginalVideoAssetPath(wanted));
}

bool CacheService::IsFileExists(const FileName& name) const {
    return IsFile(GetPathToFile(name));
}

bool CacheService::IsUserContentExists(std::string_view typeName, const FileName& name) const {
    return IsFile(GetPathToUserContentFile(typeName, name));
}

void CacheService::DeleteAsset(int assetId, int assetVersion) {
    const Path file = GetPathToAsset(assetId, assetVersion);
    // Removing a file that does not exist is no error, so either name may be absent.
    fs::remove(file);
    fs::remove(GetEncryptedVideoAssetPath(file));
}

void CacheService::Store(Path file, std::shared_ptr<const Bytes> content, Callback<bool> done) {
    // The work gets its own copies of the paths and a share of the bytes, so it does not read this
    // object from the other thread.
    RunInBackground(
        this,
        [file = std::move(file), content = std::move(content), staging = StagingFolder(), root = _root] {
            WriteFileAtomically(file, *content, staging, FolderInPlaceOf(file, root));
        },
        [done = std::move(done)](const Outcome<void>& written) {
            if (!written) Log::Error("A download could not be kept: {}", written.Reason());
            done(static_cast<bool>(written));
        });
}

Path CacheService::NewIncomingFile() {
    std::error_code ignored; // A folder that cannot be made fails the download's first write, which is reported.
    fs::create_directories(StagingFolder(), ignored);
    std::random_device random;
    // Two random numbers make sixteen hex digits, which keeps downloads that run at the same time
    // from sharing a name.
    return StagingFolder() / fmt::format("download-{:08x}{:08x}", random(), random());
}

void CacheService::Keep(Path incoming, Path file, Callback<bool> done) {
    RunInBackground(
        this,
        [incoming = std::move(incoming), file = std::move(file), root = _root] {
            MoveFileAtomically(incoming, file, FolderInPlaceOf(file, root));
        },
        [done = std::move(done)](const Outcome<void>& moved) {
            if (!moved) Log::Error("A download could not be kept: {}", moved.Reason());
            done(static_cast<bool>(moved));
        });
}

Path CacheService::DecryptVideoAsset(const Path& asset) {
    Path playable = GetOriginalVideoAssetPath(asset);
    // A file that already has the player's name is left alone, so a repeated call does no harm. A
    // ".zvk" file is not looked for here; `IsAssetExists` has to give it back its cache name
    // first.
    if (!IsFile(playable)) fs::rename(asset, playable);
    return playable;
}

Path CacheService::EncryptVideoAsset(const Path& asset) {
    // The cache name is returned even when nothing was moved. If the sweep came first, the next
    // `IsAssetExists` restores the file.
    MoveIfThere(GetOriginalVideoAssetPath(asset), asset);
    return asset;
}

} // namespace VRK::Services
