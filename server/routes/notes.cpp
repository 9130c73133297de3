/*
 * Keeps users' notes on assets and their feedback. Every handler here needs a signed-in user and
 * works on that user's own data, so a note id of another user is simply not found. Writes go
 * through the user store's Change, and listing works on a copy. New notes and feedback get their
 * ids from the store's one source, NewId.
 */
#include <algorithm>

#include "core/constants/server_constants.h"
#include "server/paths.h"
#include "server/routes/site.h"

namespace VRK::Serving {

namespace {

// Returns an iterator into data.notes, so use it before the list changes. It is never the end: a
// missing id throws instead.
auto FindNote(UserData& data, const Request& request) {
    const auto note = std::ranges::find(data.notes, request.Number("noteId"), &Server::AssetNoteModel::noteId);
    if (note == data.notes.end()) throw Refusal(Status::NotFound, "You have no such note");
    return note;
}

Reply ListNotes(Site& site, const Request& request, const AccountRecord& user) {
    const int assetId = request.Number("assetId");
    // This is a copy, so the filtering below leaves the stored notes alone.
    auto notes = site.users.Of(user).notes;
    std::erase_if(notes, [&](const auto& note) { return note.assetId != assetId; });
    return Json(Server::NoteResponse{{.Success = true}, notes});
}

Reply AddNote(Site& site, const Request& request, const AccountRecord& user) {
    // The members are initialised in this order, so an id is taken before the asset is checked,
    // and a refused request can leave a gap in the ids.
    const Server::AssetNoteModel note{.noteId = site.users.NewId(),
                                      .notes = request.Field("note"),
                                      .assetId = site.AssetOf(request, "AssetID").id,
                                      .userName = user.user,
                                      .gradeId = request.OptionalNumber("gradeId"),
                                      .subjectId = request.OptionalNumber("subjectId"),
                                      .topicId = request.OptionalNumber("topicId"),
                                      .subtopicId = request.OptionalNumber("subtopicId"),
                                      .createdOn = DateTime::Now().ToText()};
    site.users.Change(user, [&](UserData& data) { data.notes.push_back(note); });
    // The note is encoded and read back as the reply's type, which spares a copy field by field.
    return Json(Server::NoteEditResponse{{.Success = true}, Decode<Server::EditNoteModel>(Encode(note))});
}

Reply UpdateNote(Site& site, const Request& request, const AccountRecord& user) {
    site.users.Change(user, [&](UserData& data) {
        // A missing note throws here, before anything is assigned. The asset, grade and creation
        // time stay as they were.
        const auto note = FindNote(data, request);
        note->notes = request.Field("note");
        note->modifiedOn = DateTime::Now().ToText();
    });
    return Done();
}

Reply DeleteNote(Site& site, const Request& request, const AccountRecord& user) {
    // The refusal in FindNote comes before the erase, which must not be given the end iterator.
    site.users.Change(user, [&](UserData& data) { data.notes.erase(FindNote(data, request)); });
    return Done();
}

Reply AddFeedback(Site& site, const Request& request, const AccountRecord& user) {
    const Server::FeedbackAsset feedback{.FeedbackId = site.users.NewId(),
                                         .Feedback = request.Field("feedback"),
                                         .AssetFileId = request.Number("assetFileId"),
                                         .UserName = user.user,
                                         .GradeId = request.OptionalNumber("gradeId"),
                                         .SubjectId = request.OptionalNumber("subjectId"),
                                         .TopicId = request.OptionalNumber("topicId"),
                                         .SubtopicId = request.OptionalNumber("subtopicId"),
                                         .Status = request.Field("status"),
                                         .CreatedOn = DateTime::Now()};
    // A feedback that comes again under the key of one that was kept is another try of that one.
    const std::string key = request.Header(ServerConstants::IdempotencyKey);
    // The key is checked and stored in the same change as the feedback. Keys belong to one user's
    // data, so two users may send the same one.
    site.users.Change(user, [&](UserData& data) {
        // With key "k", a first try with id 7 stores k→7 and the feedback. A second with id 8
        // finds "k" taken, stores nothing and still gets the reply of success. Without a key, each
        // request is kept.
        if (!key.empty() && !data.feedbackKeys.try_emplace(key, feedback.FeedbackId).second) return;
        data.feedback.push_back(feedback);
    });
    return Done();
}

} // namespace

void AddNoteRoutes(Site& site) {
    site.Get(ServerPaths::Notes, ListNotes);
    site.Post(ServerPaths::AddNote, AddNote);
    site.Post(ServerPaths::UpdateNote, UpdateNote);
    site.Post(ServerPaths::DeleteNote, DeleteNote);
    site.Post(ServerPaths::Feedback, AddFeedback);
}

} // namespace VRK::Serving
