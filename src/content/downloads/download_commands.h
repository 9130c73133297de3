/*
 * Takes a download from its request to a stored file, with DownloadModel holding the record that
 * the commands share. Starting adds the record, progress signals update it, and saving looks it up
 * by id and ends it once the cache has reported the write. Cancelling ends the record at once, so
 * a write that finishes later can tell that its download is gone. An activity is cancelled asset
 * by asset, through the same signal as a single one.
 */
#pragma once

#include "content/cache/cache_service.h"
#include "content/downloads/download_model.h"
#include "content/downloads/selected_activity.h"
#include "content/server/server_command.h"
#include "core/signals/download_signals.h"
#include "platform/di/signal_bus.h"

/// Downloading asset files into the cache. However a download ends, its record leaves the list.
namespace VRK::Commands {

/// Needs the asset's details. Does nothing while the asset is being downloaded.
class StartDownloadAssetCommand final : public ServerCommand<StartDownloadAssetCommandSignal> {
public:
    StartDownloadAssetCommand(Services::ServerService& server, Models::ContentModel& content,
                              Models::DownloadModel& downloads, Services::ICacheService& cache)
        : ServerCommand(server), _content(content), _downloads(downloads), _cache(cache) {}

    // An unknown asset, or one without a file, goes to FailToStart, so listeners still hear of a
    // failure. Otherwise the record is added before the request is sent, so that whatever the
    // request brings finds it.
    void Execute(const StartDownloadAssetCommandSignal& signal) override;

private:
    const Models::ContentModel& _content;
    Models::DownloadModel& _downloads;
    Services::ICacheService& _cache;
};

class UpdateAssetDownloadProgressCommand final : public ICommandWithParameters<UpdateDownloadProgressCommandSignal> {
public:
    explicit UpdateAssetDownloadProgressCommand(Models::DownloadModel& downloads) : _downloads(downloads) {}

    // Progress that comes in after the download has ended is dropped, as the model no longer finds
    // a record for the id.
    void Execute(const UpdateDownloadProgressCommandSignal& signal) override {
        _downloads.UpdateProgress(signal.ItemId, signal.Downloaded, signal.Length);
    }

private:
    Models::DownloadModel& _downloads;
};

// Prefers a file already on the disk to bytes held in memory. With neither, the download ends as
// Failed.
class SaveAssetInCacheCommand final : public ICommandWithParameters<SaveAssetInCacheCommandSignal> {
public:
    SaveAssetInCacheCommand(Models::DownloadModel& downloads, Services::ICacheService& cache)
        : _downloads(downloads), _cache(cache) {}

    void Execute(const SaveAssetInCacheCommandSignal& signal) override;

private:
    // Compares records by pointer, not by id. If asset 7 is cancelled and started again during the
    // write, the list holds a new record for 7, and the old write neither ends it nor deletes its
    // file. With no record listed, a file that was stored is deleted.
    void OnWritten(const Models::DownloadModel::Download& download, bool isStored);

    Models::DownloadModel& _downloads;
    Services::ICacheService& _cache;
};

/// Also deletes the asset's file where it has arrived already.
class CancelDownloadProgressCommand final : public ICommandWithParameters<CancelDownloadProgressCommandSignal> {
public:
    CancelDownloadProgressCommand(Models::ContentModel& content, Models::DownloadModel& downloads,
                                  Services::ICacheService& cache)
        : _content(content), _downloads(downloads), _cache(cache) {}

    // The record ends first, which does nothing when no download is running; the deletion is tried
    // either way, for the version that the content model holds.
    void Execute(const CancelDownloadProgressCommandSignal& signal) override;

private:
    const Models::ContentModel& _content;
    Models::DownloadModel& _downloads;
    Services::ICacheService& _cache;
};

/// Cancels every asset of the selected activity, if it is of this kind.
template <Models::TileKind Kind>
class CancelActivityDownloadCommand final : public ICommand {
public:
    CancelActivityDownloadCommand(Models::ContentModel& content, Models::DownloadModel& downloads, SignalBus& signals)
        : _content(content), _downloads(downloads), _signals(signals) {}

    void Execute() override {
        const auto activity = SelectedActivity(_content, Kind);
        if (!activity) return;
        // Erased before the cancels are fired, so that this activity no longer counts as waiting
        // when their end events arrive. Another activity that waits for one of the same assets is
        // still found, and stops waiting as well.
        _downloads.MultipleAssetIdQueueToDownload.erase(activity->itemId);
        for (const auto& content : activity->assetContent) {
            _signals.Fire(CancelDownloadProgressCommandSignal{.Id = content.assetId});
        }
    }

private:
    const Models::ContentModel& _content;
    Models::DownloadModel& _downloads;
    SignalBus& _signals;
};

using CancelMultipleQuizDownloadProgressCommand = CancelActivityDownloadCommand<Models::TileKind::MultipleQuiz>;
using CancelMultiplePuzzleDownloadProgressCommand = CancelActivityDownloadCommand<Models::TileKind::MultiplePuzzle>;
using CancelClassificationDownloadProgressCommand = CancelActivityDownloadCommand<Models::TileKind::Classification>;

class CancelAllDownloadsCommand final : public ICommand {
public:
    explicit CancelAllDownloadsCommand(Models::DownloadModel& downloads) : _downloads(downloads) {}
    // Reset aborts the requests and clears the queue without firing OnEnded, unlike a cancel of a
    // single asset.
    void Execute() override { _downloads.Reset(); }

private:
    Models::DownloadModel& _downloads;
};

} // namespace VRK::Commands
