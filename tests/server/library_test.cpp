#include "server/library/library.h"

#include <regex>

#include "platform/serial/xml.h"
#include "server/library/label_layout.h"
#include "server/library/translations.h"
#include "support/log_watch.h"

namespace VRK::Serving {

using testing::HasSubstr;

TEST(Library, AFaultyAssetIsNamedWithItsReasonAndSkipped) {
    const std::string start = "{name: {en-US: A}, type: 3d model, ";
    const std::string sound = start + "file: a.glb, place: [G, S]";
    const std::pair<std::string, std::string> cases[] = {
        {sound, "end of map"},
        {sound + ", colour: red}", "unknown key \"colour\""},
        {sound + ", id: 7}", "has the same id"},
        {sound + ", hosted: true}", "only a video"},
        {sound + ", labels: [{name: {nb-NO: B}}]}", "lacks \"en-US\""},
        {sound + ", quizzes: [{name: {en-US: Q}, labels: [B]}]}", "no label \"B\""},
        {start + "file: a.glb, place: [G]}", "two to four"},
        {start + "file: b.glb, place: [G, S]}", "no file \"b.glb\""},
        {start + "file: ../a/a.glb, place: [G, S]}", "in the record's folder"},
    };
    for (const auto& [record, reason] : cases) {
        const TemporaryFolder folder;
        for (const char* model : {"a/a.glb", "faulty/a.glb"}) WriteFileAtomically(folder / model, "");
        WriteFileAtomically(folder / "a/asset.yaml", sound + ", id: 7, related: [faulty]}");
        WriteFileAtomically(folder / "faulty/asset.yaml", record);

        const Testing::LogWatch log;
        const Library library({folder.GetPath()});
        ASSERT_EQ(library.Assets().size(), 1) << record;
        EXPECT_TRUE(library.Assets()[0].related.empty());
        EXPECT_THAT(log.Text(), testing::AllOf(HasSubstr("faulty/asset.yaml"), HasSubstr(reason)));
    }
}

TEST(Library, TheSamplesAreSoundAndEachLabelNamesAPart) {
    const Testing::LogWatch log;
    const Library library({InstallFolder() / "samples"});
    EXPECT_EQ(log.Text(), "");
    EXPECT_FALSE(library.Assets().empty());
    for (const AssetRecord& asset : library.Assets()) {
        if (asset.labels.empty()) continue;
        const ModelOutline outline = ModelOutline::Of(asset.folder / asset.file);
        for (const LabelRecord& label : asset.labels) {
            EXPECT_TRUE(outline.parts.contains(label.name.at(English))) << asset.folder << label.name.at(English);
        }
    }
}

TEST(LabelLayout, CrowdedLabelsStayBesideTheModelAndApart) {
    ModelOutline model{.meshes = {{{-2, -3, -1}, {2, 3, 1}}}};
    std::vector<LabelRecord> labels;
    for (int i = 0; i < 15; ++i) {
        const std::string name(3 + i, 'a');
        labels.push_back({.name = {{English, name}}});
        model.parts[name] = Bounds::FromCenter({i == 0 ? -1.5f : 1, i == 0 ? -2 : 2.5f, 0}, Vector3(0.5f));
    }

    const std::vector<Vector3> positions = PlaceLabels(labels, model);
    std::vector<Rect> taken = {{-2, -3, 4, 6}};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const Vector2 half = LabelSize(labels[i]) / 2.0f;
        const Rect area = Rect::FromCorners(Vector2(positions[i]) - half, Vector2(positions[i]) + half);
        EXPECT_TRUE(std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(area); })) << i;
        EXPECT_LT(std::abs(positions[i].y), 3.5f);
        taken.push_back(area);
    }
    EXPECT_LT(positions[0].x, 0);
    EXPECT_FLOAT_EQ(positions[0].y, -2);
}

TEST(Translations, EveryKeyOfTheClientHasATextInEachCulture) {
    const XmlElement table = ParseXml(Translations().ToTable());
    const Path source = std::filesystem::canonical(ResourceFolder()).parent_path() / "src";
    const std::string constants = ReadFile(source / "core/constants/localization_constants.h") +
                                  ReadFile(source / "content/popups/failure_keys.h");
    const std::regex keyConstant(R"re((?:Key\[\] = "|"(?=Failure\.))([^"]+)")re");

    ASSERT_EQ(table.children.size(), 3);
    for (const XmlElement& culture : table.children) {
        std::map<std::string, std::string> texts;
        for (const XmlElement& item : culture.children) texts[item.attributes.at("Key")] = item.attributes.at("Value");

        int count = 0;
        for (std::sregex_iterator key(constants.begin(), constants.end(), keyConstant), end; key != end;
             ++key, ++count) {
            EXPECT_NE(texts[key->str(1)], "") << key->str(1) << " in " << culture.name;
        }
        EXPECT_GT(count, 200);
        EXPECT_TRUE(texts["AccessibilityIsEnabled"].starts_with(' '));
        EXPECT_THAT(texts["Service.Terms"], HasSubstr("\n\n"));
    }
}

TEST(Translations, AMissingCultureOrARepeatedKeyIsRefused) {
    for (const char* second :
         {"B: {en-US: b, nb-NO: b}", "A: {en-US: b, nb-NO: b, nn-NO: b}", "B: {en-US: one, two, nb-NO: b, nn-NO: b}"}) {
        const TemporaryFolder folder;
        WriteFileAtomically(folder / "first.yaml", "A: {en-US: a, nb-NO: a, nn-NO: a}");
        WriteFileAtomically(folder / "second.yaml", second);
        EXPECT_THROW(Translations{folder.GetPath()}, std::runtime_error) << second;
    }
}

} // namespace VRK::Serving
