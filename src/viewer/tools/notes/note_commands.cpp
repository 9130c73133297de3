/*
 * Carries note requests to the server and turns the answers into signals. Loading and adding take
 * two commands: one sends, the other reads the reply and fires a spawn signal or reports the
 * refusal. Updating and deleting answer through the callback in their signal, and judge by the
 * server's notes when a reply was lost. Adding does not look by itself then, but fires a failure
 * with MayBeMade, and the listener decides whether to ask again.
 */
#include "viewer/tools/notes/note_commands.h"

#include "content/server/reply.h"

namespace VRK::Commands {

namespace {
constexpr char NotLoadedKey[] = "NotesNotLoaded";
constexpr char NotSavedKey[] = "NoteNotSaved";
constexpr char NotDeletedKey[] = "NoteNotDeleted";
} // namespace

void GetAllNotesCommand::Execute(const GetAllNotesCommandSignal& signal) {
    _server.GetAllNotes(signal.AssetId, Saying(NotLoadedKey));
}

void GetAllNotesResponseCommand::Execute(const GetAllNotesResponseCommandSignal& signal) {
    // Shared, because the spawn signal passes the whole response on to its listeners.
    const auto reply =
        std::make_shared<Server::NoteResponse>(Server::ReadResponse<Server::NoteResponse>(signal.Response));
    if (reply->Success) return _signals.Fire(GetAllNotesSpawnSignal{.NoteResponse = reply});

    _notifier.ReportRefusal("GetAllNotesResponseCommand", reply->ErrorMessage);
    _notifier.ShowMessage(NotLoadedKey);
}

void AddNoteCommand::Execute(const AddNoteCommandSignal& signal) {
    // Without a doubt about an earlier attempt there is nothing to look for.
    if (!signal.MayBeMade) return Send(signal);

    // Copies the signal, since the answer comes after Execute has returned.
    const auto look = [this, signal](const std::vector<Server::AssetNoteModel>* notes) {
        if (!notes) return Fail();
        const auto isListed = [&](int id) { return std::ranges::find(signal.Listed, id) != signal.Listed.end(); };
        for (const Server::AssetNoteModel& note : *notes) {
            // A listed note of the same text is an older one. With "abc" wanted, 4 listed, and 4
            // and 9 both reading "abc" on the server, 4 is passed over and 9 is taken as the note
            // just made.
            if (note.notes != signal.Note || isListed(note.noteId)) continue;
            return _signals.Fire(AddNoteSpawnSignal{.AssetId = signal.AssetId, .NoteId = note.noteId});
        }
        signal.IsSentIfMissing ? Send(signal) : Fail();
    };
    signal.Sent(_server.FindNotes(signal.AssetId, {this, look}));
}

void AddNoteCommand::Send(const AddNoteCommandSignal& signal) {
    const Callback<Services::Changed> failed{this, [this](Services::Changed changed) {
                                                 // An unknown outcome shows no message yet, as the
                                                 // note may exist after all.
                                                 if (changed != Services::Changed::Unknown) return Fail();
                                                 _signals.Fire(AddNoteFailedSignal{.MayBeMade = true});
                                             }};
    signal.Sent(_server.AddNote(signal.Note, signal.AssetId, signal.GradeId, signal.SubjectId, signal.TopicId,
                                signal.SubtopicId, failed));
}

void AddNoteCommand::Fail() {
    _notifier.ShowMessage(NotSavedKey);
    _signals.Fire(AddNoteFailedSignal{});
}

void AddNoteResponseCommand::Execute(const AddNoteResponseCommandSignal& signal) {
    // A reply that cannot be read tells nothing of whether the note was made.
    const auto reply = Server::ReadReply<Server::NoteEditResponse>(signal.Response);
    if (!reply) return _signals.Fire(AddNoteFailedSignal{.MayBeMade = true});
    // Success without a note counts as a refusal, since there is no id to announce.
    if (reply->Success && reply->assetNote) {
        return _signals.Fire(
            AddNoteSpawnSignal{.AssetId = reply->assetNote->assetId, .NoteId = reply->assetNote->noteId});
    }
    _notifier.ReportRefusal("AddNoteResponseCommand", reply->ErrorMessage);
    _notifier.ShowMessage(NotSavedKey);
    _signals.Fire(AddNoteFailedSignal{});
}

void UpdateNoteCommand::Execute(const UpdateNoteCommandSignal& signal) {
    // Both id and text must match: the note is there either way, and only its text shows that the
    // change arrived.
    const auto isKept = [id = signal.NoteId, text = signal.Note](const std::vector<Server::AssetNoteModel>& notes) {
        return std::ranges::any_of(notes, [&](const auto& note) { return note.noteId == id && note.notes == text; });
    };
    signal.Sent(_server.UpdateNote(signal.NoteId, signal.AssetId, signal.Note,
                                   Settling(signal.AssetId, isKept, Telling(signal.Done, NotSavedKey), signal.Sent)));
}

void DeleteNoteCommand::Execute(const DeleteNoteCommandSignal& signal) {
    // An empty list also proves the note gone, while a list that could not be fetched counts as a
    // failure in Look.
    const auto isGone = [id = signal.NoteId](const std::vector<Server::AssetNoteModel>& notes) {
        return std::ranges::none_of(notes, [&](const auto& note) { return note.noteId == id; });
    };
    _server.DeleteNote(signal.NoteId, Settling(signal.AssetId, isGone, Telling(signal.Done, NotDeletedKey)));
}

} // namespace VRK::Commands
