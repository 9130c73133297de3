/*
 * Checks the library code without a running server: reading records from YAML, preparing GLB
 * models for the viewer, placing labels and loading translations. The library tests mostly write
 * records into temporary folders and look at what is kept and what is logged. The preparation
 * tests vary the node tree of one exported model, run PrepareModel on it and read the written file
 * back, as an outline for bounds and parts or as bundle content for parents, places and clips. The
 * translation tests hold the table against the keys that the client's sources and screen files
 * name.
 */
#include "server/library/library.h"

#include <regex>

#include "platform/bundle/bundle_content.h"
#include "platform/serial/json.h"
#include "platform/serial/xml.h"
#include "platform/serial/yaml.h"
#include "server/library/label_layout.h"
#include "server/library/model_preparation.h"
#include "server/library/translations.h"
#include "support/exported_model.h"
#include "support/log_watch.h"

namespace VRK::Serving {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Starts from the first mesh and not from an empty box, which could draw the origin into the
// result. A model without meshes makes `at` throw, which fails the test.
Bounds WholeOf(const ModelOutline& outline) {
    Bounds whole = outline.meshes.at(0);
    for (const Bounds& mesh : outline.meshes) whole.Encapsulate(mesh);
    return whole;
}

TEST(Library, AFaultyAssetIsNamedWithItsReasonAndSkipped) {
    // The brace stays open on purpose: each case closes it after adding its own keys. The first
    // case never does, which makes the YAML itself unreadable.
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
        {sound + ", layers: [{name: {en-US: L}}]}", "only a multilayered asset"},
        {start + "place: [G, S]}", "either a file or an asset to show"},
        {"{name: {en-US: A}, type: multilayered, file: a.glb, place: [G, S], layers: [{name: {en-US: L}, labels: "
         "[B]}]}",
         "no label \"B\""},
    };
    for (const auto& [record, reason] : cases) {
        // A new folder for each record, so that no case sees the files of the one before.
        const TemporaryFolder folder;
        // Empty files are enough: loading a library asks whether the model is there, not what it
        // holds. The file in a/ also exists for the case with ../a/a.glb, so that one is refused
        // for where it points and not for a missing file.
        for (const char* model : {"a/a.glb", "faulty/a.glb"}) WriteFileAtomically(folder / model, "");
        // The good asset takes id 7, which one case repeats, and relates to the faulty one, so
        // that the reference has to go when the faulty asset is skipped.
        WriteFileAtomically(folder / "a/asset.yaml", sound + ", id: 7, related: [faulty]}");
        WriteFileAtomically(folder / "faulty/asset.yaml", record);

        const Testing::LogWatch log;
        const Library library({folder.GetPath()});
        // Asserted because the next line reads the first asset.
        ASSERT_EQ(library.Assets().size(), 1) << record;
        EXPECT_TRUE(library.Assets()[0].related.empty());
        EXPECT_THAT(log.Text(), testing::AllOf(HasSubstr("faulty/asset.yaml"), HasSubstr(reason)));
    }
}

TEST(Library, TheSamplesAreSoundServedAsTheyAreAndEachLabelNamesAPart) {
    const Testing::LogWatch log;
    const Library library({InstallFolder() / "samples"});
    const TemporaryFolder prepared;
    EXPECT_EQ(log.Text(), "");
    EXPECT_FALSE(library.Assets().empty());
    for (const AssetRecord& asset : library.Assets()) {
        if (asset.type == "3d model") {
            // PrepareModel returns a line for each change it makes, so an empty list means that
            // the sample already suits the viewer.
            EXPECT_THAT(PrepareModel(asset.folder / asset.file, prepared / "model.glb", "Model"), IsEmpty())
                << asset.folder;
        }
        if (asset.labels.empty()) continue;
        const ModelOutline outline = ModelOutline::Of(asset.folder / asset.file);
        for (const LabelRecord& label : asset.labels) {
            // A label finds its part by its English name, whatever other languages it has.
            EXPECT_TRUE(outline.parts.contains(label.name.at(English))) << asset.folder << label.name.at(English);
        }
    }
}

