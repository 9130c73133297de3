/*
 * Checks the asset cache on real files in a folder of the test's own. Each test plants files by
 * name, runs a lookup, a rename or a sweep, and compares the names that are left.
 */
#include "content/cache/cache_commands.h"
#include "content/cache/disk_cache.h"
#include "support/runtime_test.h"

namespace VRK {
namespace {

using testing::UnorderedElementsAre;

class CacheTest : public Testing::RuntimeTest {
protected:
    // Writes the name as given, so a test can set up any state of the folder. The content is not
    // empty by default, because a sweep deletes empty files.
    void Put(const std::string& name, std::string_view content = "model") {
        WriteFileAtomically(_cache.GetPathToAssetsFolder() / name, content);
    }

    // A directory is listed in no fixed order, so the tests compare these names unordered.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Path& file : std::filesystem::directory_iterator(_cache.GetPathToAssetsFolder())) {
            names.push_back(file.filename());
        }
        return names;
    }

    template <class Command>
    void Sweep() {
        Command(_cache).Execute();
        Settle();
    }

    UserFolders _folders;
    Services::CacheService _cache{_folders};
};

TEST_F(CacheTest, AskingForAVersionDeletesTheOthers) {
    for (const char* name : {"57_1.zvk", "57_2", "5_2", "570_2"}) Put(name);
    // No version 3 exists, so the answer is false, yet both older files of asset 57 go, with and
    // without an extension. Assets 5 and 570 stay, although their names begin alike.
    EXPECT_FALSE(_cache.IsAssetExistsAndDeleteOldVersion(57, 3));
    EXPECT_THAT(Names(), UnorderedElementsAre("5_2", "570_2"));
}

TEST_F(CacheTest, AVideoThatWasLeftPlayingCanBePlayedAgain) {
    Put("57_3", "video");
    const Path asset = _cache.GetPathToAsset(57, 3);
    // Decrypting without encrypting afterwards leaves the file as a run that ended in mid-play
    // would. The asset must still be found, both before and after the sweep renames it.
    _cache.DecryptVideoAsset(asset);
    EXPECT_TRUE(_cache.IsAssetExistsAndDeleteOldVersion(57, 3));
    Sweep<Commands::ChangeVideoAssetsExtensionsCommand>();
    EXPECT_THAT(Names(), UnorderedElementsAre("57_3.zvk"));

    EXPECT_TRUE(_cache.IsAssetExistsAndDeleteOldVersion(57, 3));
    EXPECT_EQ(ReadFile(_cache.DecryptVideoAsset(asset)), "video");
    _cache.EncryptVideoAsset(asset);
    EXPECT_THAT(Names(), UnorderedElementsAre("57_3"));
}

TEST_F(CacheTest, TheSweepsRemoveOnlyEmptyFilesAndSecondCopies) {
    // The first sweep takes the empty 1_1. The second takes 3_1.mp4, since 3_1.zvk holds the same
    // asset.
    Put("1_1", "");
    for (const char* name : {"2_1", "3_1.mp4", "3_1.zvk"}) Put(name);
    Sweep<Commands::DeleteNotFullyDownloadedAssetsFromCacheCommand>();
    Sweep<Commands::ChangeVideoAssetsExtensionsCommand>();
    EXPECT_THAT(Names(), UnorderedElementsAre("2_1", "3_1.zvk"));
}

TEST_F(CacheTest, NoNameFromTheServerLeadsOutOfIt) {
    const Path root = _folders.Data() / "CacheData";
    EXPECT_EQ(_cache.GetPathToFile(FileName("Øye 1.png")), root / "Files/Øye 1.png");
    for (const char* name : {"..", "../../preferences.json", "/etc/passwd", ""}) {
        // Normalising resolves each "..", so a name that climbed out would show another parent. An
        // absolute name matters as well, since joining one to a path replaces the path.
        EXPECT_EQ(_cache.GetPathToFile(FileName(name)).lexically_normal().parent_path(), root / "Files") << name;
        const Path upload = _cache.GetPathToUserContentFile(name, FileName(name)).lexically_normal();
        // Uploads lie one folder deeper, hence the parent's parent.
        EXPECT_EQ(upload.parent_path().parent_path(), root / "UserContent") << name;
    }
}

} // namespace
} // namespace VRK
