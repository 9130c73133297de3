/*
 * Drives the content routes as a signed-in client would and checks the answers against a small
 * library on disk. Where the fixture's own records are not enough, a test writes more of them,
 * restarts the server, signs in and follows the addresses it is given, from an asset's details to
 * the bytes of a file. Several tests open the served GLB or the catalogue and compare them with
 * the labels, layers, quizzes and puzzles of the YAML records.
 */
#include "content/server/records/resources.h"
#include "content/server/records/services.h"
#include "platform/base/base64.h"
#include "platform/render/picture.h"
#include "server/library/checks.h"
#include "server/library/model_outline.h"
#include "server/server_test.h"
#include "support/exported_model.h"
#include "support/log_watch.h"

namespace VRK::Testing {

using ContentRoutes = ServerTest;
using testing::ElementsAre;

TEST_F(ContentRoutes, TheCatalogueListsAnAssetInEachOfItsPlaces) {
    SignIn("nora");
    const Server::ContentRoot root = Catalogue();
    const Server::Subject& science8 = *root.Grades->at(0)->Subjects.at(0);
    const Server::Subject& science9 = *root.Grades->at(1)->Subjects.at(0);
    const Server::Topic& body = *science8.Topics.at(0);

    EXPECT_NE(science8.id, science9.id);
    EXPECT_EQ(body.RecursiveTypeCount.Of("3D Model"), 1);
    EXPECT_EQ(body.RecursiveTypeCount.Of("2d video"), 1);
    // The favourite mark goes by place: it is set in the subtopic and not set right under the
    // other grade's subject.
    EXPECT_TRUE(body.Subtopics.at(0)->Assets.at(0)->IsFavourite);
    EXPECT_FALSE(science9.Assets.at(0)->IsFavourite);
    EXPECT_EQ(Get(Url(body.ThumbnailUrl)).body, "a picture");
}

TEST_F(ContentRoutes, AQuizAndAHotSpotReferToWhatTheDetailsHold) {
    SignIn("nora");
    // Copied out of the temporary root, which is gone by the next line; a reference into it would
    // dangle.
    const auto groups = *Catalogue().Activities;
    const auto labels = FileOf(EyeId).assetLabel;

    // Ends the test here if a group is missing, before groups[2] would be read past the end.
    ASSERT_EQ(groups.size(), 3);
    EXPECT_TRUE(groups[2].ActivityItem) << "An empty group still has its list";
    // The quiz refers to its label by id, which must be the id that the asset's details give to
    // the same label, here the second one.
    EXPECT_EQ(groups[0].ActivityItem->at(0)->assetContent.at(0).quizLabels->at(0).labelId, labels.at(1).labelId);
    EXPECT_EQ(labels[0].labelHotSpot.at(0).AssetId, FilmId);
    EXPECT_EQ(labels[0].highlightColor, "#FFC857");
}

TEST_F(ContentRoutes, SearchIgnoresCaseAndFallsBackToEnglish) {
    SignIn("nora");
    const auto search = [&](std::string_view term) {
        return As<std::vector<int>>(
            Get(At(ServerPaths::Search).With("searchTerm", term).With("languageCode", "nb-NO")));
    };
    // The term has ø in lower case and Y in upper case, so ignoring case has to reach beyond
    // ASCII.
    EXPECT_THAT(search("øY"), ElementsAre(EyeId));
    EXPECT_THAT(search("fil"), ElementsAre(FilmId));
    // The eye has a name in the language asked for, so its English one is not searched. English
    // steps in only where that language is lacking.
    EXPECT_THAT(search("eye"), ElementsAre());
}

TEST_F(ContentRoutes, FilesComeInRangesAndOnlyByTheirOwnAddresses) {
    SignIn("nora");
    const auto range = [&](const std::string& bytes) {
        const auto request = Prepare(HttpMethod::Get, Url(FileOf(EyeId).FileUrl));
        request->headers.push_back({"Range", "bytes=" + bytes});
        return Send(request);
    };
    // The file is the ten bytes 0123456789: 2-4 is a part of it, 7- runs to its end and 50- begins
    // past it, which HTTP answers with 416.
    EXPECT_EQ(range("2-4").status, 206);
    EXPECT_EQ(range("7-").body, "789");
    EXPECT_EQ(range("50-").status, 416);
    // %2F is an encoded slash, so this would name a file one folder up if it were decoded into a
    // path.
    EXPECT_EQ(Get(At(ServerPaths::AssetFiles + "..%2Faccounts.yaml")).status, 404);
}

TEST_F(ContentRoutes, HostedVideosTargetsAndTheWarningLeadToFilesThatTakeNoToken) {
    SignIn("nora");
    const Url hosted(Catalogue().Grades->at(0)->Subjects.at(0)->Topics.at(0)->Assets.at(0)->VimeoUrl);
    const auto warning = As<Server::WarningARResponse>(Get(At(ServerPaths::Warning).With("languageCode", "nn-NO")));
    // The catalogue and the warning are asked for while signed in; everything below is fetched
    // with the token emptied.
    token.clear();

    EXPECT_EQ(hosted.Host(), server->Settings()["Video"]["Host"].AsText());
    // This takes two steps: the hosted address answers with a description of the video, and the
    // StreamUrl in it leads to the film.
    EXPECT_EQ(Get(Url(As<Server::HostedVideo>(Get(hosted)).StreamUrl)).body, "a film");
    const auto target = As<std::vector<Server::RecognitionTarget>>(Get(At(ServerPaths::RecognitionTargets))).at(0);
    EXPECT_EQ(target.Name, "1-eye");
    EXPECT_EQ(Get(Url(target.ImageUrl)).body, "a picture");
    EXPECT_FALSE(Picture::Decode(Get(Url(warning.ImageUrl)).body).IsEmpty());
}

TEST_F(ContentRoutes, AMissingThumbnailIsRenderedAnewWhenItsModelChanges) {
    // The record names no thumbnail, so the server has to render one from the model.
    WriteLibraryFile("dna/asset.yaml", "{id: 3, name: {en-US: DNA}, type: 3d model, file: model.glb, place: [G, S]}");
    const auto serve = [&](const Bytes& model) {
        WriteLibraryFile("dna/model.glb", model);
        // The restart comes after the model is written and before the sign-in, so that FileOf asks
        // the new server about the new model.
        Restart();
        SignIn("nora");
        return Url(FileOf(3).ThumbnailUrl);
    };
    const Url first = serve(ReadFile(InstallFolder() / "samples/dna/model.glb"));
    EXPECT_EQ(Picture::Measure(Get(first).body), Vector2Int(640, 480));

    // The details still name a thumbnail for a model that cannot be read; the failure shows only
    // when the picture is fetched.
    const Url second = serve("damaged");
    EXPECT_NE(first.LastSegment(), second.LastSegment()) << "The client caches pictures by this";
    EXPECT_EQ(Get(second).status, 500);
}

TEST_F(ContentRoutes, AnExportedModelIsServedWholeInTheViewersFrameWithItsLabelsBesideIt) {
    // Watches from before the restart, so that it covers whatever the server logs from loading the
    // library onwards.
    const LogWatch log;
    WriteLibraryFile("kidney/model.glb", ExportedModel());
    WriteLibraryFile("kidney/asset.yaml",
                     "{id: 3, name: {en-US: Kidney}, type: 3d model, file: model.glb,"
                     " place: [G, S], labels: [{name: {en-US: Capsule}}, {name: {en-US: Hilum}}]}");
    Restart();
    SignIn("nora");
    const Server::AssetFile file = FileOf(3);
    const Bytes served = Get(Url(file.FileUrl)).body;

    // The size in the details has to be that of the prepared bytes, which are not those of the
    // file on disk.
    EXPECT_EQ(served.size(), file.FileSize);
    EXPECT_GT(file.Version, Serving::VersionOf(folder / "library/kidney/model.glb")) << "Copies of the file are stale";
    const Value document = ParseJson(Serving::GlbChunks::Of(served).json);
    // The exported model has two roots; the served scene lists only the one that gathers them.
    EXPECT_EQ(document["scenes"].Items().at(0)["nodes"].Items().size(), 1);
    const Serving::ModelOutline outline = Serving::ModelOutline::Of(document);
    ASSERT_TRUE(outline.parts.contains("Capsule") && outline.parts.contains("Hilum"));
    for (const Server::Assetlabel& label : file.assetLabel) {
        EXPECT_GT(std::abs(label.position.x), 1) << "Beside the model, which reaches 3 from the origin";
        EXPECT_LT(std::abs(label.position.x), 8);
        EXPECT_LT(std::abs(label.position.y), 3.5f);
    }
    EXPECT_THAT(log.Text(), testing::HasSubstr("gathered its 2 roots under one"));
}

TEST_F(ContentRoutes, AnExportedModelThatAsksForMoreDrawsThanTheViewerShowsIsNotPreparedAndSaysWhy) {
    const LogWatch log;
    // In metres and off the origin, it would be moved and scaled.
    const Bytes model = RepeatedPrimitiveModel();
    WriteLibraryFile("larynx/model.glb", model);
    WriteLibraryFile("larynx/asset.yaml",
                     "{id: 3, name: {en-US: Larynx}, type: 3d model, file: model.glb, place: [G, S]}");
    Restart();
    SignIn("nora");
    const Server::AssetFile file = FileOf(3);
    // Compared inside EXPECT_TRUE so that a failure does not print two whole models.
    EXPECT_TRUE(Get(Url(file.FileUrl)).body == model) << "The client refuses it with its own words";
    EXPECT_THAT(log.Text(),
                testing::HasSubstr("cannot be prepared for the viewer: The model is too large: it needs too "
                                   "many parts"));
    // The record names no thumbnail, and none can be rendered from this model either.
    EXPECT_EQ(Get(Url(file.ThumbnailUrl)).status, 500);
}

// Both layered records show the same kidney, so a prepared copy kept per model instead of per
// asset would give both the same layers. Asset 4 must hold Shell and not Core, and asset 5 the
// reverse.
TEST_F(ContentRoutes, TwoLayeredAssetsOfOneModelEachGetTheirOwnLayers) {
    WriteLibraryFile("kidney/model.glb", ExportedModel());
    WriteLibraryFile("kidney/asset.yaml",
                     "{id: 3, name: {en-US: Kidney}, type: 3d model, file: model.glb,"
                     " place: [G, S], labels: [{name: {en-US: Capsule}}, {name: {en-US: Hilum}}]}");
    WriteLibraryFile("outside/asset.yaml",
                     "{id: 4, name: {en-US: Outside}, type: multilayered, shows: kidney,"
                     " place: [G, S], layers: [{name: {en-US: Shell}, labels: [Capsule]}]}");
    WriteLibraryFile("inside/asset.yaml",
                     "{id: 5, name: {en-US: Inside}, type: multilayered, shows: kidney,"
                     " place: [G, S], layers: [{name: {en-US: Core}, labels: [Hilum]}]}");
    Restart();
    SignIn("nora");
    // Follows an id through the details to the served GLB and lists the node names of its JSON
    // chunk, where a layer shows up as a node of its own name.
    const auto nodesOf = [&](int id) {
        const Value document = ParseJson(Serving::GlbChunks::Of(Get(Url(FileOf(id).FileUrl)).body).json);
        std::vector<std::string> names;
        for (const Value& node : document["nodes"].Items()) names.push_back(node["name"].AsText());
        return names;
    };
    EXPECT_THAT(nodesOf(4), testing::AllOf(testing::Contains("Shell"), testing::Not(testing::Contains("Core"))));
    EXPECT_THAT(nodesOf(5), testing::AllOf(testing::Contains("Core"), testing::Not(testing::Contains("Shell"))));
}

// A label is asked for only if its part ends up right under the root, as Capsule and Hilum do.
// Some therefore keeps Hilum and loses Cortex, Inside and Deep lose their only label and drop out,
// and Two loses its first model but keeps the second. Whole names no labels, so it asks for those
// that are left, Capsule and Hilum.
TEST_F(ContentRoutes, AQuizOrPuzzleAsksOnlyForPartsThatTheModulesFindAndIsNotListedWithNoneLeft) {
    // Cortex lies inside Capsule, which the server brings up to the root with it.
    WriteLibraryFile("kidney/model.glb", ExportedModel(R"({"nodes": [{"name": "Capsule", "mesh": 0, "children": [2]},
                     {"name": "Hilum", "mesh": 1}, {"name": "Cortex", "mesh": 1}], "scenes": [{"nodes": [0, 1]}]})"));
    WriteLibraryFile(
        "kidney/asset.yaml",
        "{id: 3, name: {en-US: Kidney}, type: 3d model, file: model.glb, place: [G, S],"
        " labels: [{name: {en-US: Capsule}}, {name: {en-US: Hilum}}, {name: {en-US: Cortex}}],"
        " quizzes: [{name: {en-US: Some}, labels: [Hilum, Cortex]}, {name: {en-US: Inside}, labels: [Cortex]}],"
        " puzzles: [{name: {en-US: Whole}}]}");
    WriteLibraryFile("activities.yaml",
                     "puzzles: [{name: {en-US: Deep}, places: [[G, S]], models: [{asset: kidney, "
                     "labels: [Cortex]}]}, {name: {en-US: Two}, places: [[G, S]], models: "
                     "[{asset: kidney, labels: [Cortex]}, {asset: kidney, labels: [Hilum]}]}]");
    Restart();
    SignIn("nora");
    // A map keeps the items sorted by name, which is the order that the expectation lists them in.
    std::map<std::string, std::vector<std::string>> asked;
    // Held in a variable because the loops below walk references into it.
    const Server::ContentRoot catalogue = Catalogue();
    for (const Server::ActivityModel& group : *catalogue.Activities) {
        for (const auto& item : *group.ActivityItem) {
            for (const auto& model : item->assetContent) {
                for (const auto& label : *model.quizLabels) asked[item->itemName].push_back(label.labelName);
            }
        }
    }
    // The eye of the fixture cannot be read, and keeps what it asks: the client refuses its model as a whole.
    EXPECT_THAT(asked,
                ElementsAre(testing::Pair("Find the iris", ElementsAre("Iris")),
                            testing::Pair("Some", ElementsAre("Hilum")), testing::Pair("Two", ElementsAre("Hilum")),
                            testing::Pair("Whole", ElementsAre("Capsule", "Hilum"))));
}

