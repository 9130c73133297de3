/*
 * Drives asset downloads through signals against the local server and checks what they leave
 * behind: files on disk, tile states, opened modules, messages and requests. The fixture signs in,
 * takes the place of the screens as the source of tiles, and defines module scenes that only note
 * their names. A request consists of an action kept in the content model and a signal that asks
 * for the details of some assets; the action is expected to fire later, once, if it is still
 * wanted. Faults on a route hold a download in a chosen state until they are cleared, so they have
 * to be set before the request goes out.
 */
#include <thread>

#include "content/content_test.h"
#include "content/downloads/download_asset_command.h"
#include "core/signals/activity_signals.h"
#include "core/signals/application_signals.h"
#include "core/signals/asset_signals.h"
#include "core/signals/download_signals.h"
#include "core/signals/module_signals.h"
#include "core/signals/sign_in_signals.h"

namespace VRK {
namespace {

using namespace testing;
using Commands::DownloadRequestState;
using Models::TileKind;

// Keeps the last values that the download code gave it, so that a test can read them at any
// moment. The second argument of SetDownloadStatus is not kept.
struct Tile : Owner, Models::IDownloadTile {
    void ShowProgressSlider(bool isShown) override { hasSlider = isShown; }
    void UpdateProgressSlider(float value) override { percent = value; }
    void SetDownloadStatus(bool status, bool) override { isOn = status; }

    // These starting values are also what ExpectFailureIsOver asks for, so a failed download has
    // to bring its tile back to them.
    bool hasSlider = false;
    float percent = 0;
    bool isOn = false;
};

// Registers itself as the shown tiles, so each tile that the application looks up is one that the
// test can inspect.
class Download : public Testing::ContentTest, public Models::IShownTiles {
protected:
    // Must be in the catalogue after signing in, as StartMultipleQuiz uses the result of the
    // lookup without a check.
    static constexpr int MultipleQuiz = 9001;

    // SignIn comes first because it starts the application, which Downloads() needs. Each build of
    // a scene adds its name to _modules, so that list shows the order of the builds and also any
    // repetition.
    Download() {
        SignIn();
        Downloads().Tiles = this;
        for (const char* name : {"Module_3DModel", "Module_Quiz"}) {
            _world.DefineScene(name, [this](Scene& scene) { _modules.push_back(scene.Name()); });
        }
    }

    // Looking up a tile creates it when it is new, so the map has to be mutable here. References
    // into a std::map stay valid as it grows, which lets a test hold a tile before the application
    // has asked for it.
    Ref<Models::IDownloadTile> FindTile(TileKind kind, int id) const override { return _tiles[{kind, id}]; }

    // The action is stored before the signal is fired, so that it is in place however soon the
    // details arrive. A second request replaces the action of the first. No frames are run here;
    // the caller decides how far things go.
    void Request(AnySignal action, const std::vector<int>& assetIds) {
        Content().AssetDetailsSignalSource = std::move(action);
        Fire(StartAssetDetailsCommandSignal::ForAssets(assetIds));
    }

    void Tap(int assetId) { Request(AssetItemClickCommandSignal{.Id = assetId}, {assetId}); }

    void Open(int assetId) {
        Tap(assetId);
        Settle();
    }

    /// Leaves the asset's download standing, with its request at the server.
    void OpenAndStall(int assetId) {
        // The fault has to be there before the tap, or the file could arrive at once. Waiting for
        // the request to reach the server makes sure that the later steps of a test meet a running
        // download and not a planned one.
        _server.SetFault(FileOf(assetId), Fault::Stall());
        Tap(assetId);
        RunUntil([&] { return !_server.Requests(FileOf(assetId)).empty(); });
    }

    void StartMultipleQuiz() {
        // A quiz over several assets has no asset of its own, so a made-up one is selected that
        // carries the activity and the flag. It has to be selected before the request, whose three
        // ids are the files that the quiz needs.
        Content().SetSelectedAsset(std::make_shared<Models::ClientAssetModel>(Models::ClientAssetModel{
            .Quiz = {Content().GetMultipleQuizById(MultipleQuiz)->ActivityItem}, .IsMultipleQuizSelected = true}));
        Request(StartMultipleQuizCommandSignal{.Id = MultipleQuiz}, {Dna, Cell, Eye});
    }

