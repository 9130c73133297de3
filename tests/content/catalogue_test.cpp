/*
 * Checks how the server's reply becomes a catalogue and how selecting, searching and favourites
 * work on it. The first fixture builds a small catalogue directly and records the events that
 * clicks raise. The second runs the signed-in application against a test server, for a large
 * catalogue and for favourites that the server must confirm.
 */
#include <ctime>

#include "content/catalogue/catalogue_builder.h"
#include "content/catalogue/selection_commands.h"
#include "content/content_test.h"
#include "content/server/reply.h"
#include "core/signals/catalogue_signals.h"

namespace VRK {
namespace {

using namespace testing;
using Models::ContentModel;

// Keeps order and repeats, both of which the tests compare.
std::vector<int> Ids(const Models::AssetList& assets) {
    std::vector<int> ids;
    for (const auto& asset : assets) ids.push_back(asset->Asset->Id);
    return ids;
}

// Small, but full of edge cases. Asset 1 is listed three times, twice in grade 1 and once in grade
// 2, and is a favourite only in grade 1. Subject 10 exists in both grades, so its id alone does
// not identify it. Assets 3 and 4 have no names, and subtopic 31 is empty. Quiz 7 belongs to asset
// 4, while quiz 8 is placed by its category.
Server::ContentRoot SmallCatalogue() {
    return Server::ReadReply<Server::ContentRoot>(R"({
      "Grades": [
        {"id": 1, "Subjects": [{"id": 10,
          "Assets": [{"Id": 1, "IsFavourite": true, "AssetLocal": [{"Culture": "en-US", "Name": "Ål"}]},
                     {"Id": 2, "AssetLocal": [{"Culture": "en-US", "Name": "Zebra"}, {"Culture": "nb-NO", "Name": "Øye"}]}],
          "Topics": [{"id": 20, "Assets": [{"Id": 3, "AssetLocal": []}],
            "Subtopics": [{"id": 30, "Assets": [{"Id": 4, "AssetLocal": []}, {"Id": 1, "IsFavourite": true, "AssetLocal": []}]},
                          {"id": 31}]}]}]},
        {"id": 2, "Subjects": [{"id": 10, "Assets": [{"Id": 1, "AssetLocal": []}]}]}],
      "Activities": [
        {"ActivityName": "Quiz", "ActivityItem": [
          {"itemId": 7, "isModelSpecific": true, "assetContent": [{"assetId": 4}]},
          {"itemId": 8, "ActivityDetails": [{"GradeId": 1, "SubjectId": 10, "TopicId": 20, "SubtopicId": 30}]}]},
        {"ActivityName": "Puzzle", "ActivityItem": []},
        {"ActivityName": "Classification", "ActivityItem": []}]})")
        .value();
}

class Catalogue : public Test, public Owner {
protected:
    Catalogue() {
        // Filled before the handlers are added, so the record starts with the first click.
        _content.UpdateMainContent(Models::BuildCatalogue(SmallCatalogue()));
        _content.OnGradeChanged.Add(this, [this] { _events += "grade "; });
        _content.OnSubjectChanged.Add(this, [this] { _events += "subject "; });
    }

    /// Returns the events that the click raised.
    std::string ClickSubject(int gradeId, bool isFromBreadcrumbs = false) {
        const SubjectMenuItemClickCommandSignal click{
            .ParentId = gradeId, .Id = 10, .IsFromBreadcrumbs = isFromBreadcrumbs};
        // Both commands get the same click, the grade first, since a subject is looked up within
        // its grade.
        Commands::SelectGradeCommand(_content).Execute(click);
        Commands::SelectSubjectCommand(_content).Execute(click);
        // Empties the record, so that each click returns only its own events.
        return std::exchange(_events, {});
    }