// Writes each example where its first line says, adds the files that it names, and loads the
// result together with the samples. An example that no longer loads shows up in the log, and one
// that is not found shows up in the count.
TEST(Library, TheExamplesOfTheLibrariesGuideCanBePastedBesideTheSamples) {
    // Each example is a block of YAML whose first line names its file in a library.
    const Bytes bytes = ReadFile(VRK_LIBRARIES_GUIDE);
    const std::string guide(bytes.begin(), bytes.end());
    // Group 1 is the path after the # sign, up to the first space; the rest of that line is passed
    // over. Group 2 is everything up to the next backtick, so an example cannot contain one.
    const std::regex example("```yaml\n# ([^\\s]+)[^\n]*\n([^`]*)```");
    const std::regex named("(?:file|thumbnail|background|target): ([^\\s]+)");
    const TemporaryFolder folder;
    int pasted = 0;
    for (auto block = std::sregex_iterator(guide.begin(), guide.end(), example); block != std::sregex_iterator();
         ++block, ++pasted) {
        const Path file = folder / (*block)[1].str();
        const std::string record = (*block)[2];
        WriteFileAtomically(file, record);
        for (auto name = std::sregex_iterator(record.begin(), record.end(), named); name != std::sregex_iterator();
             ++name) {
            // Empty files next to the record satisfy the check that a named file exists.
            WriteFileAtomically(file.parent_path() / (*name)[1].str(), "");
        }
    }
    // Without a fixed count, examples that the pattern no longer matches would drop out of the
    // test unnoticed.
    ASSERT_EQ(pasted, 7);

    const Library samples({InstallFolder() / "samples"});
    // Watches only from here, so that the log holds just what loading both folders together brings
    // up.
    const Testing::LogWatch log;
    const Library both({InstallFolder() / "samples", folder.GetPath()});
    EXPECT_EQ(log.Text(), "");
    EXPECT_EQ(both.Assets().size(), samples.Assets().size() + 4);
    EXPECT_EQ(both.Accounts().size(), samples.Accounts().size() + 1);
    EXPECT_EQ(both.Quizzes().size(), samples.Quizzes().size() + 1);
    EXPECT_EQ(both.Classifications().size(), samples.Classifications().size() + 1);
    EXPECT_THAT(both.AssetNamed("owls-eye").related, ElementsAre("human-eye", "how-we-see"));
    // This asset shows human-eye and takes over its labels.
    EXPECT_EQ(both.AssetNamed("eye-again").labels.size(), both.AssetNamed("human-eye").labels.size());
}

TEST(ModelPreparation, AnExportedModelGetsOneRootItsMiddleAtTheOriginAndTheViewersSize) {
    struct Case {
        std::string changes;
        std::size_t madeChanges;
        std::vector<std::string> parts;
    };
    // The first two cases have two roots: they are gathered, moved and scaled, which makes three
    // changes. In the third the chosen scene is the one at index 1, which holds only node 0,
    // Capsule. One root needs no gathering, so there are two changes, and Hilum, outside the
    // scene, is no part.
    const Case cases[] = {
        {"{}", 3, {"Capsule", "Hilum", "Kidney"}},
        {R"({"scenes": null})", 3, {"Capsule", "Hilum", "Kidney"}},
        {R"({"scene": 1, "scenes": [{"nodes": [1]}, {"nodes": [0]}]})", 2, {"Capsule", "Kidney"}},
    };
    const TemporaryFolder folder;
    const Path exported = folder / "exported.glb", prepared = folder / "prepared.glb";
    for (const auto& [changes, madeChanges, parts] : cases) {
        // Removed first, so that a case cannot pass on the file that the one before it left.
        std::filesystem::remove(prepared);
        WriteFileAtomically(exported, Testing::ExportedModel(changes));
        const auto made = PrepareModel(exported, prepared, "Kidney");
        EXPECT_EQ(made.size(), madeChanges) << changes;
        EXPECT_THAT(made, testing::Contains(HasSubstr("scaled it by"))) << changes;

        const Bytes file = ReadFile(prepared);
        // Only the JSON chunk is rewritten; the size and place come from nodes, so the chunks
        // after it stay the same byte for byte.
        EXPECT_EQ(GlbChunks::Of(file).rest, GlbChunks::Of(ReadFile(exported)).rest) << "The meshes are left alone";
        const ModelOutline outline = ModelOutline::Of(ParseJson(GlbChunks::Of(file).json));
        const Bounds whole = WholeOf(outline);
        EXPECT_LT(glm::length(whole.Center()), 1e-4f) << changes;
        // The longest of the three half sizes is brought to the reach, and the others follow in
        // proportion.
        EXPECT_NEAR(std::max({whole.Extents().x, whole.Extents().y, whole.Extents().z}), ModelReach, 1e-4f);
        EXPECT_THAT(outline.parts, testing::SizeIs(parts.size())) << changes;
        for (const std::string& part : parts) EXPECT_TRUE(outline.parts.contains(part)) << part;

        const BundleContent content = BundleContent::Parse(file);
        EXPECT_EQ(std::ranges::count_if(content.nodes, [](const BundleNode& node) { return !node.parent; }), 1)
            << changes;
        // Preparing is settled after one pass: a prepared model needs no further change.
        EXPECT_THAT(PrepareModel(prepared, folder / "again.glb", "Kidney"), IsEmpty()) << changes;
    }
    // A file that is not a GLB throws; an empty list would say that it is fine as it is.
    EXPECT_ANY_THROW(PrepareModel(InstallFolder() / "samples/catalogue.yaml", prepared, "Kidney"));
}

