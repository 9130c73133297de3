/*
 * Describes the catalogue as a tree from grade through subject, topic and subtopic to assets, next
 * to modules, activities and tags. `ContentResponse` wraps the `ContentRoot` from which it all
 * hangs. The levels of the tree are shared pointers, so models can keep single nodes, but no node
 * points back to its parent.
 */
#pragma once

#include "content/server/records/activities.h"
#include "content/server/records/type_counts.h"
#include "platform/serial/date_time.h"

namespace VRK::Server {

// One culture's description of an asset, given as addresses of the text and the audio and not as
// the text itself.
struct AssetLocalDesc {
    int AssetDescId = 0;
    int AssetFileDescId = 0;
    std::string Culture;
    std::string DescriptionUrl;
    std::string AudioFileUrl;

    VRK_RECORD(AssetLocalDesc, (), AssetDescId, AssetFileDescId, Culture, DescriptionUrl, AudioFileUrl)
};

// The catalogue's short entry for an asset. Its files and labels are not here but in
// `AssetDetail`.
struct Asset {
    int Id = 0;
    // Tells the grade without a walk up the tree, for which the nodes have no links.
    int GradeId = 0;
    std::string Name;
    std::string Type;
    int Version = 0;
    std::vector<AssetLocalDesc> LocalizedStudentDescription;
    std::vector<AssetLocalDesc> LocalizedDescription;
    std::string ThumbnailId;
    std::string ThumbnailUrl;
    // Can be absent as well as empty, so check for a value before going through the names.
    std::optional<std::vector<LocalName>> AssetLocal;
    bool IsFavourite = false;
    bool IsRecent = false;
    bool LessonMode = false;
    DateTime RecentDate;
    /// Empty unless the asset is a hosted video.
    std::string VimeoUrl;

    VRK_RECORD(Asset, (), Id, GradeId, Name, Type, Version, LocalizedStudentDescription, LocalizedDescription,
               ThumbnailId, ThumbnailUrl, AssetLocal, IsFavourite, IsRecent, LessonMode, RecentDate, VimeoUrl)
};

struct Subtopic {
    int id = 0;
    std::string name;
    std::vector<std::shared_ptr<Asset>> Assets;
    std::string ThumbnailId;
    std::string ThumbnailUrl;
    std::vector<LocalName> SubtopicLocal;
    TypeCounts RecursiveTypeCount;

    VRK_RECORD(Subtopic, (), id, name, Assets, ThumbnailId, ThumbnailUrl, SubtopicLocal, RecursiveTypeCount)
};

// Holds assets of its own beside those of its subtopics, so a walk has to visit both lists: a
// topic with 2 assets and two subtopics of 3 each has 2 + 3 + 3 = 8 entries.
struct Topic {
    int id = 0;
    std::string name;
    std::vector<std::shared_ptr<Subtopic>> Subtopics;
    std::vector<std::shared_ptr<Asset>> Assets;
    std::string ThumbnailId;
    std::string ThumbnailUrl;
    std::vector<LocalName> TopicLocal;
    TypeCounts RecursiveTypeCount;

    VRK_RECORD(Topic, (), id, name, Subtopics, Assets, ThumbnailId, ThumbnailUrl, TopicLocal, RecursiveTypeCount)
};

struct Subject {
    int id = 0;
    std::string name;
    std::vector<std::shared_ptr<Topic>> Topics;
    // Assets directly under the subject, outside any topic. `Subject` has no `RecursiveTypeCount`,
    // so a total for it has to include these as well as its topics.
    std::vector<std::shared_ptr<Asset>> Assets;
    std::string ThumbnailId;
    std::string ThumbnailUrl;
    std::vector<LocalName> SubjectLocal;

    VRK_RECORD(Subject, (), id, name, Topics, Assets, ThumbnailId, ThumbnailUrl, SubjectLocal)
};

// The top level of the tree. Unlike the levels below, it lists no assets directly; they are
// reached through its subjects.
struct Grade {
    int id = 0;
    std::string name;
    std::vector<std::shared_ptr<Subject>> Subjects;
    std::string ThumbnailId;
    std::string ThumbnailUrl;
    std::vector<LocalName> GradeLocal;

    VRK_RECORD(Grade, (), id, name, Subjects, ThumbnailId, ThumbnailUrl, GradeLocal)
};

struct Module {
    int Id = 0;
    std::string Name;
    int Version = 0;
    int Size = 0;
    bool IsFavourite = false;
    bool IsRecent = false;
    // A plain list, where the member of the same name in `Asset` is optional.
    std::vector<LocalName> AssetLocal;

    VRK_RECORD(Module, (), Id, Name, Version, Size, IsFavourite, IsRecent, AssetLocal)
};

struct TagEntity {
    int id = 0;
    std::vector<LocalName> names;

    VRK_RECORD(TagEntity, (), id, names)
};

// The first three lists may be absent, so each needs a check before it is read; `Tags` is simply
// empty in that case.
struct ContentRoot {
    std::optional<std::vector<std::shared_ptr<Grade>>> Grades;
    std::optional<std::vector<Module>> Modules;
    std::optional<std::vector<ActivityModel>> Activities;
    std::vector<TagEntity> Tags;

    VRK_RECORD(ContentRoot, (), Grades, Modules, Activities, Tags)
};

struct ContentResponse : ResponseBase {
    // `Server::` names the type, which the member would otherwise hide. Without a value when the
    // reply brings no catalogue.
    std::optional<Server::ContentRoot> ContentRoot;

    VRK_RECORD(ContentResponse, (ResponseBase), ContentRoot)
};

} // namespace VRK::Server
