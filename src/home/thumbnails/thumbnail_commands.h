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

/// Within the call, since whoever hears of the picture next looks for its file. A failure is logged.
void StorePicture(const Services::ICacheService& cache, std::string_view name, const Bytes& picture);

template <class Signal>
class SavePictureCommand final : public ICommandWithParameters<Signal> {
public:
    explicit SavePictureCommand(Services::ICacheService& cache) : _cache(cache) {}
    void Execute(const Signal& signal) override { StorePicture(_cache, signal.ItemName, signal.DataResponse); }

private:
    const Services::ICacheService& _cache;
};

using SaveThumbnailInCacheCommand = SavePictureCommand<SaveThumbnailInCacheCommandSignal>;
using SaveBackgroundInCacheCommand = SavePictureCommand<SaveBackgroundInCacheCommandSignal>;

class SetThumbnailForViewCommand final : public ICommandWithParameters<SaveThumbnailInCacheCommandSignal> {
public:
    explicit SetThumbnailForViewCommand(Services::ThumbnailLoader& loader) : _loader(loader) {}

    void Execute(const SaveThumbnailInCacheCommandSignal& signal) override {
        _loader.Show(Services::PictureFileName(signal.ItemName));
    }

private:
    Services::ThumbnailLoader& _loader;
};

} // namespace VRK::Commands
