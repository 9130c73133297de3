#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/files.h"
#include "platform/di/signal.h"

/// An asset's details, its download, and the cache.
namespace VRK::inline Signals {

struct AssetInGrade {
    int AssetId = 0;
    int GradeId = -1;

    bool operator==(const AssetInGrade&) const = default;
};

/// Fetches the details of assets, and then fires the catalogue model's deferred action.
struct StartAssetDetailsCommandSignal : ISignal {
    std::vector<AssetInGrade> Ids;

    /// For assets that belong to no grade.
    static StartAssetDetailsCommandSignal ForAssets(const std::vector<int>& assetIds) {
        StartAssetDetailsCommandSignal signal;
        for (const int id : assetIds) signal.Ids.push_back({.AssetId = id});
        return signal;
    }
};

struct DownloadAssetDetailsCommandSignal : ISignal {
    int Id = 0;
    int GradeId = 0;
};

struct CreateAssetDetailsCommandSignal : ISignal {
    int Id = 0;
    int GradeId = 0;
    std::string Response;
};

/// The asset's details are in the catalogue model.
struct ProcessAssetDetailsCommandSignal : ISignal {
    int Id = 0;
};

struct DownloadToggleClickViewSignal : ISignal {
    int Id = 0;
    bool IsToggleOn = false;
};

struct StartDownloadAssetCommandSignal : ISignal {
    int Id = 0;
    bool UpdateAssetItemDownloadStatus = true;
};

/// In bytes.
struct UpdateDownloadProgressCommandSignal : ISignal {
    int ItemId = 0;
    std::int64_t Downloaded = 0;
    std::int64_t Length = 0;
};

struct CancelDownloadProgressCommandSignal : ISignal {
    int Id = 0;
};

struct SaveAssetInCacheCommandSignal : ISignal {
    int Id = 0;
    /// Shared, so that a whole model is not copied on its way to the disk.
    std::shared_ptr<const Bytes> DataResponse;
    /// Where the download wrote the file as it came, when it did, in place of `DataResponse`: a file of the cache's
    /// own `NewIncomingFile`.
    Path DownloadedFile;
};

/// `ItemId` is the key under which views wait for the picture, and `ItemName` the name of its file in the cache.
struct SaveThumbnailInCacheCommandSignal : ISignal {
    std::string ItemId;
    std::string ItemName;
    Bytes DataResponse;
};

struct SaveBackgroundInCacheCommandSignal : ISignal {
    std::string ItemId;
    std::string ItemName;
    Bytes DataResponse;
};

struct CancelMultipleDownloadProgressCommandSignal : ISignal {};

} // namespace VRK::inline Signals