TEST_F(ContentRoutes, SpeechNeedsItsKeyAndFollowsTheRate) {
    const std::string key = server->Settings()["Speech"]["Key"].AsText();
    const Url voices = At(ServerPaths::Voices).With("languageCode", "nb-NO");
    // With leaves `voices` as it was, so the wrong key is not carried into the next request.
    EXPECT_EQ(Get(voices.With("key", "guess")).status, 403);
    const Value list = ParseJson(Get(voices.With("key", key)).body);

    const auto speak = [&](double rate) {
        const auto request = Prepare(HttpMethod::Post, At(ServerPaths::Synthesize).With("key", key));
        // Assigned rather than appended: this replaces any headers that Prepare has set, so the
        // key in the address has to open the route.
        request->headers = {{"Content-Type", "application/json"}};
        // The text starts like a command-line option and has letters beyond ASCII, and it must
        // still be spoken. The doubled braces are fmt's way of writing single ones.
        request->body = fmt::format(R"({{"input": {{"text": "--version og blåbær"}}, "voice": {{"name": "{}"}},
                                         "audioConfig": {{"audioEncoding": "LINEAR16", "speakingRate": {}}}}})",
                                    list["voices"].Items().at(0)["name"].AsText(), rate);
        return FromBase64(ParseJson(Send(request).body)["audioContent"].AsText());
    };
    const Bytes slow = speak(0.6);
    EXPECT_TRUE(slow.starts_with("RIFF"));
    // Slower speech lasts longer, and uncompressed samples grow with it: at a rate of 0.6 to about
    // 1 / 0.6, or 1.7 times those at a rate of 1.
    EXPECT_GT(slow.size(), speak(1).size());
}