    // The dash closes the id: a route for asset 10 ends in "10-" and so does not also match the
    // file of asset 101.
    static std::string FileOf(int assetId) { return fmt::format("{}{}-", ServerPaths::AssetFiles, assetId); }
    // The version is part of the lookup, so the asset must still be in the content model when this
    // is called.
    Path PathOf(int assetId) const {
        return Cache().GetPathToAsset(assetId, Content().GetAssetById(assetId)->Asset->Version);
    }

    /// The files that downloads are writing.
    std::vector<Path> Incoming() const {
        std::vector<Path> files;
        // With an error code the iterator does not throw. If the folder is missing, or a plain
        // file is in its place, the loop has no steps and the list is empty.
        std::error_code none;
        for (const auto& entry : std::filesystem::directory_iterator(_folder / "data/CacheData/Incoming", none)) {
            files.push_back(entry.path());
        }
        return files;
    }

    // Checks all that a failure has to undo, for the tile of one asset and for the download queues
    // as a whole. It takes the messages and logged exceptions with it, so a loop can call it once
    // for each round. It also requires that no module has been opened so far in the test.
    void ExpectFailureIsOver(int assetId, const std::string& message) {
        const Tile& tile = _tiles[{TileKind::Asset, assetId}];
        EXPECT_FALSE(_isOverlayShown);
        EXPECT_FALSE(tile.hasSlider || tile.isOn || tile.percent > 0);
        EXPECT_FALSE(exists(PathOf(assetId)));
        EXPECT_THAT(Incoming(), IsEmpty());
        EXPECT_THAT(Downloads().AssetsToDownload(), IsEmpty());
        EXPECT_THAT(Downloads().MultipleAssetIdQueueToDownload, IsEmpty());
        // Exactly one message is accepted, so a failure that is reported twice fails here too.
        EXPECT_THAT(TakeMessages(), ElementsAre(message));
        EXPECT_THAT(_modules, IsEmpty());
        _log.TakeExceptions();
    }

