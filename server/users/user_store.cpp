/*
 * Keeps every user's data in memory and mirrors it to one JSON file per user, with the last id
 * given out in a file of its own. The constructor loads what is stored, then adds the accounts
 * that have nothing yet. Of returns a copy, and Change is the way to alter data afterwards. One
 * mutex guards it all.
 */
#include "server/users/user_store.h"

#include "platform/base/error.h"
#include "platform/serial/json.h"
#include "server/library/ids.h"

namespace VRK::Serving {

namespace {

template <class T>
T LoadJson(const Path& file) {
    try {
        return Decode<T>(ParseJson(ReadFile(file)));
    } catch (const Error& error) {
        throw Error("{} cannot be read: {}", file.string(), error.what());
    }
}

} // namespace

UserStore::UserStore(Path folder, const Library& library) : _folder(std::move(folder)) {
    Load();
    for (const AccountRecord& account : library.Accounts()) {
        UserData data{.termsAccepted = account.termsAccepted};
        for (const std::string& name : account.favourites) {
            const AssetRecord& asset = library.AssetNamed(name);
            data.favourites.push_back({CategoryId(asset.place, 0), asset.id});
        }
        // Emplace does nothing for a user who was loaded, so stored favourites and terms win over
        // those of the account.
        _content.users.emplace(account.user, std::move(data));
    }
}

UserData UserStore::Of(const AccountRecord& user) const {
    const std::scoped_lock lock(_mutex);
    return _content.users.at(user.user);
}

// Works on a copy that replaces the stored data only after the file is written. The mutex is held
// while `change` runs, so `change` must not call back into this store.
void UserStore::Change(const AccountRecord& user, const std::function<void(UserData&)>& change) {
    const std::scoped_lock lock(_mutex);
    UserData changed = _content.users.at(user.user);
    change(changed);
    // The id file goes first: a user's file must not hold an id above the stored one, or the next
    // start could give that id out again.
    if (_writtenId != _content.lastId) WriteFileAtomically(IdFile(), ToJson(Encode(_content.lastId)));
    _writtenId = _content.lastId;
    Write(user.user, changed);
    _content.users.at(user.user) = std::move(changed);
}

int UserStore::NewId() {
    const std::scoped_lock lock(_mutex);
    return ++_content.lastId;
}

// Escapes all but letters, digits, "-" and "_", so "a.b" gives "a%2Eb.json". The percent sign is
// escaped as well, which keeps different names apart.
Path UserStore::FileOf(const std::string& user) const {
    std::string name;
    for (const char letter : user) {
        const bool isPlain = std::isalnum(static_cast<unsigned char>(letter)) || letter == '-' || letter == '_';
        name += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", static_cast<std::uint8_t>(letter));
    }
    return _folder / "users" / (name + ".json");
}

void UserStore::Load() {
    const bool isShared = std::filesystem::exists(SharedFile());
    if (isShared) _content = LoadJson<Content>(SharedFile());
    if (std::filesystem::exists(IdFile())) _content.lastId = std::max(_content.lastId, LoadJson<int>(IdFile()));
    _writtenId = _content.lastId;

    std::error_code absent;
    // With the error code, a folder that does not exist yet gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(_folder / "users", absent)) {
        if (entry.path().extension() != ".json") continue;
        auto stored = LoadJson<StoredUser>(entry.path());
        // Overwrites what the shared file said. If an earlier split was interrupted, the files
        // already written count.
        _content.users[stored.user] = std::move(stored.data);
    }
    if (!isShared) return;

    WriteFileAtomically(IdFile(), ToJson(Encode(_content.lastId)));
    for (const auto& [user, data] : _content.users) Write(user, data);
    // Removed last, so that a split that fails halfway is done again on the next start.
    std::filesystem::remove(SharedFile());
}

void UserStore::Write(const std::string& user, const UserData& data) const {
    WriteFileAtomically(FileOf(user), ToJson(Encode(StoredUser{user, data})));
}

} // namespace VRK::Serving