TEST_F(ContentRoutes, OnlyATeacherGetsTheTeachersDescription) {
    // The first pair fixes the type that the bare braces of the second one take.
    for (const auto& [user, text] : {std::pair{"nora", "It sees."}, {"teacher", "Ask what it does."}}) {
        SignIn(user);
        const auto description = Catalogue().Grades->at(1)->Subjects.at(0)->Assets.at(0)->LocalizedDescription.at(0);
        // Here the token travels in the address, and without its Bearer prefix.
        EXPECT_EQ(Get(Url(description.DescriptionUrl).With("token", ReplaceAll(token, "Bearer ", ""))).body, text);
    }
}

TEST_F(ContentRoutes, OnlyNarratedCulturesHaveSoundFiles) {
    SignIn("nora");
    const auto descriptions = Catalogue().Grades->at(1)->Subjects.at(0)->Assets.at(0)->LocalizedStudentDescription;
    // A culture without narration has an empty address instead of one that leads nowhere; the
    // narrated one gives an Ogg file, which begins with OggS.
    EXPECT_EQ(descriptions.at(0).AudioFileUrl, "");
    EXPECT_TRUE(Get(Url(descriptions.at(1).AudioFileUrl)).body.starts_with("OggS"));
}

} // namespace VRK::Testing
