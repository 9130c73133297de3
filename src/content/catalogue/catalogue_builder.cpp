/*
 * Builds the client's catalogue in one walk over the server's records. Puzzles and quizzes are
 * grouped by asset id first, so that each asset can pick up its own. Grades, subjects, topics and
 * subtopics are then created from the top down, while their lists of assets are gathered from the
 * bottom up. An asset listed in several places has a single index entry, which the nodes share and
 * which collects the paths. Favourites and recents are cloned along the way, and activities that
 * are not model specific become separate lists.
 */
#include "content/catalogue/catalogue_builder.h"

#include <set>

#include "core/constants/scene_constants.h"
#include "platform/base/error.h"

namespace VRK::Models {

namespace {

using ActivitiesByAsset = std::unordered_map<int, ActivityItems>;

void Append(AssetList& to, const AssetList& assets) {
    to.insert(to.end(), assets.begin(), assets.end());
}

// The result refers into `root`, which must outlive it. A kind that is absent or has no list stops
// the build, while an empty list is accepted.
const ActivityItems& ItemsOf(const Server::ContentRoot& root, std::string_view kind) {
    if (!root.Activities) throw Error("The catalogue has no activities");
    const auto group = std::ranges::find(*root.Activities, kind, &Server::ActivityModel::ActivityName);
    if (group == root.Activities->end() || !group->ActivityItem) throw Error("The catalogue has no \"{}\"", kind);
    return *group->ActivityItem;
}

ActivitiesByAsset SingleActivities(const ActivityItems& items) {
    ActivitiesByAsset activities;
    for (const auto& item : items) {
        // An activity belongs to the asset of its first entry, as when it is fetched on its own; the further entries
        // of a module asset's game are the models that the game shows.
        if (!item->isModelSpecific || item->assetContent.empty()) continue;
        // The first activity of an asset creates its list, and further ones join it in the
        // catalogue's order.
        activities[item->assetContent.front().assetId].push_back(item);
    }
    return activities;
}

// Takes the items that `SingleActivities` passes over because they are not model specific, so no
// item ends up in both. An item with three places becomes one activity with three paths, not three
// activities.
ActivityList MultipleActivities(const ActivityItems& items) {
    ActivityList activities;
    for (const auto& item : items) {
        if (item->isModelSpecific) continue;
        if (!item->ActivityDetails) throw Error("Activity {} has no place in the catalogue", item->itemId);
        auto& activity = *activities.emplace_back(std::make_shared<ClientActivityModel>());
        activity.ActivityItem = item;
        for (const auto& place : *item->ActivityDetails) {
            activity.DirectPathToActivity.push_back({place.GradeId, place.SubjectId, place.TopicId, place.SubtopicId});
        }
    }
    return activities;
}

// Each culture must be named and come once: a second "en" makes `emplace` report failure, which
// stops the whole build. An empty name is let through.
std::map<std::string, std::string> NamesOf(const Server::Asset& asset) {
    if (!asset.AssetLocal) throw Error("Asset {} has no names", asset.Id);
    std::map<std::string, std::string> names;
    for (const auto& [culture, name] : *asset.AssetLocal) {
        if (culture.empty() || !names.emplace(culture, name).second) {
            throw Error("The names of asset {} do not have one culture each", asset.Id);
        }
    }
    return names;
}

class CatalogueBuilder {
public:
    // The activities are grouped here, before `Build`, because `CreateAsset` looks them up for
    // each asset. A catalogue without puzzles or quizzes therefore fails before any node is made.
    explicit CatalogueBuilder(const Server::ContentRoot& root)
        : _root(root),
          _puzzles(SingleActivities(ItemsOf(root, ModuleConstants::Module_Puzzle))),
          _quizzes(SingleActivities(ItemsOf(root, ModuleConstants::Module_Quiz))) {}

    // Works on an expiring builder only, since it moves the content out and leaves nothing to
    // build on.
    ContentModel::ContentModelStruct Build() && {
        if (!_root.Grades) throw Error("The catalogue has no grades");
        for (const auto& grade : *_root.Grades) _content.Grades.push_back(BuildGrade(grade));
        _content.MultipleQuizzes = MultipleActivities(ItemsOf(_root, ModuleConstants::Module_Quiz));
        _content.MultiplePuzzles = MultipleActivities(ItemsOf(_root, ModuleConstants::Module_Puzzle));
        _content.Classifications = MultipleActivities(ItemsOf(_root, ModuleConstants::Module_Classification));
        return std::move(_content);
    }

private:
    /// A grade id and an asset id.
    using Listing = std::pair<int, int>;

    std::shared_ptr<ClientGradeModel> BuildGrade(const std::shared_ptr<Server::Grade>& record) {
        auto grade = std::make_shared<ClientGradeModel>();
        grade->Id = record->id;
        grade->Grade = record;
        for (const auto& child : record->Subjects) {
            const auto& subject = grade->ClientSubjects.emplace_back(BuildSubject(child, {grade->Id, child->id}));
            subject->ParentGrade = grade;
            Append(grade->AssetsInChildren, subject->AllAssets);
        }
        // A grade's record brings no assets of its own here, so its two lists are equal. Nothing
        // is filtered: an asset under two topics of the grade appears twice.
        grade->AllAssets = grade->AssetsInChildren;
        return grade;
    }