TEST(Library, AnAssetThatShowsAnotherTakesItsFileAndLabelsAndIsLeftOutWhereThatIsNotServed) {
    const TemporaryFolder own, other;
    WriteFileAtomically(other / "kidney/a.glb", "");
    WriteFileAtomically(other / "kidney/asset.yaml",
                        "{name: {en-US: Kidney}, type: 3d model, file: a.glb, place: [G, S], labels: [{name: {en-US: "
                        "Capsule}}, {name: {en-US: Hilum}}]}");
    WriteFileAtomically(own / "layered/asset.yaml",
                        "{name: {en-US: Layered}, type: multilayered, shows: kidney, place: [G, S], "
                        "layers: [{name: {en-US: Outside}, labels: [Capsule]}]}");
    // Its quizzes and puzzles ask for the labels that it takes.
    WriteFileAtomically(own / "asked/asset.yaml",
                        "{name: {en-US: Asked}, type: 3d model, shows: kidney, place: [G, S], "
                        "quizzes: [{name: {en-US: Q}, labels: [Hilum]}], puzzles: [{name: {en-US: P}}]}");
    // Set up before both libraries are loaded: leaving out an asset whose model is not served is
    // no fault, so neither load may log anything.
    const Testing::LogWatch log;
    // On its own this folder has nobody to provide the kidney, so both of its records are left
    // out.
    EXPECT_THAT(Library({own.GetPath()}).Assets(), IsEmpty());
    const Library both({own.GetPath(), other.GetPath()});
    ASSERT_EQ(both.Assets().size(), 3u);
    const AssetRecord& layered = both.AssetNamed("layered");
    // The file comes with its whole path, since it lies in another library than the record that
    // shows it.
    EXPECT_EQ(Path(layered.file), other / "kidney/a.glb");
    EXPECT_EQ(layered.labels.size(), 2u);
    const AssetRecord& asked = both.AssetNamed("asked");
    ASSERT_EQ(asked.quizzes.size(), 1u);
    EXPECT_THAT(asked.quizzes[0].labels, ElementsAre("Hilum"));
    ASSERT_EQ(asked.puzzles.size(), 1u);
    // A puzzle that names no labels asks for all of them, in their order, while the quiz keeps to
    // the one it names.
    EXPECT_THAT(asked.puzzles[0].labels, ElementsAre("Capsule", "Hilum"));
    EXPECT_EQ(log.Text(), "");
}

TEST(ModelPreparation, ALayeredModelGathersTheLayersPartsUnderANodeOfItsName) {
    const TemporaryFolder folder;
    // The viewer's size and place already: only the layers change it.
    const std::string changes = R"({"nodes": [{"name": "Capsule", "mesh": 0}, {"name": "Hilum", "mesh": 1},
        {"name": "Kidney", "children": [0, 1], "scale": [40, 40, 40], "translation": [-3.0, -9.6, 4.0]}],
        "scenes": [{"nodes": [2]}]})";
    WriteFileAtomically(folder / "exported.glb", Testing::ExportedModel(changes));
    // The layer also names a part that the model does not have; it is passed over, and the layer
    // is still made from Capsule.
    const auto made =
        PrepareModel(folder / "exported.glb", folder / "prepared.glb", "Kidney", {{"Outside", {"Capsule", "Nowhere"}}});
    EXPECT_THAT(made, ElementsAre(HasSubstr("into 1 layers")));
    const BundleContent content = BundleContent::Parse(ReadFile(folder / "prepared.glb"));
    // Gives an iterator, so the layer is asserted to exist before it is followed. The parent is an
    // optional index into the same list of nodes.
    const auto named = [&](std::string_view name) { return std::ranges::find(content.nodes, name, &BundleNode::name); };
    ASSERT_NE(named("Outside"), content.nodes.end());
    EXPECT_EQ(content.nodes[*named("Capsule")->parent].name, "Outside");
    EXPECT_EQ(content.nodes[*named("Outside")->parent].name, "Kidney");
    // A part that no layer names stays where it was.
    EXPECT_EQ(content.nodes[*named("Hilum")->parent].name, "Kidney");
}

