/*
 * Covers the puzzle from its small rules up to a part held in a scene. The plain tests take
 * sampling, areas, counting, colours, sorting and browsing one at a time, without the runtime. The
 * fixture at the end builds a real mesh part, runs the search for its best side as a routine, and
 * drives a controller with posted input and frames. Parts are shared records compared by pointer,
 * so two records of one name are different parts.
 */
#include "modules/puzzle/panels.h"
#include "modules/puzzle/part.h"
#include "modules/puzzle/scroll_parts.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "support/runtime_test.h"

namespace VRK::Puzzle {
namespace {

using testing::ElementsAre;

// Each call makes a new record, so calling it twice with one name gives two different parts. The
// model name and the label are the same text.
PartRef Record(std::string name) {
    return std::make_shared<ModelPartData>(ModelPartData{.ModelName = name, .LabelName = {std::move(name)}});
}

TEST(PuzzleDirection, SamplesAboutAHundredTrianglesOfTheFirstFourFifths) {
    struct Case {
        std::size_t indices;
        int count;
        int step;
    };
    // 3000 indices are 1000 triangles; the first 800 of them fill 2400 indices, and a step of 27
    // takes every ninth triangle, 89 in all. For 18 indices, 4.8 triangles round up to 5, hence
    // 15. With no indices the step is still 3, not 0.
    for (const Case& each : {Case{18, 15, 3}, Case{3000, 2400, 27}, Case{0, 0, 3}}) {
        EXPECT_EQ(DirectionCalculationInner::Sampling(each.indices), std::pair(each.count, each.step)) << each.indices;
    }
}

TEST(PuzzleDirection, OnlyTheFrontOfATriangleCounts) {
    // Clockwise with x to the right and y up: its front faces a viewer looking along +z.
    EXPECT_NEAR(DirectionCalculationInner::VisibleArea({0, 0, 5}, {0, 2, 1}, {2, 0, 3}), 2, 1e-5);
    // The same shape wound the other way counts as 0 and not as -2, so back faces take nothing
    // away from a sum.
    EXPECT_EQ(DirectionCalculationInner::VisibleArea({0, 0, 0}, {2, 0, 0}, {0, 2, 0}), 0) << "its back";
    EXPECT_EQ(DirectionCalculationInner::VisibleArea({0, 0, 0}, {1, 1, 0}, {2, 2, 0}), 0) << "no area";
}

TEST(PuzzleTally, CountsEachOfItsOwnRecordsOnceByIdentity) {
    const PartRef stem = Record("Stem");
    const PartRef leaves = Record("Leaves");
    PuzzleTally tally;
    tally.Reset({stem, leaves});
    EXPECT_TRUE(tally.Count(stem));
    EXPECT_FALSE(tally.Count(stem)) << "counted already";
    EXPECT_FALSE(tally.Count(Record("Leaves"))) << "the same name is not the same part";
    EXPECT_FALSE(tally.IsComplete());
    EXPECT_TRUE(tally.Count(leaves));
    EXPECT_TRUE(tally.IsComplete());

    // Reset also drops the earlier count; with no records left to wait for, the tally is complete
    // from the start.
    tally.Reset({});
    EXPECT_TRUE(tally.IsComplete()) << "nothing to place is done at once";
}

TEST(PuzzleSilhouette, ALookTooNearTheBackgroundIsDrawnInItsOtherColour) {
    EXPECT_FALSE(Module::Core::Model::IsNearBackground(Constants::Silhouette::Normal.Color, Color::White));
    EXPECT_FALSE(Module::Core::Model::IsNearBackground(Constants::Silhouette::Correct.Color, Color::White));
    EXPECT_TRUE(Module::Core::Model::IsNearBackground(Constants::Silhouette::Normal.Color, Color::Black));
    EXPECT_TRUE(Module::Core::Model::IsNearBackground(Constants::Silhouette::Correct.Color, Color{0.4f, 1, 0.3f}));
}

TEST(PuzzleList, PartsComeInTheOrderOfTheirNamesWithNorwegianLetters) {
    int draws = 0;
    // Norwegian ends its alphabet with æ, ø, å, so Lær comes before Lår. The draws rise with each
    // call, but these names all differ, so the draws decide nothing.
    const auto sorted = Components::ScrollParts::Content::SortAlphabetically(
        {Record("Lær"), Record("Ankel"), Record("Lår"), Record("Øre")}, [&] { return 1000 + draws++; });
    std::vector<std::string> names;
    for (const auto& each : sorted) names.push_back(each->ModelName);
    EXPECT_THAT(names, ElementsAre("Ankel", "Lær", "Lår", "Øre"));

    // Whatever is drawn, a name comes before the longer ones that begin with it; only equal names follow the draws.
    const auto lower = Record("Lip"), upper = Record("Lip");
    // Five numbers for five records, taken in the order of the list, so drawn[3] belongs to lower
    // and drawn[4] to upper. The first row puts lower first (1000 against 2000), the second upper
    // (99998 against 1000). A second draw for any record would read past the end.
    for (const std::vector<int>& drawn :
         {std::vector{99998, 1000, 5000, 1000, 2000}, std::vector{1000, 99998, 2000, 99998, 1000}}) {
        std::size_t next = 0;
        names.clear();
        const auto order = Components::ScrollParts::Content::SortAlphabetically(
            {Record("Rib 10"), Record("Rib 1"), Record("Lip lower"), lower, upper}, [&] { return drawn[next++]; });
        for (const auto& each : order) names.push_back(each->ModelName);
        EXPECT_THAT(names, ElementsAre("Lip", "Lip", "Lip lower", "Rib 1", "Rib 10"));
        EXPECT_EQ(order[0] == lower, drawn[3] < drawn[4]) << "equal names in the order of their draws";
    }
}

TEST(PuzzleGame, APuzzleWithNothingToPlaceEndsAtOnceWithItsResult) {
    ComponentSinglePuzzleGameView view;
    ComponentSinglePuzzleGameController game;
    game.Connect(view);
    std::vector<std::pair<int, int>> heard;
    Owner listening;
    game.ProgressEvent.AddListener(&listening, [&](int correct, int total) { heard.emplace_back(correct, total); });
    // The end is stored with its signs turned to set it apart from progress. For 0 of 0 both read
    // (0, 0), so there the number of entries tells that both events came.
    game.EndGameEvent.AddListener(&listening, [&](int correct, int total) { heard.emplace_back(-correct, -total); });
    game.Initialize(nullptr);
    game.EndIfComplete();
    EXPECT_THAT(heard, ElementsAre(std::pair(0, 0), std::pair(0, 0))) << "0 of 0, then the end";
    game.ProgressCorrectAnswer(Record("Stem"));
    EXPECT_EQ(heard.size(), 3U) << "a part of no task counts nothing, and the game stays ended";
}

struct Browser final : ModelBrowser<int> {
    // Selecting just stores the raw pointer; the shared pointers in the browser's list keep the
    // number alive.
    void SelectModel(int* record) override { SelectedModelProgressController = record; }
};

TEST(PuzzleBrowser, PreviousAndNextWrapRound) {
    Browser browser;
    for (int i = 0; i < 3; ++i) browser.ModelProgressControllers.push_back(std::make_shared<int>(i));
    browser.SelectedModelProgressController = browser.ModelProgressControllers.front().get();
    // From 0, back goes round to 2; two steps forward then pass 0 and stop at 1.
    browser.Prev();
    EXPECT_EQ(*browser.SelectedModelProgressController, 2);
    browser.Next();
    browser.Next();
    EXPECT_EQ(*browser.SelectedModelProgressController, 1);

    browser.ModelProgressControllers.resize(1);
    // The resize destroyed the chosen record, so the selection must be set anew before Next uses
    // it.
    browser.SelectedModelProgressController = browser.ModelProgressControllers.front().get();
    browser.Next();
    EXPECT_EQ(*browser.SelectedModelProgressController, 0) << "one model stays chosen";
}

class PuzzlePartTest : public Testing::RuntimeTest {
protected:
    /// A part of two triangles: a unit square in its own x-y plane, whose front faces its own -z.
    Ref<SceneObject> MakeSquare() {
        const auto model = SceneObject::Create("Model");
        const auto part = SceneObject::Create("Square", model);
        MeshData data;
        // Both triangles, 0 1 2 and 0 2 3, run clockwise as seen along +z. Turning one round would
        // hide half the square from the front.
        data.positions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
        data.indices = {0, 1, 2, 0, 2, 3};
        const auto renderer = part->Add<MeshRenderer>();
        renderer->SetMesh(std::make_shared<Mesh>(data));
        renderer->SetSharedMaterials({std::make_shared<Material>()});
        return part;
    }

