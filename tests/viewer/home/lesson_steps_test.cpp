/*
 * Checks how the steps of a lesson are made from an asset's description and its labels, and when
 * the lesson is offered. Offer stores one asset with the given labels and descriptions, and In
 * reads its lesson in a culture, with "en-US" to fall back on. Steps and offer are separate
 * results: a lesson can have steps and still not be offered.
 */
#include "viewer/home/lesson_steps.h"

#include <gmock/gmock.h>

namespace VRK::Testing {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

constexpr int Asset = 7;

Server::Assetlabel Label(int partOrder, std::vector<Server::LabelLocalName> names) {
    return {.labelLocal = std::move(names), .partOrder = partOrder};
}

// The default description is not empty, so a label made with a name alone counts as described; a
// test passes "" to take that away.
Server::LabelLocalName Name(std::string culture, std::string name, std::string description = "text",
                            std::string audio = "") {
    return {.Culture = std::move(culture),
            .Name = std::move(name),
            .DescriptionUrl = std::move(description),
            .AudioFileUrl = std::move(audio)};
}

class LessonSteps : public testing::Test {
protected:
    // The asset has a name in both cultures, so a missing first step comes from its description
    // and not from its name.
    void Offer(std::vector<Server::Assetlabel> labels, std::vector<Server::AssetLocalDesc> descriptions,
               bool hasLessonMode = true) {
        auto asset = std::make_shared<Models::ClientAssetModel>();
        asset->Asset = std::make_shared<Server::Asset>(
            Server::Asset{.Id = Asset,
                          .Name = "Eye",
                          .LocalizedDescription = std::move(descriptions),
                          .AssetLocal = std::vector<Server::LocalName>{{"en-US", "Eye"}, {"nb-NO", "Øye"}}});
        asset->HasLessonMode = hasLessonMode;
        asset->AssetDetail = std::make_shared<Server::AssetDetail>();
        asset->AssetDetail->AssetContentPlatform = std::make_shared<Server::AssetFile>();
        asset->AssetDetail->AssetContentPlatform->assetLabel = std::move(labels);
        _content.UpdateMainContent({.AllAssets = {{Asset, asset}}});
    }

    Lesson In(const std::string& culture) { return LessonOf(_content, Asset, culture, "en-US"); }

    Models::ContentModel _content;
};

TEST_F(LessonSteps, TheAssetComesFirstAndThenTheDescribedLabelsByTheirPartOrder) {
    Offer({Label(3, {Name("en-US", "Lens", "lens.txt", "lens.ogg")}), Label(1, {Name("en-US", "Iris")}),
           Label(4, {Name("en-US", "Pupil", "", "pupil.ogg")}), Label(2, {Name("en-US", "Retina"), Name("nb-NO", "")})},
          {{.Culture = "en-US", .DescriptionUrl = "eye.txt", .AudioFileUrl = "eye.ogg"}});

    const Lesson english = In("en-US");
    EXPECT_TRUE(english.isOffered);
    // The labels are given in the order 3, 1, 4, 2 and come out as 1, 2, 3. Pupil, the fourth, has
    // audio but no description and is dropped.
    EXPECT_THAT(english.steps, ElementsAre(Field(&LessonStep::title, "Eye"), Field(&LessonStep::title, "Iris"),
                                           Field(&LessonStep::title, "Retina"), Field(&LessonStep::title, "Lens")));
    // The first step stands for the asset itself, so it has no label.
    EXPECT_FALSE(english.steps[0].label);
    EXPECT_EQ(english.steps[0].audioUrl, "eye.ogg");
    EXPECT_EQ(english.steps[3].descriptionUrl, "lens.txt");

    // Without a text of its own in that culture, a step is left out; a name falls back.
    const Lesson norwegian = In("nb-NO");
    // Retina has a Norwegian description but an empty name, so its title is the English one. The
    // asset has a Norwegian name but no description, so its step is missing.
    EXPECT_THAT(norwegian.steps, ElementsAre(Field(&LessonStep::title, "Retina")));
    EXPECT_TRUE(norwegian.isOffered);
}

TEST_F(LessonSteps, IsOfferedOnlyWithAnOrderedLabelOrADescriptionAndTheAssetsConsent) {
    Offer({Label(0, {Name("en-US", "Iris")})}, {});
    // Part order 0 counts as no order, and without a description of the asset nothing else speaks
    // for an offer; the step is there all the same.
    EXPECT_FALSE(In("en-US").isOffered);
    EXPECT_THAT(In("en-US").steps, ElementsAre(Field(&LessonStep::title, "Iris")));

    Offer({Label(0, {Name("en-US", "Iris")})}, {{.Culture = "en-US", .DescriptionUrl = "eye.txt"}});
    EXPECT_TRUE(In("en-US").isOffered);

    Offer({Label(1, {Name("en-US", "Iris")})}, {{.Culture = "en-US", .DescriptionUrl = "eye.txt"}}, false);
    // The asset's own setting overrules both an ordered label and a description.
    EXPECT_FALSE(In("en-US").isOffered);

    Offer({}, {{.Culture = "en-US", .DescriptionUrl = ""}});
    EXPECT_THAT(In("en-US").steps, IsEmpty());
    // An unknown id gives a lesson without steps and not an error.
    EXPECT_THAT(LessonOf(_content, 99, "en-US", "en-US").steps, IsEmpty());
}

} // namespace
} // namespace VRK::Testing