// The file's own root, Exported, ends up below the new root Kidney. The layer must stand right
// under Kidney and not under Exported, and the parts must still end up centred.
TEST(ModelPreparation, TheLayersOfAModelUnderOneRootOfItsOwnStandRightUnderTheNewRoot) {
    const TemporaryFolder folder;
    // In metres and off the origin under its exporter's one root, which the new root then holds.
    WriteFileAtomically(
        folder / "exported.glb",
        Testing::ExportedModel(R"({"nodes": [{"name": "Capsule", "mesh": 0}, {"name": "Hilum", "mesh": 1},
        {"name": "Exported", "children": [0, 1]}], "scenes": [{"nodes": [2]}]})"));
    PrepareModel(folder / "exported.glb", folder / "prepared.glb", "Kidney", {{"Outside", {"Capsule", "Hilum"}}});
    const BundleContent content = BundleContent::Parse(ReadFile(folder / "prepared.glb"));
    const auto named = [&](std::string_view name) { return std::ranges::find(content.nodes, name, &BundleNode::name); };
    ASSERT_NE(named("Outside"), content.nodes.end());
    const BundleNode& root = content.nodes[*named("Outside")->parent];
    EXPECT_EQ(root.name, "Kidney");
    EXPECT_FALSE(root.parent);
    EXPECT_EQ(content.nodes[*named("Capsule")->parent].name, "Outside");
    EXPECT_EQ(content.nodes[*named("Hilum")->parent].name, "Outside");
    const Bounds whole = WholeOf(ModelOutline::Of(ParseJson(GlbChunks::Of(ReadFile(folder / "prepared.glb")).json)));
    EXPECT_LT(glm::length(whole.Center()), 1e-4f) << "the parts keep their places in the world";
}

// Cortex is a child of Capsule, and the layer names both, the child first. Only Capsule moves
// under the layer and Cortex stays inside it; moving each by itself would break up the part.
TEST(ModelPreparation, ALayerThatNamesAPartAndOneBelowItMovesThemTogether) {
    const TemporaryFolder folder;
    const std::string changes =
        R"({"nodes": [{"name": "Cortex", "mesh": 0}, {"name": "Capsule", "mesh": 1, "children": [0]},
        {"name": "Hilum"}, {"name": "Kidney", "children": [1, 2], "scale": [40, 40, 40], "translation": [-3.0, -9.6, 4.0]}],
        "scenes": [{"nodes": [3]}]})";
    WriteFileAtomically(folder / "exported.glb", Testing::ExportedModel(changes));
    PrepareModel(folder / "exported.glb", folder / "prepared.glb", "Kidney", {{"Outside", {"Cortex", "Capsule"}}});
    const BundleContent content = BundleContent::Parse(ReadFile(folder / "prepared.glb"));
    const auto named = [&](std::string_view name) { return std::ranges::find(content.nodes, name, &BundleNode::name); };
    ASSERT_NE(named("Outside"), content.nodes.end());
    EXPECT_EQ(content.nodes[*named("Outside")->parent].name, "Kidney");
    EXPECT_EQ(content.nodes[*named("Capsule")->parent].name, "Outside");
    EXPECT_EQ(content.nodes[*named("Cortex")->parent].name, "Capsule");
}

/// As exported, off the origin and in metres: Cortex two groups down, each of which moves it, and Hilum right under the
/// file's own root.
constexpr char DeepKidney[] = R"({"nodes": [{"name": "Cortex", "mesh": 0, "translation": [0, 0.25, 0]},
    {"name": "Inner", "children": [0], "translation": [0.5, 0, 0]}, {"name": "Outer", "children": [1], "scale": [2, 2, 2]},
    {"name": "Hilum", "mesh": 1}, {"name": "Kidney", "children": [2, 3], "scale": [40, 40, 40], "translation": [-3.0, -9.6, 4.0]}],
    "scenes": [{"nodes": [4]}]})";

