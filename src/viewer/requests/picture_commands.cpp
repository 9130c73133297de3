/*
 * Loads pictures by way of the cache. Each command asks the server for the file if the cache lacks
 * it, without waiting for an answer, and starts `ReadPicture`, which polls until the file appears,
 * decodes it and calls back. A failed download therefore shows only as a file that never comes.
 */
#include "viewer/requests/picture_commands.h"

#include "content/cache/picture_file.h"
#include "platform/net/url.h"
#include "platform/scene/task.h"
#include "platform/ui/graphics/image.h"

namespace VRK::Commands {

namespace {

constexpr float PollSeconds = 0.1f;
constexpr float PatienceSeconds = 600;

/// Waits for a file of the cache, and decodes it in the background. One that is no picture leaves the cache.
Routine ReadPicture(Path file, Callback<std::shared_ptr<Texture>> done) {
    // Adds up the pauses asked for, not the clock: 600 seconds at 0.1 each are about 6000 rounds.
    for (float waited = 0; !exists(file); waited += PollSeconds) {
        if (!done || waited > PatienceSeconds) co_return done(nullptr);
        co_await Seconds{PollSeconds};
    }

    auto picture = co_await InBackground([file] { return std::make_shared<Texture>(Picture::Decode(ReadFile(file))); });
    if (picture) co_return done(picture.Take());

    Log::Warning("\"{}\" cannot be shown: {}", file.filename().string(), picture.Reason());
    // The error code keeps a failed removal from throwing, so the callback below is still reached.
    // With the file gone, the next request downloads it anew.
    std::error_code ignored;
    remove(file, ignored);
    done(nullptr);
}

} // namespace

void LoadThumbnailsCommand::Execute(const LoadThumbnailsCommandSignal& signal) {
    if (!signal.categoryOrAsset || !signal.image) return;
    const Server::Asset& asset = *signal.categoryOrAsset;
    const std::string segment = Url(asset.ThumbnailUrl).LastSegment();
    // Without a last segment there is no file name to look for.
    if (segment.empty()) return;

    const FileName name = Services::PictureFileName(segment);
    if (!_cache.IsFileExists(name))
        _server.DownloadThumbnail(std::to_string(asset.Id), name.Text(), asset.ThumbnailUrl, {});
    const auto show = [image = signal.image](std::shared_ptr<Texture> picture) {
        if (!picture) return;
        image->SetTexture(std::move(picture));
        image->Object().SetActive(true);
    };
    StartRoutine(this, ReadPicture(_cache.GetPathToFile(name), {signal.image.Get(), show}));
}

void DownloadBackgroundCommand::Execute(const DownloadBackgroundCommandSignal& signal) {
    // Comes first, because the lines below use the asset and its file without a test.
    if (!_content.HasBackground(signal.ID)) return signal.AssetDownloaded(nullptr, signal.ID);

    const std::string address = _content.GetAssetById(signal.ID)->File()->BackgroundUrl;
    const FileName name = Services::PictureFileName(Url(address).LastSegment());
    if (!_cache.IsFileExists(name)) _server.DownloadBackground(std::to_string(signal.ID), name.Text(), address);
    // The signal is captured by value, since the picture can come long after this call has
    // returned.
    const auto report = [signal](std::shared_ptr<Texture> picture) {
        signal.AssetDownloaded(std::move(picture), signal.ID);
    };
    StartRoutine(this, ReadPicture(_cache.GetPathToFile(name), {this, report}));
}

} // namespace VRK::Commands
