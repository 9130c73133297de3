#pragma once

#include "content/cache/cache_service.h"
#include "platform/di/command.h"

namespace VRK::Commands {

/// Tidies each file of the asset folder, in the background. An error ends the sweep silently; the next one tries again.
class SweepAssetsCommand : public ICommand {
public:
    void Execute() final;

protected:
    using Tidy = void (*)(const Path& file);

    SweepAssetsCommand(const Services::ICacheService& cache, Tidy tidy) : _cache(cache), _tidy(tidy) {}

private:
    const Services::ICacheService& _cache;
    Tidy _tidy;
};

/// Deletes the empty files.
class DeleteNotFullyDownloadedAssetsFromCacheCommand final : public SweepAssetsCommand {
public:
    explicit DeleteNotFullyDownloadedAssetsFromCacheCommand(Services::ICacheService& cache);
};

/// Puts away, as ".zvk", the videos that a player left as ".mp4".
class ChangeVideoAssetsExtensionsCommand final : public SweepAssetsCommand {
public:
    explicit ChangeVideoAssetsExtensionsCommand(Services::ICacheService& cache);
};

} // namespace VRK::Commands
