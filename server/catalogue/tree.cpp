/*
 * Arranges the library's assets as a tree of grades, subjects, topics and subtopics for one user.
 * ListGrades takes each asset once for each of its places, marks a copy of its entry with EntryIn,
 * and lets Placement walk down the place. Nodes are made only on the way to an asset, so a
 * category without assets does not appear, and siblings stand in the order in which they were
 * first met.
 */
#include "server/catalogue/tree.h"

#include <algorithm>

#include "server/library/ids.h"

namespace VRK::Serving {

namespace {

/// Puts one asset in one of its places, and makes the nodes on the way there.
struct Placement {
    const Library& library;
    const Shelf& shelf;
    const Place& place;
    std::shared_ptr<Server::Asset> entry;

    // A place has two to four names, and the asset goes into the node of the last one.
    void AddTo(std::vector<std::shared_ptr<Server::Grade>>& grades) const {
        auto& grade = Enter(grades, 0, &Server::Grade::GradeLocal);
        auto& subject = Enter(grade.Subjects, 1, &Server::Subject::SubjectLocal);
        if (place.size() == 2) return subject.Assets.push_back(entry);

        auto& topic = Enter(subject.Topics, 2, &Server::Topic::TopicLocal);
        // Counted before the place may end, so a topic also counts what lies in its subtopics. An
        // asset in two subtopics of one topic is added to the topic twice.
        topic.RecursiveTypeCount.Add(entry->Type);
        if (place.size() == 3) return topic.Assets.push_back(entry);

        auto& subtopic = Enter(topic.Subtopics, 3, &Server::Subtopic::SubtopicLocal);
        subtopic.RecursiveTypeCount.Add(entry->Type);
        subtopic.Assets.push_back(entry);
    }

    template <class Node>
    Node& Enter(std::vector<std::shared_ptr<Node>>& nodes, std::size_t level,
                std::vector<Server::LocalName> Node::*names) const {
        const std::string& name = place[level];
        const auto found = std::ranges::find(nodes, name, &Node::name);
        Node& node = found != nodes.end() ? **found : *nodes.emplace_back(std::make_shared<Node>());
        // An id of 0 marks a node that was just made; one that was found keeps what it has.
        if (node.id == 0) {
            const auto& categories = library.Categories();
            node.id = CategoryId(place, level);
            node.name = name;
            node.*names = LocalNames(categories.contains(name) ? categories.at(name).name : Text{{English, name}});
            node.ThumbnailUrl = shelf.CategoryThumbnail(name);
        }
        // Without a picture of its own, a node takes the first one that an asset below it offers.
        // If a video without a thumbnail comes first, the next asset can still fill the gap.
        if (node.ThumbnailUrl.empty()) node.ThumbnailUrl = entry->ThumbnailUrl;
        return node;
    }
};

// Favourites and visits belong to an asset within a grade, so the same asset can be marked in one
// grade and not in another. Each place therefore gets an entry of its own.
std::shared_ptr<Server::Asset> EntryIn(int gradeId, Server::Asset entry, const UserData& user) {
    const Listing listing{gradeId, entry.Id};
    const auto visit = std::ranges::find(user.visits, listing, &Visit::listing);
    entry.GradeId = gradeId;
    entry.IsFavourite = std::ranges::count(user.favourites, listing) > 0;
    entry.IsRecent = visit != user.visits.end();
    if (entry.IsRecent) entry.RecentDate = visit->time;
    return std::make_shared<Server::Asset>(std::move(entry));
}

} // namespace

std::vector<std::shared_ptr<Server::Grade>> ListGrades(const Library& library, const Shelf& shelf,
                                                       const AccountRecord& account, const UserData& user) {
    std::vector<std::shared_ptr<Server::Grade>> grades;
    for (const AssetRecord& asset : library.Assets()) {
        const Server::Asset entry = shelf.EntryFor(account, asset);
        for (const Place& place : asset.places) {
            Placement{library, shelf, place, EntryIn(CategoryId(place, 0), entry, user)}.AddTo(grades);
        }
    }
    return grades;
}

} // namespace VRK::Serving