    ContentModel _content;
    std::string _events;
};

TEST_F(Catalogue, ListsEachAssetAsOneEntryInTheAgreedOrder) {
    ClickSubject(1);
    // The topic's 3 comes first, then 4 from the subtopic, and the subject's own 2 last. In the
    // topic's own list below, 3 comes after its subtopic's assets instead.
    EXPECT_THAT(Ids(_content.SelectedSubject()->AllAssets), ElementsAre(3, 4, 1, 1, 2));
    EXPECT_THAT(Ids(_content.GetTopicById(20)->AllAssets), ElementsAre(4, 1, 3));
    EXPECT_THAT(_content.GetAssetById(1)->Categories, SizeIs(3));
    // Marked at two places in grade 1, but listed once.
    EXPECT_THAT(Ids(_content.FavoriteAssets), ElementsAre(1));
    // Asset 1 has no Norwegian name and falls back to "Ål". Norwegian sorts Ø before Å, so "Øye",
    // asset 2, leads.
    EXPECT_THAT(Ids(_content.GetAssetsInSelectedCategory("nb-NO", "en-US")), ElementsAre(2, 1));
    EXPECT_THAT(Ids(_content.GetQuizzesInCurrentCategory("en-US", "en-US")), ElementsAre(4));
    // An unknown id is left out, and a repeated one is answered twice.
    EXPECT_THAT(Ids(_content.GetSearchAssets(std::array{2, 99, 2})), ElementsAre(2, 2));
}

TEST_F(Catalogue, BrowsingAnotherGradeLeavesAFavouriteInItsOwn) {
    ClickSubject(2);
    // Both entries come from asset 1. If they shared one object, selecting grade 2 would change
    // the favourite's grade as well.
    EXPECT_EQ(_content.GetAssetsInSelectedCategory("en-US", "en-US").at(0)->Asset->GradeId, 2);
    EXPECT_EQ(_content.FavoriteAssets.at(0)->Asset->GradeId, 1);
}

TEST_F(Catalogue, ASubjectIsSelectedAgainOnlyInAnotherGradeOrFromTheBreadcrumbs) {
    EXPECT_EQ(ClickSubject(1), "grade subject ");
    _content.SetSelectedTopic(_content.GetTopicById(20));
    // The same subject in the same grade raises nothing, even with a topic selected below it. From
    // the breadcrumbs it is selected again, but its grade is not.
    EXPECT_EQ(ClickSubject(1), "");
    EXPECT_EQ(ClickSubject(1, true), "subject ");
    EXPECT_EQ(ClickSubject(2), "grade subject ");
    // The zeros show that the topic chosen earlier is no longer selected.
    EXPECT_EQ(_content.CurrentCategoryPath(), (Models::CategoryPath{2, 10, 0, 0}));
}

TEST_F(Catalogue, AnActivityIsListedAtItsPlaceAndAbove) {
    EXPECT_FALSE(_content.HasCategoryAnyMultipleQuiz());
    ClickSubject(1);
    // Quiz 8 is placed at subtopic 30, yet it counts for subject 10 and topic 20 above it.
    EXPECT_TRUE(_content.HasCategoryAnyMultipleQuiz());
    _content.SetSelectedTopic(_content.GetTopicById(20));
    _content.SetSelectedActivity(std::make_shared<Models::ClientActivityModel>(*_content.SelectedCategory()));
    EXPECT_TRUE(_content.HasCategoryAnyMultipleQuiz() && _content.HasCategoryAnyQuiz());
    // Subtopic 31 lies beside 30, so nothing placed at 30 may show up here.
    _content.SetSelectedSubtopic(_content.GetSubtopicById(31));
    EXPECT_FALSE(_content.HasCategoryAnyActivity());
}

// Missing and empty are different things. Puzzle and Classification may have no items and an asset
// no names, but dropping Classification or the list of names is refused. Quiz 8 needs its details
// because it is tied to no asset; quiz 7 has none and is accepted.
TEST_F(Catalogue, IsRefusedWholeWhenAPieceIsMissing) {
    const std::function<void(Server::ContentRoot&)> damages[] = {
        [](auto& root) { root.Grades.reset(); },
        [](auto& root) { root.Activities->pop_back(); },
        [](auto& root) { root.Activities->at(0).ActivityItem->at(1)->ActivityDetails.reset(); },
        [](auto& root) { root.Grades->at(1)->Subjects.at(0)->Assets.at(0)->AssetLocal.reset(); },
    };
    for (const auto& damage : damages) {
        // A fresh copy each time, so that just one piece is missing.
        Server::ContentRoot root = SmallCatalogue();
        damage(root);
        EXPECT_THROW(Models::BuildCatalogue(root), Error);
    }
}

class LiveCatalogue : public Testing::ContentTest {
protected:
    LiveCatalogue() { SignIn("pupil"); }