    mutable std::map<std::pair<TileKind, int>, Tile> _tiles;
    std::vector<std::string> _modules;
};

TEST_F(Download, ATapFetchesTheFileOnceAndOpensItsModule) {
    const Tile& tile = _tiles[{TileKind::Asset, Eye}];
    // Slows the reply down so that the test can see the download halfway, with progress above zero
    // and the file still incoming.
    _server.SetFault(FileOf(Eye), Fault::Throttle(100'000));
    Tap(Eye);
    RunUntil([&] { return tile.percent > 0; });
    EXPECT_TRUE(tile.hasSlider && tile.isOn && _isOverlayShown);
    EXPECT_THAT(Incoming(), SizeIs(1)) << "the file goes to the disk as it comes";
    _server.ClearFaults();
    Settle();

    EXPECT_EQ(ReadFile(PathOf(Eye)), ReadFile(InstallFolder() / "samples/human-eye/model.glb"));
    // The tile stays on when the download is over; only its slider goes away.
    EXPECT_TRUE(tile.isOn && !tile.hasSlider);
    EXPECT_EQ(Content().GetRecentAssets(1).at(0)->Asset->Id, Eye);

    // The module is still loaded, so this opening adds no name. Once it is unloaded, the next one
    // builds it again from the stored file, and the server has still seen a single request.
    Open(Eye);
    EXPECT_THAT(_modules, ElementsAre("Module_3DModel")) << "not a second time over the first";
    _world.FindScene("Module_3DModel")->Unload();
    Settle();
    Open(Eye);
    EXPECT_THAT(_modules, ElementsAre("Module_3DModel", "Module_3DModel"));
    EXPECT_THAT(_server.Requests(FileOf(Eye)), SizeIs(1));
}

TEST_F(Download, AFailureEndsItAndTheNextTapBeginsAgain) {
    // An error status, a broken connection and an empty reply all count as failures. Each fault
    // works once, so the next round meets its own fault and the last tap meets none.
    for (const Fault& fault : {Fault::Fail(), Fault::Drop(), Fault::Answer("")}) {
        _server.SetFault(FileOf(Eye), fault.Once());
        Open(Eye);
        ExpectFailureIsOver(Eye, "Failure.Download");
    }
    Open(Eye);
    EXPECT_THAT(_modules, ElementsAre("Module_3DModel"));
}

TEST_F(Download, AFileThatCannotBeWrittenIsNotAnnounced) {
    std::filesystem::remove_all(_folder / "data/CacheData/Incoming");
    // A plain file now has the folder's name, so no file can be created below it. The single
    // request shows that the download was tried and that it was not repeated after the failure.
    WriteFileAtomically(_folder / "data/CacheData/Incoming", "in the way");
    Open(Eye);
    ExpectFailureIsOver(Eye, "Failure.Download");
    EXPECT_THAT(_server.Requests(FileOf(Eye)), SizeIs(1));
}

TEST_F(Download, TheAssetFolderNeverHoldsPartOfAFile) {
    // This is 32 MiB, or 33,554,432 bytes, large enough that a write straight into the asset
    // folder would give the watcher time to see a smaller size.
    const std::size_t size = 32 << 20;
    _server.SetFault(FileOf(Eye), Fault::Answer(Bytes(size, 'x')));
    std::set<std::uintmax_t> sizesSeen;
    {
        // The folder is looked up on the test's thread and copied into the watcher. Leaving the
        // block asks the thread to stop and joins it, so sizesSeen is read only after the last
        // insertion and needs no lock.
        const std::jthread watcher([&, folder = Cache().GetPathToAssetsFolder()](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                for (const auto& file : std::filesystem::directory_iterator(folder)) sizesSeen.insert(file.file_size());
            }
        });
        Open(Eye);
    }
    // Each also accepts an empty set, so the next line checks separately that the whole file has
    // arrived.
    EXPECT_THAT(sizesSeen, Each(size));
    EXPECT_EQ(file_size(PathOf(Eye)), size);
}

TEST_F(Download, ItGoesOnBehindAClosedOverlayWithoutOpeningAnything) {
    OpenAndStall(Eye);
    // Closes the overlay in the model while the file is still held back. The download has to
    // finish and keep its file, but the module must not open over whatever the user is doing by
    // then.
    Downloads().IsPopupProgressVisible = false;
    _server.ClearFaults();
    Settle();
    EXPECT_TRUE(exists(PathOf(Eye)));
    EXPECT_THAT(_modules, IsEmpty());
}

TEST_F(Download, CancellingOrSigningOutLeavesNoFile) {
    // Taken before the loop, because signing out empties the content model and PathOf could no
    // longer find the asset.
    const Path file = PathOf(Eye);
    // Signing out comes last, since the tap in a round needs a signed-in user.
    for (const AnySignal& end :
         {AnySignal(CancelDownloadProgressCommandSignal{.Id = Eye}), AnySignal(SignOutClickCommandSignal{})}) {
        // Without this, the second round's OpenAndStall would find the first round's request and
        // go on before its own had been sent.
        _server.ClearRequests();
        OpenAndStall(Eye);
        Fire(end);
        // The server is let go only after the end, so a reply that was still accepted would show
        // up as a file.
        _server.ClearFaults();
        Settle();
        EXPECT_FALSE(exists(file) || Downloads().IsDownloading(Eye));
        EXPECT_THAT(Incoming(), IsEmpty());
    }
    EXPECT_THAT(_modules, IsEmpty());
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

TEST_F(Download, AFileThatIsCancelledWhileBeingWrittenDoesNotStay) {
    OpenAndStall(Eye);
    // Hands the bytes over as if the download had finished, and cancels without running a frame in
    // between, so that the cancellation meets a save that has only just begun.
    Fire(SaveAssetInCacheCommandSignal{.Id = Eye, .DataResponse = std::make_shared<const Bytes>("model")});
    Do(CancelDownloadProgressCommandSignal{.Id = Eye});
    EXPECT_FALSE(exists(PathOf(Eye)));
}

TEST_F(Download, TheViewerIsToldHowItEnds) {
    auto command = Commands::DownloadAssetCommand(Content(), Downloads(), Cache(), _application->Signals());
    const auto ask = [&] {
        std::vector<DownloadRequestState> ends;
        const auto report = [&](bool isReady, int, DownloadRequestState state, float) {
            // Holds for each report, those on progress included: the caller may be told that the
            // asset is ready only when its file is in place.
            EXPECT_EQ(isReady, exists(PathOf(Cell)));
            // Progress reports can come in any number, so only the others are collected. Each
            // attempt must then give exactly one end.
            if (state != DownloadRequestState::Processing) ends.push_back(state);
        };
        command.Execute({.ID = Cell, .AssetDownloaded = {this, report}});
        Settle();
        return ends;
    };
    // The same end is expected whether the file or the details before it are lost.
    for (const std::string& route : {FileOf(Cell), ServerPaths::AssetDetails}) {
        _server.SetFault(route, Fault::Drop().Once());
        EXPECT_THAT(ask(), ElementsAre(DownloadRequestState::Error));
        ExpectFailureIsOver(Cell, "Failure.Download");
    }
    EXPECT_THAT(ask(), ElementsAre(DownloadRequestState::Finished));
    // The previous attempt stored the file, so asking again must succeed without the server.
    _server.SetOnline(false);
    EXPECT_THAT(ask(), ElementsAre(DownloadRequestState::Finished));
}

TEST_F(Download, AnActivityAlsoWaitsForAFileThatWasAlreadyOnItsWay) {
    const Tile& tile = _tiles[{TileKind::MultipleQuiz, MultipleQuiz}];
    OpenAndStall(Eye);
    StartMultipleQuiz();
    // Cell and Dna are finished and one download is left, which is the Eye that was tapped before
    // the quiz began.
    RunUntil([&] { return exists(PathOf(Cell)) && exists(PathOf(Dna)) && Downloads().AssetsToDownload().size() == 1; });
    // Gives a quiz that starts too early a few frames in which to show itself.
    RunFrames(3);
    EXPECT_THAT(_modules, IsEmpty());
    EXPECT_TRUE(tile.hasSlider);

    _server.ClearFaults();
    Settle();
    EXPECT_THAT(_modules, ElementsAre("Module_Quiz"));
    EXPECT_FALSE(tile.hasSlider);
    // Three requests for three files: the quiz joined the running download of Eye and did not ask
    // for it again.
    EXPECT_THAT(_server.Requests(ServerPaths::AssetFiles), SizeIs(3));
}

TEST_F(Download, AnActivityWhoseFilesFailSaysSoOnce) {
    // The fault covers the files of all three assets, and still only one message may appear.
    _server.SetFault(ServerPaths::AssetFiles, Fault::Fail());
    StartMultipleQuiz();
    Settle();
    ExpectFailureIsOver(Eye, "Failure.Download");
    EXPECT_FALSE((_tiles[{TileKind::MultipleQuiz, MultipleQuiz}].hasSlider));
}

TEST_F(Download, CancellingAnActivityRemovesEveryFileOfIt) {
    _server.SetFault(FileOf(Cell), Fault::Stall());
    StartMultipleQuiz();
    // Two files are already stored when the quiz is cancelled, and only Cell is still on its way.
    RunUntil([&] { return exists(PathOf(Eye)) && exists(PathOf(Dna)) && Downloads().AssetsToDownload().size() == 1; });
    EXPECT_TRUE((_tiles[{TileKind::MultipleQuiz, MultipleQuiz}].hasSlider));

    Do(CancelMultipleDownloadProgressCommandSignal{});
    // The finished files of Eye and Dna have to go as well, not just the one that was stopped.
    EXPECT_TRUE(is_empty(Cache().GetPathToAssetsFolder()));
    EXPECT_THAT(Downloads().AssetsToDownload(), IsEmpty());
    EXPECT_FALSE((_tiles[{TileKind::MultipleQuiz, MultipleQuiz}].hasSlider));
    EXPECT_THAT(_modules, IsEmpty());
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

TEST_F(Download, AReloadedModuleIsBuiltOnceMore) {
    Open(Eye);
    Do(ReloadSceneCommandSignal{.SceneName = "Module_3DModel"});
    EXPECT_THAT(_modules, ElementsAre("Module_3DModel", "Module_3DModel"));

    // A reload holds for one time only. When the module is unloaded afterwards, it must stay away.
    _world.FindScene("Module_3DModel")->Unload();
    RunFrames(3);
    Settle();
    EXPECT_FALSE(_world.FindScene("Module_3DModel"));
}

TEST_F(Download, FailedDetailsOfAnActivityBlockNothing) {
    // The details can fail with an error status, with an empty list, or with a record that has
    // nothing but an id.
    for (const Fault& fault : {Fault::Fail(), Fault::Answer("[]"), Fault::Answer(R"([{"Id": 102}])")}) {
        // Only the details of Cell are hit, so one bad reply out of three has to end the whole
        // activity.
        _server.SetFault(fmt::format("assetId={}", Cell), fault.Once());
        StartMultipleQuiz();
        Settle();
        ExpectFailureIsOver(Cell, "Failure.AssetDetails");
        // An action left behind here could still be carried out by a later request, so it has to
        // be cleared.
        EXPECT_FALSE(Content().AssetDetailsSignalSource);
    }
    Open(Eye);
    EXPECT_THAT(_modules, ElementsAre("Module_3DModel"));
}

TEST_F(Download, OnlyTheLatestOfTwoTapsOpens) {
    const auto& taps = Record<AssetItemClickCommandSignal>();
    Tap(Cell);
    Open(Eye);
    // Both taps are made before any frame runs. The second replaces the stored action, so Cell's
    // click is never fired.
    EXPECT_THAT(taps, ElementsAre(Field(&AssetItemClickCommandSignal::Id, Eye)));
}

TEST_F(Download, AnAbandonedQuizDoesNotTurnATapIntoAQuiz) {
    Content().SetSelectedAsset(Content().GetAssetById(Eye));
    Content().SelectedAsset()->IsQuizSelected = true;
    _server.SetFault(FileOf(Eye), Fault::Drop().Once());
    Request(StartQuizCommandSignal{.Id = Eye, .SelectedQuizItemId = 1011}, {Eye});
    Settle();
    // Makes sure that the flag really outlives the failed quiz; otherwise the tap below would
    // prove nothing.
    ASSERT_TRUE(Content().SelectedAsset()->IsQuizSelected);

    Open(Eye);
    EXPECT_THAT(_modules, ElementsAre("Module_3DModel"));
}

TEST_F(Download, AModuleThatIsMissingOrBrokenSaysSo) {
    _world.DefineScene("Module_Broken", [](Scene&) { throw Error("Broken"); });
    for (const char* name : {"Unknown", "Broken"}) {
        Do(RunModuleCommandSignal{.ModuleName = name});
        ExpectFailureIsOver(Eye, "Failure.Module");
    }
}

TEST_F(Download, EachTypeOfAssetHasItsModule) {
    // Nine assets lead to six starts with a file and one without. The name is compared with its
    // case: "Solar System" gives a scene with a file, while "solar system" is run by its name
    // alone. "ECG Module" and "hologram" appear in neither list.
    const auto& withFile = Record<StartModuleAssetContentCommandSignal>();
    const auto& withoutFile = Record<RunModuleCommandSignal>();
    const auto asset = Content().GetAssetById(Eye);
    const std::pair<const char*, const char*> assets[] = {
        {"3D Model", ""},           {"360 degrees", ""},      {"multilayered", ""},
        {"2d video", ""},           {"3d video", ""},         {"module", "Solar System"},
        {"module", "solar system"}, {"module", "ECG Module"}, {"hologram", ""},
    };
    for (const auto& [type, name] : assets) {
        // Changes the asset in the model itself, so the click that follows sees the new type and
        // name.
        asset->Asset->Type = type;
        asset->Asset->Name = name;
        Fire(AssetItemClickCommandSignal{.Id = Eye});
    }

    std::vector<std::string> scenes;
    for (const auto& start : withFile) scenes.push_back(start.ModuleName);
    EXPECT_THAT(scenes, ElementsAre("Module_3DModel", "Module_3DModel", "Module_Plexa", "Module_2DVideo",
                                    "Module_3DVideo", "Module_Solar System"));
    EXPECT_THAT(withoutFile, ElementsAre(Field(&RunModuleCommandSignal::ModuleName, "solar system")));
}

} // namespace
} // namespace VRK
