/*
 * Turns the activity selected in the content model into the plain data that a quiz, a puzzle or a
 * universal game runs on. The three builders share the choice of the activity and the lookup of an
 * asset with its details; quiz and puzzle then differ in which labels become model parts, while
 * the universal game turns labels into spots and links its models in a ring. Data that cannot be
 * played ends in an `ActivityDataError` with the key of the message for the user, whereas a single
 * missing label is logged and passed over.
 */
#include "modules/framework/data/activity_data.h"

#include "content/cache/cache_service.h"
#include "content/catalogue/content_model.h"
#include "content/localization/localization_model.h"
#include "content/popups/failure_keys.h"
#include "core/diagnostics/debug.h"

namespace VRK::Module::Core::Data {

namespace {

// The result points into `file` and is valid as long as its label list is unchanged; null when the
// id is not there.
const Server::Assetlabel* FindLabel(const Server::AssetFile& file, int labelId) {
    const auto found = std::ranges::find(file.assetLabel, labelId, &Server::Assetlabel::labelId);
    return found == file.assetLabel.end() ? nullptr : &*found;
}

std::vector<std::string> AllNames(const Server::Assetlabel& label) {
    std::vector<std::string> names;
    for (const auto& local : label.labelLocal) names.push_back(local.Name);
    return names;
}

std::shared_ptr<ModelPartData> PartOf(const Server::Assetlabel& label, const std::string& culture) {
    const auto& locals = label.labelLocal;
    auto local = std::ranges::find(locals, culture, &Server::LabelLocalName::Culture);
    // A label that has no name in the module's culture is named as in the fallback culture, else by its first name.
    if (local == locals.end())
        local = std::ranges::find(locals, std::string("en-US"), &Server::LabelLocalName::Culture);
    // With names in de-DE and fr-FR only, a module in it-IT gets the de-DE one if that is listed
    // first. A label without names leaves `local` at the end, which the next statement turns into
    // an empty name.
    if (local == locals.end()) local = locals.begin();
    return std::make_shared<ModelPartData>(
        ModelPartData{.ModelName = local == locals.end() ? std::string() : local->Name, .LabelName = AllNames(label)});
}

} // namespace

const Server::ActivityItem& ActivityDataBuilder::SelectedActivity(Kind kind) const {
    const auto asset = _content.SelectedAsset();
    if (!asset) throw ActivityDataError(FailureKeys::Module, "no asset is selected");
    // An activity picked from the multiple ones wins over the lists below, whatever `kind` says.
    if (const auto multiple = asset->SelectedMultipleActivity()) return *multiple;

    // Everything but a quiz is looked up among the puzzles, the universal game included.
    const bool isQuiz = kind == Kind::Quiz;
    const Models::ActivityItems& items = isQuiz ? asset->Quiz : asset->Puzzle;
    const int selectedId = isQuiz ? asset->SelectedQuizItemId : asset->SelectedPuzzleItemId;
    // Id 0 means that nothing was picked and takes the first item. In an empty list that is
    // already the end, so it throws below just like an unknown id.
    const auto item = selectedId == 0 ? items.begin() : std::ranges::find_if(items, [&](const auto& each) {
        return each && each->itemId == selectedId;
    });
    if (item == items.end() || !*item) {
        throw ActivityDataError(FailureKeys::Module, fmt::format("the asset has no activity {}", selectedId));
    }
    return **item;
}

// An asset returned from here has both its `Asset` and its `File()`, which the callers dereference
// without a check. An unknown asset and one whose details are absent fail with different keys, so
// the user is told which it was.
const Models::ClientAssetModel& ActivityDataBuilder::AssetWithDetails(int assetId) const {
    const auto asset = _content.GetAssetById(assetId);
    if (!asset || !asset->Asset) throw ActivityDataError(FailureKeys::Module, fmt::format("no asset {}", assetId));
    if (!asset->File())
        throw ActivityDataError(FailureKeys::AssetDetails, fmt::format("no details of asset {}", assetId));
    return *asset;
}

ModelData ActivityDataBuilder::Model(const Models::ClientAssetModel& asset) const {
    return {
        .FileHash = _cache.GetPathToAsset(asset.Asset->Id, asset.Asset->Version),
        .ModelName = asset.NameIn(_localization.CurrentLanguageCultureCode(), _localization.FallbackCultureCode),
    };
}

ActivityDataObject ActivityDataBuilder::Activity(Kind kind) const {
    const Server::ActivityItem& item = SelectedActivity(kind);
    ActivityDataObject data{
        .CultureCode = _localization.CurrentLanguageCultureCode(),
        .ActivityName = _localization.NameOf(item.activityLocal, item.itemName),
        .IsModelSpecific = item.isModelSpecific,
        .NumberOfAttempts = item.assetContent.empty() ? 0 : item.assetContent.front().numberOfAttempts,
    };

    // The entry of a pair may be null, namely for a model-specific activity without content; the
    // asset is not.
    std::vector<std::pair<const Models::ClientAssetModel*, const Server::ActivityAssetcontent*>> entries;
    if (item.isModelSpecific) {
        const auto selected = _content.SelectedAsset();
        // A model-specific activity is played on the selected asset, whatever asset id its first
        // entry carries. `SelectedActivity` has thrown by now if no asset was selected.
        entries.emplace_back(&AssetWithDetails(selected->Asset ? selected->Asset->Id : 0),
                             item.assetContent.empty() ? nullptr : &item.assetContent.front());
    } else {
        for (const auto& entry : item.assetContent) entries.emplace_back(&AssetWithDetails(entry.assetId), &entry);
    }
    if (entries.empty()) throw ActivityDataError(FailureKeys::EmptyActivity, "the activity has no models");

    for (const auto& [asset, entry] : entries) {
        ModelData model = Model(*asset);
        const Server::AssetFile& file = *asset->File();
        const bool hasAsked = entry && entry->quizLabels && !entry->quizLabels->empty();
        if (kind == Kind::Puzzle && item.isModelSpecific && !hasAsked) {
            // Logged without stopping: the model stays in the data, with or without parts.
            Debug::LogError(fmt::format("No puzzle labels for assetID: {}", asset->Asset->Id));
        }
        if (hasAsked) {
            // The parts follow the order in which the labels were asked for. When 3, 7 and 9 are
            // asked and the file lacks 7, the model gets the two parts of 3 and 9.
            for (const auto& asked : *entry->quizLabels) {
                if (const auto* label = FindLabel(file, asked.labelId)) {
                    model.ModelParts.push_back(PartOf(*label, data.CultureCode));
                } else {
                    Debug::Log(fmt::format("+++ No labelId: {} for {}", asked.labelId, asked.labelName));
                }
            }
        } else if (kind == Kind::Puzzle && entry && entry->numberOfLabels > 0) {
            // A puzzle that lists no labels but has a positive count takes the file's whole list;
            // the count is not used as a limit. A quiz without listed labels gets no parts.
            for (const auto& label : file.assetLabel) model.ModelParts.push_back(PartOf(label, data.CultureCode));
        }
        data.Models.push_back(std::move(model));
    }
    return data;
}

ActivityDataObject ActivityDataBuilder::Quiz() const {
    return Activity(Kind::Quiz);
}

ActivityDataObject ActivityDataBuilder::Puzzle() const {
    return Activity(Kind::Puzzle);
}

// `pickSpot` is given the number of spots of a model and returns the index of the one that leads
// on; it is called once per model, in the order of the models.
UniversalDataObject ActivityDataBuilder::Universal(const std::function<int(int count)>& pickSpot) const {
    const Server::ActivityItem& item = SelectedActivity(Kind::Universal);
    UniversalDataObject data{
        .CultureCode = _localization.CurrentLanguageCultureCode(),
        .ActivityName = _localization.NameOf(item.activityLocal, item.itemName),
    };
    const auto selected = _content.SelectedAsset();
    const int selectedId = selected && selected->Asset ? selected->Asset->Id : 0;
    for (const auto& entry : item.assetContent) {
        // The module asset that carries the game is listed first, to carry it; it is none of the game's models.
        if (entry.assetId == selectedId) continue;
        const Models::ClientAssetModel& asset = AssetWithDetails(entry.assetId);
        UniversalModelData model;
        // Fills just the base part, with the file path and the asset's name; the name is replaced
        // further down.
        static_cast<ModelData&>(model) = Model(asset);
        model.ModelId = asset.Asset->Id;
        // The selected puzzle, or the first one present when none is selected; null entries are
        // stepped over.
        const auto own = std::ranges::find_if(asset.Puzzle, [&](const auto& each) {
            return each && (asset.SelectedPuzzleItemId == 0 || each->itemId == asset.SelectedPuzzleItemId);
        });
        // A model is named by its own puzzle; one without any could not be named in the game.
        if (own == asset.Puzzle.end()) {
            throw ActivityDataError(FailureKeys::UnreadyModel,
                                    fmt::format("the model {} has no puzzle", model.ModelId));
        }
        model.ModelName = _localization.NameOf((*own)->activityLocal, (*own)->itemName);
        // Each label of the asset's file becomes one spot, in file order.
        for (const auto& label : asset.File()->assetLabel) {
            model.SpotItems.push_back({
                .Position = {label.position.x, label.position.y, label.position.z},
                .Rotation = FromEuler({label.rotation.x, label.rotation.y, label.rotation.z}),
            });
        }
        // The ring relies on this too: without a spot the upper bound of the clamp would be -1,
        // below its lower bound.
        if (model.SpotItems.empty()) {
            throw ActivityDataError(FailureKeys::UnreadyModel, fmt::format("the model {} has no spot", model.ModelId));
        }
        data.Models.push_back(std::move(model));
    }
    if (data.Models.empty()) throw ActivityDataError(FailureKeys::EmptyActivity, "the activity has no models");

    // A ring: one spot of each model leads to the next, and the last one's to the first.
    for (std::size_t i = 0; i < data.Models.size(); ++i) {
        auto& spots = data.Models[i].SpotItems;
        // An index out of range is pulled to the nearest spot: of five spots, 7 becomes 4 and -1
        // becomes 0.
        const int picked = std::clamp(pickSpot(static_cast<int>(spots.size())), 0, static_cast<int>(spots.size()) - 1);
        // Models with the ids 11, 12 and 13 lead to 12, 13 and 11, the remainder taking the last
        // back to index 0. A single model leads to itself.
        spots[static_cast<std::size_t>(picked)].ModelIds = {data.Models[(i + 1) % data.Models.size()].ModelId};
    }
    return data;
}

} // namespace VRK::Module::Core::Data
