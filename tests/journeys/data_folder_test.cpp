#include "journeys/grid_journey.h"
#include "platform/ui/controls/toggle.h"
#include "support/sample_assets.h"

namespace VRK::Testing {
namespace {

namespace fs = std::filesystem;

class DataFolder : public GridJourneyBase, public testing::WithParamInterface<Interface> {
protected:
    DataFolder() : GridJourneyBase(GetParam()) {}

    /// A folder, holding a pupil's file, where the application keeps a file of its own.
    void PutFolderAt(const Path& file) { WriteFileAtomically(file / "homework.txt", "a pupil's work"); }
};
VRK_JOURNEYS(DataFolder, Pc, Phone);

TEST_P(DataFolder, SetsAsideAFolderInThePlaceOfItsOwnFilesAndTheCacheClearsOnlyItsOwn) {
    const Path data = _options.dataFolder;
    const Path cellFile =
        CachedAssetsFolder() / fmt::format("{}_{}", SampleAssets::Cell, _server.AssetVersion(SampleAssets::Cell));
    for (const Path& file : {data / "device-id", data / "preferences.json", cellFile}) PutFolderAt(file);

    Start();
    SignIn();
    ShowFavourites();
    User().Click(PartOf("Animal cell", "Actions/Toggle_Download"));
    User().WaitUntil([&] { return fs::is_regular_file(cellFile); }, "the animal cell's file");
    SignOut();
    Stop();

    // What the user's own folders held is kept beside the files that took their place.
    for (const char* name : {"device-id", "preferences.json"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(fs::is_regular_file(data / name));
        EXPECT_EQ(ReadFile(data / (std::string(name) + ".damaged") / "homework.txt"), "a pupil's work");
    }
    // The cache owns every name in its folder.
    EXPECT_TRUE(ReadFile(cellFile) == ReadFile(InstallFolder() / "samples/animal-cell/model.glb"));
}

} // namespace
} // namespace VRK::Testing