TEST(ModelPreparation, ALayerStandsRightUnderTheRootWithItsPartsWhereverTheyWereAndWhereTheyStood) {
    const TemporaryFolder folder;
    WriteFileAtomically(folder / "exported.glb", Testing::ExportedModel(DeepKidney));
    PrepareModel(folder / "exported.glb", folder / "prepared.glb", "Kidney", {{"Outside", {"Cortex"}}});
    const BundleContent content = BundleContent::Parse(ReadFile(folder / "prepared.glb"));
    const auto named = [&](std::string_view name) { return std::ranges::find(content.nodes, name, &BundleNode::name); };
    ASSERT_NE(named("Outside"), content.nodes.end());
    EXPECT_EQ(content.nodes[*named("Outside")->parent].name, "Kidney");
    EXPECT_FALSE(content.nodes[*named("Outside")->parent].parent) << "the layer is right under the one root";
    EXPECT_EQ(content.nodes[*named("Cortex")->parent].name, "Outside");
    // Where the file's root and groups had put it; the bundle's Z runs the other way.
    EXPECT_NEAR(glm::distance(named("Cortex")->position, Vector3(37, 10.4f, -4)), 0, 1e-4f);
    // Cortex has no scale of its own: the 2 of Outer times the 40 of Kidney gives 80. Its place
    // follows likewise: (0.5, 0.25, 0) inside Outer becomes (1, 0.5, 0), times 40 is (40, 20, 0),
    // and the root's translation makes it (37, 10.4, 4) before Z is turned.
    EXPECT_NEAR(glm::distance(named("Cortex")->scale, Vector3(80)), 0, 1e-4f);
}

