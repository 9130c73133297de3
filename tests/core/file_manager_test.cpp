/*
 * Saves and copies files to the user's own folders and checks the returned place and the contents.
 * The gallery comes first, with plain folders behind it for when it cannot be written to. An empty
 * result means that nothing was saved.
 */
#include "core/services/file_manager.h"

#include "platform/device/user_folders.h"
#include "support/runtime_test.h"

namespace VRK::Services {
namespace {

class FileManagerTest : public testing::Test {
protected:
    /// A file in a folder's place keeps out any user, as permissions would not.
    static void Block(const Path& folder) {
        // Whatever is there has to go first, because a file cannot take the name of an existing
        // folder.
        std::filesystem::remove_all(folder);
        WriteFileAtomically(folder, "");
    }

    // The order matters: the gallery is built from the folders, and the file manager from both.
    UserFolders _folders;
    FolderGallery _gallery{_folders};
    FileManager _files{_gallery, _folders};
};

TEST_F(FileManagerTest, ATypedNameStaysInsideTheAlbumAndReplacesNothing) {
    // The cases run in this order, so the second "Øye" meets the first and gets a number. In
    // "../../x" the two leading dots and both slashes become underscores, which gives "___.._x",
    // and an empty name becomes "_".
    const std::vector<std::pair<std::string, std::string>> cases{{"Øye", "Øye.png"},
                                                                 {"Øye", "Øye (2).png"},
                                                                 {"../../x", "___.._x.png"},
                                                                 {"/tmp/x", "_tmp_x.png"},
                                                                 {"", "_.png"}};
    for (const auto& [typed, saved] : cases) {
        // Each file gets its own final name as contents, so the loop below would notice if one had
        // replaced another.
        EXPECT_EQ(_files.SaveFileToMyContentFolder(saved, typed, ".png"), "Image Gallery > Varnek/" + saved);
    }
    for (const auto& [typed, saved] : cases) EXPECT_EQ(ReadFile(_folders.Pictures() / "Varnek" / saved), saved);
}

TEST_F(FileManagerTest, ARecordingIsCopiedUnlessItIsMissingOrEmpty) {
    const Path recording = _folders.Data() / "recording";
    EXPECT_FALSE(_files.CopyFileToMyContentFolder(recording, "Film", ".mp4"));
    WriteFileAtomically(recording, "");
    EXPECT_FALSE(_files.CopyFileToMyContentFolder(recording, "Film", ".mp4"));

    WriteFileAtomically(recording, "frames");
    EXPECT_EQ(_files.CopyFileToMyContentFolder(recording, "Film", ".mp4"), "Video Gallery > Varnek/Film.mp4");
    EXPECT_EQ(ReadFile(_folders.Videos() / "Varnek/Film.mp4"), "frames");
}

TEST_F(FileManagerTest, EachFolderThatFailsLeadsToTheNextAndTheLastToNoResult) {
    const auto save = [&] { return _files.SaveFileToMyContentFolder("frames", "Film", ".mp4"); };
    Block(_folders.Videos());
    for (const Path& base : {_folders.Pictures(), _folders.Documents(), _folders.Data()}) {
        EXPECT_EQ(save(), (base / "Varnek/Film.mp4").string());
        // Blocks the folder that has just worked, so the next save has to move on to the next
        // base. The result is a plain path here, since the gallery is no longer used.
        Block(base / "Varnek");
    }
    EXPECT_FALSE(save());
}

} // namespace
} // namespace VRK::Services
