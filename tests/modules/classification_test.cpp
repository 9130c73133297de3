/*
 * Checks the helpers of the classification game and the tinting of a subject. The clock text and
 * the stopwatch's wait are tested as a pair, since a wait must end just when the text changes.
 * Name lookup, shuffling and attempt counting are tested on plain values, the shuffle with a
 * seeded generator. The last test needs the test runtime, because it puts renderers and materials
 * into a scene and reads their colours back.
 */
#include "modules/classification/classification.h"

#include <random>

#include <gtest/gtest.h>

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "support/runtime_test.h"

namespace VRK::Classification {
namespace {

TEST(ClassificationTime, RoundsToTheNearestSecondBeforeSplittingIntoMinutes) {
    // A half goes to the even second: 0.5 reads 0, while 1.5 and 2.5 both read 2. Rounding before
    // the split is what carries 119.6 to 02:00 rather than 01:60. Minutes do not roll over into
    // hours, so 3725 reads 62:05, and a negative time reads zero.
    const std::pair<double, std::string> cases[] = {
        {0, "00:00 sec"},    {0.5, "00:00 sec"},  {1.5, "00:02 sec"},   {2.5, "00:02 sec"},  {59.4, "00:59 sec"},
        {59.5, "01:00 sec"}, {75.4, "01:15 sec"}, {119.6, "02:00 sec"}, {3725, "62:05 sec"}, {-3, "00:00 sec"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GetStringTime(seconds), text) << seconds;
}

TEST(ClassificationTime, TheStopwatchSleepsUntilItsReadingChangesAndNoLonger) {
    for (const double seconds : {0.0, 0.4, 0.5, 0.506, 1.5, 2.49, 59.5, 59.9, 60.2, 3599.7}) {
        const double wait = UntilNextReading(seconds);
        EXPECT_GT(wait, 0) << seconds;
        // The reading 2 lasts from 1.5 through 2.5, so a wait can slightly exceed a second. From
        // 0.5, which still reads 0, it may be 0.01 at most.
        EXPECT_LE(wait, 1.01) << seconds;
        EXPECT_EQ(GetStringTime(seconds + wait - 0.01), GetStringTime(seconds)) << seconds;
        EXPECT_NE(GetStringTime(seconds + wait), GetStringTime(seconds)) << seconds;
    }
}

TEST(ClassificationNames, TakeTheCultureElseTheFallbackElseNone) {
    const std::vector<Server::LocalName> names{{"nb-NO", "Levende"}, {"en-US", "Living"}};
    EXPECT_EQ(*GetLocalizedTranslation(names, "nb-NO", "en-US"), "Levende");
    EXPECT_EQ(*GetLocalizedTranslation(names, "nn-NO", "en-US"), "Living");
    EXPECT_EQ(GetLocalizedTranslation({{"nb-NO", "Levende"}}, "nn-NO", "en-US"), nullptr);
}

TEST(ClassificationOrder, EverySubjectComesFirstAboutEquallyOften) {
    constexpr int Count = 4;
    constexpr int Games = 8000;
    std::array<int, Count> first{};
    std::mt19937 generator(7);
    for (int game = 0; game < Games; ++game) {
        std::vector<SubjectModel> subjects;
        for (int i = 0; i < Count; ++i) subjects.push_back({.Index = i, .ID = i});
        RandomSortModels(subjects,
                         [&](int from, int to) { return std::uniform_int_distribution(from, to)(generator); });
        std::vector<int> ids;
        for (const auto& subject : subjects) ids.push_back(subject.ID);
        std::ranges::sort(ids);
        ASSERT_EQ(ids, (std::vector<int>{0, 1, 2, 3})) << "a shuffle keeps every subject once";
        ++first[static_cast<std::size_t>(subjects.front().ID)];
    }
    // Each of the four should lead about 2000 of the 8000 games, and 1600 to 2400 passes; the
    // fixed seed makes the counts repeatable.
    for (int i = 0; i < Count; ++i) EXPECT_NEAR(first[static_cast<std::size_t>(i)], Games / Count, Games / 20) << i;
}

TEST(ClassificationAttempts, CountEachSubjectInTheOrderOfItsFirstDrop) {
    Attempts attempts;
    for (const int id : {3, 1, 3, 3, 0}) attempts.Save(id);
    EXPECT_EQ(attempts.InOrder(), (std::vector<std::pair<int, int>>{{3, 3}, {1, 1}, {0, 1}}));
    EXPECT_EQ(attempts.Of(3), 3);
    EXPECT_EQ(attempts.Of(2), 0);
}

class ClassificationSubject : public Testing::RuntimeTest {};

TEST_F(ClassificationSubject, HoverTintsEachMaterialFromItsOwnColourAndGivesEachItsOwnBack) {
    const Ref<SceneObject> subject = SceneObject::Create("Subject");
    const Color red{0.8f, 0.1f, 0.1f, 1};
    const Color clearBlue{0.2f, 0.4f, 0.9f, 0.5f};
    for (const Color color : {red, clearBlue, Color::Black}) {
        const auto renderer = SceneObject::Create("Part", subject)->Add<MeshRenderer>();
        renderer->SetMesh(std::make_shared<Mesh>(Shapes::Cube()));
        auto material = std::make_shared<Material>("Standard");
        material->Set("_Color", color);
        renderer->SetOwnMaterials({std::move(material)});
    }
    const auto view = subject->Add<SubjectView>();
    // Taken before any tint, as these are the colours that SetTinted(false) has to bring back.
    view->RememberColors();
    const auto colors = [&] {
        std::vector<Color> found;
        for (const auto& renderer : subject->FindAllInChildren<Renderer>())
            found.push_back(renderer->OwnMaterial()->GetColor());
        return found;
    };

    view->SetTinted(true);
    const auto tinted = colors();
    // Channels of 0.8 and 0.9 drop to 0.6 and 0.7, while black, with nothing to lose, rises to
    // 0.6. Alpha stays as it was.
    EXPECT_NEAR(tinted[0].r, 0.6f, 1e-5f);
    EXPECT_NEAR(tinted[1].b, 0.7f, 1e-5f);
    EXPECT_EQ(tinted[1].a, 0.5f);
    EXPECT_EQ(tinted[2], (Color{0.6f, 0.6f, 0.6f, 1}));
    view->SetTinted(false);
    EXPECT_EQ(colors(), (std::vector<Color>{red, clearBlue, Color::Black}));
}

} // namespace
} // namespace VRK::Classification