    Vector3 BestOf(std::shared_ptr<Mesh> mesh, const Ref<SceneObject>& part) {
        DirectionCalculationInner direction;
        const RoutineHandle running = StartRoutine(this, direction.LoadData(std::move(mesh), part));
        // The routine works on the local direction object, so it has to finish before this
        // function returns; the result is read after that.
        RunUntil([&] { return !running.IsRunning(); });
        return direction.BestDirection;
    }
};

TEST_F(PuzzlePartTest, TheBestSideIsTheOneThatShowsTheFrontAndTheTurnIsGivenBack) {
    const auto part = MakeSquare();
    // The part is turned by 30 degrees, yet the expected side is a plain axis: the answer is in
    // the part's own frame. The turn must also survive the search, which the angle check confirms.
    part->SetEulerAngles({0, 30, 0});
    const Quaternion before = part->Rotation();
    EXPECT_EQ(BestOf(part->Find<MeshRenderer>()->GetMesh(), part), Vector3(0, 0, 1));
    EXPECT_LT(Angle(part->Rotation(), before), 1e-3f);

    EXPECT_EQ(BestOf(std::make_shared<Mesh>(), part), Vector3(-1, 0, 0)) << "nothing shows: the first side";
}

TEST_F(PuzzlePartTest, APartHeldWithinItsSnapDistanceLightsItsGhost) {
    const auto part = MakeSquare();
    // The ghost gets a square of its own, so moving the part leaves it in place.
    auto ghost =
        std::make_shared<GameElements::ModelSilhouettePartController>(MakeSquare(), Record("Square"), "Silhouette");
    ModelPuzzlePartController controller(part, Record("Square"), "Standard", true);
    controller.Handler()->SilhouetteController = ghost;
    controller.SetVisible(true);
    // The button is pressed once and stays down through both distances, since snapping is worked
    // out in frames with the pointer held.
    Service<Input>().Post(KeyPressed{Key::MouseLeft});

    // The limit is inclusive: 0.2 still snaps, 0.2001 does not. The second pair also leaves
    // Snapping false for the steps after the loop.
    for (const auto& [distance, isSnapping] : {std::pair{0.2f, true}, std::pair{0.2001f, false}}) {
        part->SetPosition(controller.PartView().DefaultPosition + Vector3(distance, 0, 0));
        RunFrames();
        EXPECT_EQ(controller.Handler()->Snapping, isSnapping) << distance;
        EXPECT_EQ(ghost->CurrentSilhouetteType,
                  isSnapping ? GameElements::SilhouetteTypes::Correct : GameElements::SilhouetteTypes::Normal);
    }

    // The part is exactly at home now, but the button is released before the next frame, so
    // Snapping keeps its false from 0.2001.
    part->SetPosition(controller.PartView().DefaultPosition);
    Service<Input>().Post(KeyReleased{Key::MouseLeft});
    RunFrames();
    EXPECT_FALSE(controller.Handler()->Snapping) << "kept from the last frame with the pointer held";
    controller.MoveToDefaultModel();
    EXPECT_TRUE(controller.IsPlaced());
}

} // namespace
} // namespace VRK::Puzzle
