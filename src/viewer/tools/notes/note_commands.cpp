#include "viewer/tools/notes/note_commands.h"

#include "content/server/records/notes.h"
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
    const auto reply =
        std::make_shared<Server::NoteResponse>(Server::ReadResponse<Server::NoteResponse>(signal.Response));
    if (reply->Success) return _signals.Fire(GetAllNotesSpawnSignal{.NoteResponse = reply});

    _notifier.ReportRefusal("GetAllNotesResponseCommand", reply->ErrorMessage);
    _notifier.ShowMessage(NotLoadedKey);
}

void AddNoteCommand::Execute(const AddNoteCommandSignal& signal) {
    const Callback<> failed{this, [this, say = Saying(NotSavedKey)] {
                                say();
                                _signals.Fire(AddNoteFailedSignal{});
                            }};
    _server.AddNote(signal.Note, signal.AssetId, signal.GradeId, signal.SubjectId, signal.TopicId, signal.SubtopicId,
                    failed);
}

void AddNoteResponseCommand::Execute(const AddNoteResponseCommandSignal& signal) {
    const auto reply = Server::ReadResponse<Server::NoteEditResponse>(signal.Response);
    if (reply.Success && reply.assetNote) {
        return _signals.Fire(
            AddNoteSpawnSignal{.AssetId = reply.assetNote->assetId, .NoteId = reply.assetNote->noteId});
    }
    _notifier.ReportRefusal("AddNoteResponseCommand", reply.ErrorMessage);
    _notifier.ShowMessage(NotSavedKey);
    _signals.Fire(AddNoteFailedSignal{});
}

void UpdateNoteCommand::Execute(const UpdateNoteCommandSignal& signal) {
    _server.UpdateNote(signal.NoteId, signal.AssetId, signal.Note, Telling(signal.Done, NotSavedKey));
}

void DeleteNoteCommand::Execute(const DeleteNoteCommandSignal& signal) {
    _server.DeleteNote(signal.NoteId, Telling(signal.Done, NotDeletedKey));
}

} // namespace VRK::Commands
