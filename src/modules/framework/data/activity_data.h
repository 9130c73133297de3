#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/fwd.h"
#include "platform/base/files.h"
#include "platform/math/rotation.h"

/// What an activity module is about, made once when it starts from what the user chose in the catalogue. The rest of
/// the module reads only these. Part records are shared, and compared by identity, never by name.
namespace VRK::Module::Core::Data {

struct ModelPartData {
    /// The label's name in the module's culture: what the panels show and speak.
    std::string ModelName;
    /// Every name of the label, one a culture, which the model's parts are matched against.
    std::vector<std::string> LabelName;
};

using ModelParts = std::vector<std::shared_ptr<ModelPartData>>;

struct ModelData {
    /// The model's cached bundle file.
    Path FileHash;
    std::string ModelName;
    /// Those that the activity asks about, in its order; may be empty.
    ModelParts ModelParts;
};

/// A quiz or a puzzle.
struct ActivityDataObject {
    /// The application's culture when the module started; the module's names do not follow a later change.
    std::string CultureCode;
    std::string ActivityName;
    /// One model, that of the selected asset; otherwise the models of several assets.
    bool IsModelSpecific = false;
    /// Wrong answers that a task allows; 0 when the activity has no models.
    int NumberOfAttempts = 0;
    std::vector<ModelData> Models;
};

struct UniversalSpotData {
    std::string ModelName;
    Vector3 Position;
    Quaternion Rotation;
    /// The model that this spot leads to, for the one spot of a model that does.
    std::vector<int> ModelIds;
};

struct UniversalModelData : ModelData {
    int ModelId = 0;
    std::vector<UniversalSpotData> SpotItems;
};

/// A spot game: models linked into a ring.
struct UniversalDataObject {
    std::string CultureCode;
    std::string ActivityName;
    std::vector<UniversalModelData> Models;
};

/// Why a module cannot start: a translation key for the user and a line for the log.
struct ActivityDataError : std::runtime_error {
    ActivityDataError(std::string key, const std::string& why) : std::runtime_error(why), Key(std::move(key)) {}
    std::string Key;
};

/// Builds the records from the selected asset. Each throws `ActivityDataError` when the activity cannot be had: no
/// selected asset or activity, an asset without details, a model that is not cached.
class ActivityDataBuilder {
public:
    ActivityDataBuilder(const Models::ContentModel& content, const Models::LocalizationModel& localization,
                        const Services::ICacheService& cache)
        : _content(content), _localization(localization), _cache(cache) {}

    ActivityDataObject Quiz() const;
    /// Models without asked labels get a part for every label of their asset.
    ActivityDataObject Puzzle() const;
    /// `pickSpot` chooses the spot of a model of `count` that leads on; uniformly at random in the module.
    UniversalDataObject Universal(const std::function<int(int count)>& pickSpot) const;

private:
    enum class Kind { Quiz, Puzzle, Universal };

    ActivityDataObject Activity(Kind kind) const;
    const Server::ActivityItem& SelectedActivity(Kind kind) const;
    const Models::ClientAssetModel& AssetWithDetails(int assetId) const;
    ModelData Model(const Models::ClientAssetModel& asset) const;

    const Models::ContentModel& _content;
    const Models::LocalizationModel& _localization;
    const Services::ICacheService& _cache;
};

} // namespace VRK::Module::Core::Data