    /// Every asset has a description and a quiz, and every fourth is a favourite.
    static std::string CatalogueOf(int assetCount) {
        Server::ContentRoot root = SmallCatalogue();
        auto& topics = root.Grades->at(0)->Subjects.at(0)->Topics;
        for (int id = 1000; id < 1000 + assetCount; ++id) {
            // Starts a topic at every fiftieth id, 1000 included, so the new assets never land in
            // topic 20. With 10'000 assets that makes 200 topics of 50.
            if (id % 50 == 0) topics.push_back(std::make_shared<Server::Topic>(Server::Topic{.id = id}));
            topics.back()->Assets.push_back(std::make_shared<Server::Asset>(Server::Asset{
                .Id = id,
                .LocalizedDescription = {{.Culture = "en-US"}},
                .AssetLocal = {{{"en-US", fmt::format("Asset {}", id)}}},
                .IsFavourite = id % 4 == 0,
            }));
            root.Activities->at(0).ActivityItem->push_back(std::make_shared<Server::ActivityItem>(
                Server::ActivityItem{.itemId = id, .isModelSpecific = true, .assetContent = {{.assetId = id}}}));
        }
        return ToJson(Encode(Server::ContentResponse{{.Success = true}, root}));
    }
};

// How fast it is built is the bench's to measure.
TEST_F(LiveCatalogue, OfTenThousandAssetsIsBuiltWhole) {
    // Drops the handlers that would react to the new model, which leaves only the building of it.
    Content().OnContentModelChanged.Clear();
    Fire(AnySignal(CreateContentModelSignal{.ContentResponse = CatalogueOf(10'000)}));
    Settle();
    EXPECT_TRUE(Content().HasAssetById(1000));
    // The last id is 1000 + 10'000 - 1.
    EXPECT_TRUE(Content().HasAssetById(10'999));
}

TEST_F(LiveCatalogue, AFavouriteIsAddedAndRemovedForOneGradeOnceTheServerAgrees) {
    const auto listings = Content().GetAssetById(Dna)->Categories;
    const auto favourites = [&] { return std::ranges::count(Ids(Content().FavoriteAssets), Dna); };
    // The asset is added once for each place that lists it, with that place's grade, which gives
    // the two favourites expected below.
    for (const auto& place : listings) Do(AddToFavouritesCommandSignal{.GradeId = place.GradeId, .AssetId = Dna});
    EXPECT_EQ(favourites(), 2);

    const RemoveFromFavouritesCommandSignal removal{.GradeId = listings.at(0).GradeId, .AssetId = Dna};
    // The refusal holds for one request, so the first removal must leave both favourites and the
    // second, identical one takes away one.
    _server.SetFault(ServerPaths::RemoveFavourite, Fault::Answer(R"({"ErrorMessage": "No"})").Once());
    Do(removal);
    EXPECT_THAT(_log.TakeExceptions(), ElementsAre("RemovedFromFavoritesCommand server response | No"));
    EXPECT_EQ(favourites(), 2);
    Do(removal);
    EXPECT_EQ(favourites(), 1);
}

} // namespace
} // namespace VRK
