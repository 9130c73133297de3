/*
 * Runs one tidying function over the regular files of the asset folder on a background thread; the
 * two commands differ only in the function they pass. The folder is listed in full before the
 * first file is handled, because both functions remove or rename entries of it.
 */
#include "content/cache/cache_commands.h"

#include "platform/scene/task.h"

namespace VRK::Commands {

namespace fs = std::filesystem;
using Services::ICacheService;

namespace {

void DeleteIfEmpty(const Path& file) {
    if (fs::file_size(file) == 0) fs::remove(file);
}

void PutAwayIfVideo(const Path& file) {
    if (!ICacheService::IsVideoAsset(file)) return;
    const Path stored = ICacheService::GetEncryptedVideoAssetPath(file);
    // A stored copy wins: with "57_3.zvk" present, "57_3.mp4" is dropped, and otherwise it is
    // renamed to "57_3.zvk".
    if (fs::exists(stored)) {
        fs::remove(file);
    } else {
        fs::rename(file, stored);
    }
}

} // namespace

void SweepAssetsCommand::Execute() {
    const auto sweep = [folder = _cache.GetPathToAssetsFolder(), tidy = _tidy] {
        for (const auto& entry : std::vector(fs::directory_iterator(folder), {})) {
            if (entry.is_regular_file()) tidy(entry);
        }
    };
    RunInBackground(this, sweep, [] {});
}

DeleteNotFullyDownloadedAssetsFromCacheCommand::DeleteNotFullyDownloadedAssetsFromCacheCommand(ICacheService& cache)
    : SweepAssetsCommand(cache, &DeleteIfEmpty) {}

ChangeVideoAssetsExtensionsCommand::ChangeVideoAssetsExtensionsCommand(ICacheService& cache)
    : SweepAssetsCommand(cache, &PutAwayIfVideo) {}

} // namespace VRK::Commands