    std::shared_ptr<ClientSubjectModel> BuildSubject(const std::shared_ptr<Server::Subject>& record,
                                                     CategoryPath path) {
        auto subject = BeginNode(&ClientSubjectModel::Subject, record, path);
        for (const auto& child : record->Topics) {
            // Set after `BeginNode`, so that the subject's own assets are listed at the subject's
            // path, without a topic. `path` is a copy, so the caller's stays as it was.
            path.TopicId = child->id;
            const auto& topic = subject->ClientTopics.emplace_back(BuildTopic(child, path));
            topic->ParentSubject = subject;
            // Own assets come before those of the subtopics here, unlike in `AllAssets`. A topic
            // with its own asset A and a subtopic's asset B adds A, B to the subject, while its
            // `AllAssets` reads B, A.
            Append(subject->AssetsInChildren, topic->AssetsInCategory);
            Append(subject->AssetsInChildren, topic->AssetsInChildren);
        }
        GatherAllAssets(*subject);
        return subject;
    }

    std::shared_ptr<ClientTopicModel> BuildTopic(const std::shared_ptr<Server::Topic>& record, CategoryPath path) {
        auto topic = BeginNode(&ClientTopicModel::Topic, record, path);
        for (const auto& child : record->Subtopics) {
            path.SubtopicId = child->id;
            const auto& subtopic =
                topic->ClientSubtopics.emplace_back(BeginNode(&ClientSubtopicModel::Subtopic, child, path));
            subtopic->ParentTopic = topic;
            // A subtopic has no children, so this amounts to its own assets.
            GatherAllAssets(*subtopic);
            Append(topic->AssetsInChildren, subtopic->AssetsInCategory);
        }
        GatherAllAssets(*topic);
        return topic;
    }

    /// A node with its record and its own assets.
    template <class Node, class Record>
    std::shared_ptr<Node> BeginNode(std::shared_ptr<Record> Node::*field, const std::shared_ptr<Record>& record,
                                    const CategoryPath& path) {
        auto node = std::make_shared<Node>();
        node->Id = record->id;
        (*node).*field = record;
        for (const auto& asset : record->Assets) node->AssetsInCategory.push_back(CreateAsset(asset, path));
        return node;
    }

    // Copies `AssetsInChildren` as it stands, so it must run after the loop that fills that list.
    static void GatherAllAssets(ICategory& node) {
        node.AllAssets = node.AssetsInChildren;
        Append(node.AllAssets, node.AssetsInCategory);
    }

    /// Takes in one listing of an asset, and returns the asset's index entry.
    std::shared_ptr<ClientAssetModel> CreateAsset(const std::shared_ptr<Server::Asset>& record,
                                                  const CategoryPath& path) {
        // This writes into the caller's record, although the root is const, because the tree
        // shares the records instead of copying them.
        record->GradeId = path.GradeId;
        const Listing listing{path.GradeId, record->Id};
        AddAssetDescription(*record, listing);

        // Made for each listing, even if the index already has the asset: the clones below need
        // the names and flags of this listing.
        const auto entry = std::make_shared<ClientAssetModel>(ClientAssetModel{
            .LocalizedName = NamesOf(*record),
            .Asset = record,
            .Puzzle = ActivitiesOf(_puzzles, record->Id),
            .Quiz = ActivitiesOf(_quizzes, record->Id),
            .IsAddedToFavorites = record->IsFavourite,
            .IsRecentlyViewed = record->IsRecent,
            .HasLessonMode = record->LessonMode,
            .Categories = {path},
        });
        // These get records of their own, because browsing rewrites the grade in that of an index entry.
        if (record->IsFavourite && _favourites.insert(listing).second) {
            _content.FavoriteAssets.push_back(entry->Clone(path.GradeId));
        }
        if (record->IsRecent && _recents.insert(listing).second) {
            _content.RecentAssets.push_back(entry->Clone(path.GradeId));
        }

        // An existing entry is left as it is, so the first listing supplies the record, names,
        // activities and flags, and later ones add only their path. Asset 57 under two topics ends
        // up as one entry with two paths.
        const auto [indexed, isFirst] = _content.AllAssets.try_emplace(record->Id, entry);
        if (!isFirst) indexed->second->Categories.push_back(path);
        return indexed->second;
    }

    // Descriptions are kept per grade, so an asset may read differently in grades 1 and 2. Within
    // one grade the last text that is not empty wins.
    void AddAssetDescription(const Server::Asset& asset, const Listing& listing) {
        if (!asset.LocalizedDescription.empty()) _content.AllAssetLocalDesc[listing] = asset.LocalizedDescription;
        if (!asset.LocalizedStudentDescription.empty()) {
            _content.AllAssetLocalStudentDesc[listing] = asset.LocalizedStudentDescription;
        }
    }

    // The list is a copy, but its items are shared with the catalogue. An asset without activities
    // gets an empty list.
    static ActivityItems ActivitiesOf(const ActivitiesByAsset& activities, int assetId) {
        const auto found = activities.find(assetId);
        return found == activities.end() ? ActivityItems{} : found->second;
    }

    // Only referred to, so the catalogue must outlive the builder.
    const Server::ContentRoot& _root;
    ActivitiesByAsset _puzzles;
    ActivitiesByAsset _quizzes;
    // The listings already cloned. A favourite under two topics of grade 1 is added once, and one
    // under grades 1 and 2 is added twice, once for each grade.
    std::set<Listing> _favourites;
    std::set<Listing> _recents;
    ContentModel::ContentModelStruct _content;
};

} // namespace

ContentModel::ContentModelStruct BuildCatalogue(const Server::ContentRoot& root) {
    return CatalogueBuilder(root).Build();
}

} // namespace VRK::Models
