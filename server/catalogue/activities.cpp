/*
 * Builds the lists of quizzes, puzzles and classifications for the client, and the details of a
 * single classification. Each record of the library becomes an item through AddItem, and AddModel
 * then gives that item an entry for each model that has something to ask. The shelf tells which
 * labels have a part in the served model, so it has to be filled before ListActivities is called.
 * Nothing is kept between calls: the items are made anew from the library and the shelf.
 */
#include "server/catalogue/activities.h"

#include <algorithm>

#include "server/catalogue/shelf.h"
#include "server/library/ids.h"

namespace VRK::Serving {

namespace {

using Items = std::vector<std::shared_ptr<Server::ActivityItem>>;

// CategoryId is asked for all four levels even when a place names fewer, so it has to accept a
// level beyond the end of the place.
std::vector<Server::ActivityDetail> PlacesOnTheWire(const std::vector<Place>& places) {
    std::vector<Server::ActivityDetail> details;
    for (const Place& place : places) {
        details.push_back({.GradeId = CategoryId(place, 0),
                           .SubjectId = CategoryId(place, 1),
                           .TopicId = CategoryId(place, 2),
                           .SubtopicId = CategoryId(place, 3)});
    }
    return details;
}

// The item goes in before its models are known, so a caller that finds nothing to ask takes it out
// again with pop_back. The reference is to the object behind the shared pointer: it stays valid
// while the vector grows, but not after that pop_back.
Server::ActivityItem& AddItem(Items& items, const ActivityRecord& activity, const std::vector<Place>& places) {
    return *items.emplace_back(std::make_shared<Server::ActivityItem>(Server::ActivityItem{
        .itemId = activity.id,
        .itemName = activity.name.at(English),
        .ActivityDetails = PlacesOnTheWire(places),
        .activityLocal = LocalNames(activity.name),
    }));
}

/// False, and nothing added, when the model has none of the parts asked for: all of its labels when `asked` is empty.
bool AddModel(Server::ActivityItem& item, const AssetRecord& asset, int attempts, const std::vector<std::string>& asked,
              const Shelf& shelf) {
    std::vector<Server::Quizlabel> labels;
    for (const std::string& name : asked) {
        if (shelf.HoldsPart(asset, name)) labels.push_back({LabelId(asset, name), name});
    }
    // If three labels are asked for and one part is found, the model stays with that one label. If
    // none is found, it is left out. With an empty `asked` the model goes in with no labels listed
    // and a count of 0.
    if (labels.empty() && !asked.empty()) return false;
    // Numbered by the entries already there, so a model that is left out makes no gap: when the
    // second of three is dropped, the others get 1 and 2.
    item.assetContent.push_back({.itemDetailId = static_cast<int>(item.assetContent.size()) + 1,
                                 .assetId = asset.id,
                                 .numberOfAttempts = attempts,
                                 .numberOfLabels = static_cast<int>(labels.size()),
                                 .assetContentId = asset.id,
                                 .quizLabels = labels});
    return true;
}

// `singles` is the member of an asset that holds its own exercises, so that quizzes and puzzles go
// through the same steps.
Items ListExercises(const Library& library, const Shelf& shelf, std::vector<ExerciseRecord> AssetRecord::*singles,
                    const std::vector<MultiExerciseRecord>& multiples) {
    Items items;
    for (const AssetRecord& asset : library.Assets()) {
        for (const ExerciseRecord& exercise : asset.*singles) {
            Server::ActivityItem& item = AddItem(items, exercise, asset.places);
            item.isModelSpecific = true;
            // The exercise belongs to this asset, so without a part to ask of it the whole item
            // goes, whatever other models it names.
            if (!AddModel(item, asset, exercise.attempts, exercise.labels, shelf)) {
                items.pop_back();
                continue;
            }
            // The further models are asked for all of their labels. AddModel cannot refuse an
            // empty list, so its result is not needed.
            for (const std::string& model : exercise.models) {
                AddModel(item, library.AssetNamed(model), exercise.attempts, {}, shelf);
            }
        }
    }
    for (const MultiExerciseRecord& exercise : multiples) {
        Server::ActivityItem& item = AddItem(items, exercise, exercise.places);
        for (const auto& model : exercise.models) {
            AddModel(item, library.AssetNamed(model.asset), exercise.attempts, model.labels, shelf);
        }
        // Here a model without its parts is dropped alone, and the exercise goes only when no
        // model is left.
        if (item.assetContent.empty()) items.pop_back();
    }
    return items;
}

Items ListClassifications(const Library& library, const Shelf& shelf) {
    Items items;
    for (const ClassificationRecord& classification : library.Classifications()) {
        Server::ActivityItem& item = AddItem(items, classification, classification.places);
        for (const auto& group : classification.groups) {
            for (const std::string& name : group.assets) {
                const AssetRecord& asset = library.AssetNamed(name);
                // An asset that stands in two groups is one model of the activity, so it is added
                // once. DetailsOf still names it in both groups.
                if (std::ranges::count(item.assetContent, asset.id, &Server::ActivityAssetcontent::assetId)) continue;
                AddModel(item, asset, classification.attempts, {}, shelf);
            }
        }
    }
    return items;
}

} // namespace

std::vector<Server::ActivityModel> ListActivities(const Library& library, const Shelf& shelf) {
    return {{1, "Quiz", ListExercises(library, shelf, &AssetRecord::quizzes, library.Quizzes())},
            {2, "Puzzle", ListExercises(library, shelf, &AssetRecord::puzzles, library.Puzzles())},
            {3, "Classification", ListClassifications(library, shelf)}};
}

Server::Classification::ClassificationItem DetailsOf(const ClassificationRecord& classification,
                                                     const Library& library) {
    Server::Classification::ClassificationItem details{.ClassificationId = classification.id,
                                                       .ClassificationName = classification.name.at(English),
                                                       .ClassificationDetails = PlacesOnTheWire(classification.places),
                                                       .ClassificationLocal = LocalNames(classification.name)};
    for (const auto& group : classification.groups) {
        // Groups are numbered from 1 in the order of the record. The models that follow go to
        // back(), which is the group just added.
        details.Properties.push_back({.PropertyId = static_cast<int>(details.Properties.size()) + 1,
                                      .PropertyName = group.name.at(English),
                                      .PropertyLocal = LocalNames(group.name)});
        for (const std::string& name : group.assets) {
            const AssetRecord& asset = library.AssetNamed(name);
            details.Properties.back().ModelDetails.push_back({asset.id, asset.name.at(English)});
        }
    }
    return details;
}

} // namespace VRK::Serving
