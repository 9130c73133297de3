/*
 * Settles each path once, at construction: inside a temporary folder, inside a given root, or
 * where the desktop has it. The shared folder is set only in the last case.
 */
#include "platform/device/user_folders.h"

#include <glib.h>

namespace VRK {

namespace {

Path SpecialFolder(GUserDirectory kind, const Path& fallback = {}) {
    const char* folder = g_get_user_special_dir(kind);
    // GLib gives null for a folder that is not configured, and keeps ownership of the string,
    // which is copied here.
    return folder ? folder : fallback;
}

} // namespace

UserFolders::UserFolders() : _temporary(std::make_unique<TemporaryFolder>()) {
    PlaceInside(_temporary->GetPath());
}

UserFolders::UserFolders(const Path& root) {
    if (root.empty()) {
        PlaceOnDesktop();
    } else {
        PlaceInside(std::filesystem::absolute(root));
    }
    // True only when the folder was made just now, so the permissions of an existing one are left
    // alone.
    if (std::filesystem::create_directories(_data)) {
        std::filesystem::permissions(_data, std::filesystem::perms::owner_all);
    }
}

void UserFolders::PlaceInside(const Path& root) {
    _data = root;
    _pictures = root / "Pictures";
    _videos = root / "Videos";
    _documents = root / "Documents";
}

void UserFolders::PlaceOnDesktop() {
    const Path home = g_get_home_dir();
    _data = Path(g_get_user_data_dir()) / "varnek";
    _pictures = SpecialFolder(G_USER_DIRECTORY_PICTURES, home / "Pictures");
    _videos = SpecialFolder(G_USER_DIRECTORY_VIDEOS, home / "Videos");
    _documents = SpecialFolder(G_USER_DIRECTORY_DOCUMENTS, home / "Documents");
    _shared = SpecialFolder(G_USER_DIRECTORY_PUBLIC_SHARE);
}

} // namespace VRK