TEST(ModelPreparation, LabelledPartsAreBroughtUpToTheRootWhereTheyStood) {
    const TemporaryFolder folder;
    WriteFileAtomically(folder / "exported.glb", Testing::ExportedModel(DeepKidney));
    // The new root's name differs from that of the file's own root, Kidney, so the check of the
    // parents can tell the two apart.
    const auto changes = PrepareModel(folder / "exported.glb", folder / "prepared.glb", "Left kidney", {},
                                      {"Cortex", "Hilum", "Nowhere"});
    // Nowhere is not in the model and is not counted, which leaves two of the three names.
    EXPECT_THAT(changes, testing::Contains("put 2 of its labelled parts right under its root"));
    const BundleContent content = BundleContent::Parse(ReadFile(folder / "prepared.glb"));
    const auto named = [&](std::string_view name) { return std::ranges::find(content.nodes, name, &BundleNode::name); };
    for (const char* part : {"Cortex", "Hilum"}) EXPECT_EQ(content.nodes[*named(part)->parent].name, "Left kidney");
    // Where the file's root and groups had put it; the bundle's Z runs the other way.
    EXPECT_NEAR(glm::distance(named("Cortex")->position, Vector3(37, 10.4f, -4)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(named("Cortex")->scale, Vector3(80)), 0, 1e-4f);
    // Hilum stood right under the file's root and so takes on only that root's scale.
    EXPECT_NEAR(glm::distance(named("Hilum")->scale, Vector3(40)), 0, 1e-4f);

    // The file's own roots are right under the one that gathers them.
    WriteFileAtomically(folder / "roots.glb", Testing::ExportedModel());
    // The gathering is still reported, so the list is not empty; it just must not speak of parts
    // that were moved, as the two are in place already.
    EXPECT_THAT(PrepareModel(folder / "roots.glb", folder / "roots-prepared.glb", "Kidney", {}, {"Capsule", "Hilum"}),
                testing::Not(testing::Contains(testing::HasSubstr("labelled parts"))));
}

TEST(ModelPreparation, AnAnimatedPartBroughtUpToTheRootIsAnimatedWhereItStood) {
    // The kidney's cortex slides between two places that the groups above it scale and move, as an exporter of a
    // moving machine leaves its parts; its keys are numbers that the file holds already.
    const TemporaryFolder folder;
    // Cortex now takes its place from the animation, so moving the node alone is not enough: its
    // keys must go through the same groups as its resting place.
    Value animated = ParseJson(DeepKidney);
    // The last two accessors read the same bytes as the positions. The first two floats, 0.04 and
    // 0.18, serve as the times, which rise as glTF requires, and the first two vectors serve as
    // the places. The second accessor begins at byte 36, after three vectors of 12 bytes.
    animated.Merge(ParseJson(R"({
        "accessors": [
            {"bufferView": 0, "type": "VEC3", "componentType": 5126, "count": 3,
             "min": [0.04, 0.18, -0.14], "max": [0.11, 0.30, -0.06]},
            {"bufferView": 0, "byteOffset": 36, "type": "VEC3", "componentType": 5126, "count": 3,
             "min": [0.08, 0.22, -0.10], "max": [0.10, 0.25, -0.09]},
            {"bufferView": 0, "type": "SCALAR", "componentType": 5126, "count": 2, "min": [0.04], "max": [0.18]},
            {"bufferView": 0, "type": "VEC3", "componentType": 5126, "count": 2}],
        "animations": [{"channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}],
                        "samplers": [{"input": 2, "output": 3}]}]})"));
    WriteFileAtomically(folder / "exported.glb", Testing::ExportedModel(ToJson(animated)));
    PrepareModel(folder / "exported.glb", folder / "prepared.glb", "Left kidney", {}, {"Cortex"});
    const BundleContent content = BundleContent::Parse(ReadFile(folder / "prepared.glb"));
    const auto named = [&](std::string_view name) { return std::ranges::find(content.nodes, name, &BundleNode::name); };
    EXPECT_EQ(content.nodes[*named("Cortex")->parent].name, "Left kidney");
    // Gathered from all nodes and not just from Cortex, so that a track left on another node would
    // raise the count above two.
    std::vector<Vector4> keys;
    for (const BundleNode& node : content.nodes) {
        for (const auto& clip : node.clips) {
            for (const AnimationTrack& track : clip->tracks)
                keys.insert(keys.end(), track.values.begin(), track.values.end());
        }
    }
    // The groups above it put its first key, (0.04, 0.18, -0.14) among them, at (40.2, 4.8, -7.2) under the root, as
    // they put its own place; the bundle's Z runs the other way.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_NEAR(glm::distance(Vector3(keys[0]), Vector3(40.2f, 4.8f, 7.2f)), 0, 1e-3f);
    // The second key starts at x = 0.11: Inner adds 0.5, the scales 2 and 40 make it 48.8, and the
    // root's -3 leaves 45.8. A key replaces the node's own translation, so the 0.25 in Y plays no
    // part.
    EXPECT_NEAR(glm::distance(Vector3(keys[1]), Vector3(45.8f, 4.8f, 7.2f)), 0, 1e-3f);
}

// Fourteen of the fifteen parts share one spot near the top right, so their labels cannot all sit
// level with their part and have to spread out. The first part is alone at the lower left, and its
// label should be undisturbed.
TEST(LabelLayout, CrowdedLabelsStayBesideTheModelAndApart) {
    ModelOutline model{.meshes = {{{-2, -3, -1}, {2, 3, 1}}}};
    std::vector<LabelRecord> labels;
    for (int i = 0; i < 15; ++i) {
        // Names of 3 to 17 letters give labels of different lengths and keep the entries of
        // `parts` apart, as it is keyed by name.
        const std::string name(3 + i, 'a');
        labels.push_back({.name = {{English, name}}});
        model.parts[name] = Bounds::FromCenter({i == 0 ? -1.5f : 1, i == 0 ? -2 : 2.5f, 0}, Vector3(0.5f));
    }

    const std::vector<Vector3> positions = PlaceLabels(labels, model);
    // Begins with the model's front, from (-2, -3) and 4 by 6 in size, so that the same overlap
    // test keeps labels off the model and off each other.
    std::vector<Rect> taken = {{-2, -3, 4, 6}};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // A position is the middle of its label, so half the size goes to either side.
        const Vector2 half = LabelSize(labels[i]) / 2.0f;
        const Rect area = Rect::FromCorners(Vector2(positions[i]) - half, Vector2(positions[i]) + half);
        EXPECT_TRUE(std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(area); })) << i;
        EXPECT_LT(std::abs(positions[i].y), 3.5f);
        taken.push_back(area);
    }
    // The part lies at x = -1.5, so its label goes to the left, and with no neighbours there it
    // keeps the part's height of -2.
    EXPECT_LT(positions[0].x, 0);
    EXPECT_FLOAT_EQ(positions[0].y, -2);
}

