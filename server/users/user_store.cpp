#include "server/users/user_store.h"

#include "platform/base/error.h"
#include "platform/serial/json.h"
#include "server/library/ids.h"

namespace VRK::Serving {

UserStore::UserStore(Path folder, const Library& library) : _folder(std::move(folder)) {
    try {
        if (std::filesystem::exists(File())) _content = Decode<Content>(ParseJson(ReadFile(File())));
    } catch (const Error& error) {
        throw Error("{} cannot be read: {}", File().string(), error.what());
    }

    for (const AccountRecord& account : library.Accounts()) {
        UserData data{.termsAccepted = account.termsAccepted};
        for (const std::string& name : account.favourites) {
            const AssetRecord& asset = library.AssetNamed(name);
            data.favourites.push_back({CategoryId(asset.place, 0), asset.id});
        }
        _content.users.emplace(account.user, std::move(data));
    }
}

UserData UserStore::Of(const AccountRecord& user) const {
    const std::scoped_lock lock(_mutex);
    return _content.users.at(user.user);
}

void UserStore::Change(const AccountRecord& user, const std::function<void(UserData&)>& change) {
    const std::scoped_lock lock(_mutex);
    Content changed = _content;
    change(changed.users.at(user.user));
    WriteFileAtomically(File(), ToJson(Encode(changed)));
    _content = std::move(changed);
}

int UserStore::NewId() {
    const std::scoped_lock lock(_mutex);
    return ++_content.lastId;
}

} // namespace VRK::Serving
