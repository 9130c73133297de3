#pragma once

#include "content/catalogue/client_asset_model.h"

/// The nodes of the catalogue. A parent owns its children, and each node keeps the server's record with its names.
namespace VRK::Models {

/// What every node offers. An asset that is listed in two places below a node occurs twice in its lists.
struct ICategory {
    virtual ~ICategory() = default;

    int Id = 0;
    /// Those listed directly under the node.
    AssetList AssetsInCategory;
    AssetList AssetsInChildren;
    AssetList AllAssets;
};

struct ClientGradeModel;
struct ClientSubjectModel;
struct ClientTopicModel;

struct ClientSubtopicModel : ICategory {
    std::weak_ptr<ClientTopicModel> ParentTopic;
    std::shared_ptr<Server::Subtopic> Subtopic;
};

struct ClientTopicModel : ICategory {
    std::weak_ptr<ClientSubjectModel> ParentSubject;
    std::shared_ptr<Server::Topic> Topic;
    std::vector<std::shared_ptr<ClientSubtopicModel>> ClientSubtopics;
};

struct ClientSubjectModel : ICategory {
    std::weak_ptr<ClientGradeModel> ParentGrade;
    std::shared_ptr<Server::Subject> Subject;
    std::vector<std::shared_ptr<ClientTopicModel>> ClientTopics;
};

struct ClientGradeModel : ICategory {
    std::shared_ptr<Server::Grade> Grade;
    std::vector<std::shared_ptr<ClientSubjectModel>> ClientSubjects;
};

/// A multiple quiz, a multiple puzzle or a classification; or, without an `ActivityItem`, what stands in for the
/// selected category while its activities are shown.
struct ClientActivityModel : ICategory {
    ClientActivityModel() = default;
    /// The stand-in for a category, with its id and its assets.
    explicit ClientActivityModel(const ICategory& category) : ICategory(category) {}

    std::shared_ptr<Server::ActivityItem> ActivityItem;
    std::vector<CategoryPath> DirectPathToActivity;
};

using ActivityList = std::vector<std::shared_ptr<ClientActivityModel>>;

/// Which list of activities is open.
struct ClientChosenActivityModel : ICategory {
    bool IsSelected = false;
    /// The translation key of the list's name.
    std::string ActivityName;
};

} // namespace VRK::Models
