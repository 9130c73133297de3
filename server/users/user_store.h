#pragma once

#include <functional>
#include <mutex>

#include "content/server/records/notes.h"
#include "content/server/records/unused_shapes.h"
#include "content/server/records/user_content.h"
#include "server/library/library.h"

namespace VRK::Serving {

/// An asset as it is listed in one grade.
struct Listing {
    int gradeId = 0;
    int assetId = 0;

    bool operator==(const Listing&) const = default;

    VRK_RECORD(Listing, (), gradeId, assetId)
};

struct Visit {
    Listing listing;
    DateTime time;

    VRK_RECORD(Visit, (), listing, time)
};

struct UserData {
    bool termsAccepted = false;
    std::vector<Listing> favourites;
    std::vector<Visit> visits;
    std::vector<Server::AssetNoteModel> notes;
    std::vector<Server::FeedbackAsset> feedback;
    /// Without their addresses, which change with the port.
    std::vector<Server::UserContentModel> uploads;
    /// The keys that feedback came under, each with the id of the feedback that was kept for it.
    std::map<std::string, int> feedbackKeys;

    VRK_RECORD(UserData, (), termsAccepted, favourites, visits, notes, feedback, uploads, feedbackKeys)
};

/// What the users have done, kept in a folder from one start to the next: a file for each user, so that a change
/// rewrites only that user's. Safe on any thread.
class UserStore {
public:
    /// A user who is new to the folder starts as the account says. Throws when what is stored cannot be read.
    UserStore(Path folder, const Library& library);

    UserData Of(const AccountRecord& user) const;
    /// When `change` throws, or the result cannot be written, nothing has changed.
    void Change(const AccountRecord& user, const std::function<void(UserData&)>& change);

    /// An id that no note, feedback or upload of any user has.
    int NewId();
    Path UploadFile(int id) const { return _folder / "uploads" / std::to_string(id); }

private:
    struct Content {
        int lastId = 0;
        std::map<std::string, UserData> users;

        VRK_RECORD(Content, (), lastId, users)
    };

    struct StoredUser {
        std::string user;
        UserData data;

        VRK_RECORD(StoredUser, (), user, data)
    };

    /// Where all users were kept before they had a file each. It is read, and taken apart on the first start.
    Path SharedFile() const { return _folder / "users.json"; }
    Path FileOf(const std::string& user) const;
    Path IdFile() const { return _folder / "last-id.json"; }
    void Load();
    void Write(const std::string& user, const UserData& data) const;

    const Path _folder;
    mutable std::mutex _mutex;
    Content _content;
    int _writtenId = 0;
};

} // namespace VRK::Serving