/// The translation keys that the screens' files name, `key` and `onKey` of a text, a tooltip or a widget, with the file
/// and line of each; a preference's key is none.
std::vector<std::pair<std::string, std::string>> TemplateKeys() {
    std::vector<std::pair<std::string, std::string>> keys;
    // A std::function, because it calls itself for whatever lies inside a list or a map.
    const std::function<void(const Value&, const Path&)> collect = [&](const Value& value, const Path& file) {
        // Anything but a list gives an empty one here and goes on to the check for a map; a list
        // ends at that check, its items already visited.
        for (const Value& item : value.IsList() ? value.Items() : std::vector<Value>{}) collect(item, file);
        if (!value.IsMap()) return;
        for (const auto& [field, inner] : value.Entries()) {
            const bool isKey = (field == "key" || field == "onKey") && inner.GetKind() == Value::Kind::Text;
            // Keys that are empty or start with $ are not collected, so no text is demanded for
            // them.
            if (isKey && !inner.AsText().empty() && !inner.AsText().starts_with('$')) {
                keys.emplace_back(inner.AsText(), file.filename().string());
            }
            // Nothing below a PreferenceToggle is visited, as the key in there is the preference's
            // own.
            if (field != "PreferenceToggle") collect(inner, file);
        }
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ResourceFolder())) {
        if (entry.path().extension() == ".yaml") collect(LoadYaml(entry.path()), entry.path());
    }
    return keys;
}

TEST(Translations, EveryKeyOfTheClientHasATextInEachCulture) {
    const XmlElement table = ParseXml(Translations().ToTable());
    // `canonical` resolves a linked resource folder to the real one, and the sources are looked
    // for beside that.
    const Path source = std::filesystem::canonical(ResourceFolder()).parent_path() / "src";
    const std::string constants = ReadFile(source / "core/constants/localization_constants.h") +
                                  ReadFile(source / "content/popups/failure_keys.h");
    // Matches either a constant whose name ends in Key, as in TitleKey[] = "Menu.Title", or any
    // quoted text that begins with "Failure.", and captures the text between the quotes. The raw
    // string needs its `re` delimiter because the pattern itself contains a bracket followed by a
    // quote, which would end a plain one.
    const std::regex keyConstant(R"re((?:Key\[\] = "|"(?=Failure\.))([^"]+)")re");
    const auto templateKeys = TemplateKeys();
    // A floor on the count, here and for the constants below, so that a search that finds nothing
    // cannot pass for complete translations.
    EXPECT_GT(templateKeys.size(), 150);

    ASSERT_EQ(table.children.size(), 3);
    for (const XmlElement& culture : table.children) {
        // Looking up a missing key in this map gives an empty text, so a missing and an empty
        // translation fail the same check.
        std::map<std::string, std::string> texts;
        for (const XmlElement& item : culture.children) texts[item.attributes.at("Key")] = item.attributes.at("Value");

        int count = 0;
        for (std::sregex_iterator key(constants.begin(), constants.end(), keyConstant), end; key != end;
             ++key, ++count) {
            EXPECT_NE(texts[key->str(1)], "") << key->str(1) << " in " << culture.name;
        }
        EXPECT_GT(count, 200);
        for (const auto& [key, file] : templateKeys)
            EXPECT_NE(texts[key], "") << key << " of " << file << " in " << culture.name;
        EXPECT_TRUE(texts["AccessibilityIsEnabled"].starts_with(' '));
        // XML reads a raw line break inside an attribute as a space, so the blank line survives
        // only if the table writes it as a character reference.
        EXPECT_THAT(texts["Service.Terms"], HasSubstr("\n\n"));
    }
}

TEST(Translations, AMissingCultureOrARepeatedKeyIsRefused) {
    // The first lacks nn-NO and the second repeats the A of the other file. In the third the
    // comma, without quotes, ends the text at "one" and makes "two" an entry of its own, which is
    // no culture.
    for (const char* second :
         {"B: {en-US: b, nb-NO: b}", "A: {en-US: b, nb-NO: b, nn-NO: b}", "B: {en-US: one, two, nb-NO: b, nn-NO: b}"}) {
        const TemporaryFolder folder;
        WriteFileAtomically(folder / "first.yaml", "A: {en-US: a, nb-NO: a, nn-NO: a}");
        WriteFileAtomically(folder / "second.yaml", second);
        EXPECT_THROW(Translations{folder.GetPath()}, std::runtime_error) << second;
    }
}

} // namespace VRK::Serving
