#pragma once

#include <memory>

#include "content/fwd.h"
#include "platform/base/owner.h"
#include "platform/di/fwd.h"
#include "platform/scene/routine.h"

namespace VRK::Module::Bundle {

/// Brings a model's details and its file into the cache from inside a module that has opened without them, or whose
/// cached file could not be read. While a file is on its way the busy overlay says "Loading…" with Cancel, from the
/// moment that its download begins, so that a line that stays silent still leaves a way out; Cancel ends the download,
/// which then fails.
/// A failure has been told to the user by the download.
class ModelFetcher : public Owner {
public:
    ModelFetcher(Models::ContentModel& content, Models::DownloadModel& downloads,
                 Models::LocalizationModel& localization, Services::ICacheService& cache, SignalBus& signals);

    /// `isFetched` is set when the file is in the cache; an asset that the catalogue lacks counts as fetched, since
    /// the activity's records name it.
    Routine Fetch(int assetId, std::shared_ptr<bool> isFetched);

private:
    void OfferToLeave(int assetId);

    Models::ContentModel& _content;
    const Models::DownloadModel& _downloads;
    Models::LocalizationModel& _localization;
    Services::ICacheService& _cache;
    SignalBus& _signals;
};

} // namespace VRK::Module::Bundle
