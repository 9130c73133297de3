#pragma once

#include "content/cache/picture_file.h"
#include "core/signals/download_signals.h"
#include "home/home_command.h"
#include "home/thumbnails/thumbnail_loader.h"

namespace VRK::Commands {

/// Gives every tile on show its picture, and each that the grid makes after.
class CreateThumbnailsCommand final : public HomeCommand {
public:
    CreateThumbnailsCommand(Models::HomeModel& home, Services::ThumbnailLoader& loader)
        : HomeCommand(home), _loader(loader) {}

    void Execute() override {
        _loader.Clear();
        _home.Tiles.Each<Views::IThumbnailView>([&loader = _loader](const auto& tile) { loader.Load(tile); });
    }

private:
    Services::ThumbnailLoader& _loader;
};

/// Keeps a background in the cache, off the main thread; whoever shows it waits for its file. A failure is logged.
class SaveBackgroundInCacheCommand final : public ICommandWithParameters<SaveBackgroundInCacheCommandSignal> {
public:
    explicit SaveBackgroundInCacheCommand(Services::ICacheService& cache) : _cache(cache) {}
    void Execute(const SaveBackgroundInCacheCommandSignal& signal) override;

private:
    const Services::ICacheService& _cache;
};

class SaveThumbnailInCacheCommand final : public ICommandWithParameters<SaveThumbnailInCacheCommandSignal> {
public:
    explicit SaveThumbnailInCacheCommand(Services::ThumbnailLoader& loader) : _loader(loader) {}

    void Execute(const SaveThumbnailInCacheCommandSignal& signal) override {
        _loader.Store(Services::PictureFileName(signal.ItemName), signal.DataResponse);
    }

private:
    Services::ThumbnailLoader& _loader;
};

} // namespace VRK::Commands
