/*
 * Runs the notes panel of one asset: it lists the notes, opens one in an editor, and sends
 * additions, changes and deletions as command signals whose answers update the rows. The rows in
 * the container are the list itself; no second list is kept. `_edited` is the row in the editor,
 * and `_adding` marks a new note that awaits its answer, so an answer that nobody awaits is
 * dropped. A new note of unknown outcome is kept in `_mayBeMade` and looked for before the same
 * text is sent again, so that it is not made twice.
 */
#include "viewer/tools/notes/student_notes_mediator.h"

#include "content/server/records/notes.h"
#include "core/constants/localization_constants.h"
#include "core/signals/popup_signals.h"
#include "ui/tooltips/tooltip_events.h"

namespace VRK::Views {

namespace {
constexpr char SavingKey[] = "NoteSaving";
} // namespace

// The subscriptions outlast any one panel, so the handlers must cope with there being no view.
void StudentNotesMediator::Initialize() {
    _signals.Subscribe<ShowStudentNotesPanelViewSignal>(this, &StudentNotesMediator::ShowPanel);
    _signals.Subscribe<AddNoteSpawnSignal>(this, &StudentNotesMediator::OnNoteAdded);
    _signals.Subscribe<AddNoteFailedSignal>(this, &StudentNotesMediator::OnNoteNotAdded);
    _signals.Subscribe<GetAllNotesSpawnSignal>(this, &StudentNotesMediator::SpawnAllNotes);
}

void StudentNotesMediator::ShowPanel(const ShowStudentNotesPanelViewSignal& signal) {
    if (_view) return;
    // Forgets an addition from an earlier panel, whose late answer would otherwise be taken for
    // one of this panel.
    _adding.reset();
    _mayBeMade.reset();
    _assetId = signal.AssetID;
    _cultureCode = signal.CultureCode.empty() ? _localization.CurrentLanguageCultureCode() : signal.CultureCode;

    _view = _factory.Create();
    _view->addNoteButton->Clicked.Add(this, &StudentNotesMediator::AddNote);
    _view->startEditButton->Clicked.Add(this, [this] { _view->SetEditorState(true); });
    _view->applyEditButton->Clicked.Add(this, &StudentNotesMediator::ApplyEditNote);
    _view->cancelEditButton->Clicked.Add(this, &StudentNotesMediator::CloseEditNote);
    // The rows come from a pool and are given back when the panel has gone. Rows returns a
    // separate vector, so despawning does not disturb the loop.
    _view->Hidden.Add(this, [this] {
        for (const auto& row : Rows()) _rowPool.Despawn(row);
    });

    _view->panelTitleText->SetText(_localization.GetSystemTranslations(_cultureCode, LocalizationConstants::NotesKey));
    _view->emptyText->SetText(_localization.GetSystemTranslations(_cultureCode, "NoNotes"));
    _view->noteInput->Placeholder()->SetText(_localization.GetSystemTranslations(_cultureCode, "WriteNote"));
    Translate(_view->Object());
    _view->ShowView();
    // Sent last, so that the view and the asset id are in place when the answer comes.
    _signals.Fire(GetAllNotesCommandSignal{.AssetId = _assetId});
}

void StudentNotesMediator::Translate(const SceneObject& tree) const {
    // Inactive objects are included, or the tooltips of controls not shown at the moment would
    // stay untranslated.
    for (const auto& tooltip : tree.FindAllInChildren<TooltipEvents>(Inactive::Include))
        tooltip->Translate(_cultureCode);
}

void StudentNotesMediator::SpawnAllNotes(const GetAllNotesSpawnSignal& signal) {
    if (!_view) return;
    for (const Server::AssetNoteModel& note : signal.NoteResponse->assetNote) {
        // A note of another asset means the answer belongs to an earlier panel, so the rest is
        // dropped too.
        if (note.assetId != _assetId) return;
        // A note may already have its row, for instance one added while the list was loading.
        if (!RowOf(note.noteId)) SpawnNote(note.noteId, note.notes, DateTime::Parse(note.createdOn));
    }
    _view->emptyText->Object().SetActive(Rows().empty());
}

Ref<NoteItemView> StudentNotesMediator::SpawnNote(int noteId, const std::string& text,
                                                  const std::optional<DateTime>& created) {
    const Ref<NoteItemView> row = _rowPool.Spawn(_view->noteContainer);
    // Each new row goes on top, so notes that arrive as 1, 2, 3 are shown as 3, 2, 1.
    row->Object().SetAsFirstSibling();
    row->noteID = noteId;
    row->noteText->SetText(text);
    row->timeStamp->SetText(created ? created->ToLocalText() : "");
    // These handlers hold until the row is despawned, which clears them for its next use.
    row->noteButton->Clicked.Add(this, [this, row] { OpenEditNote(row); });
    row->deleteNoteButton->Clicked.Add(this, [this, row] { DeleteNote(row); });
    Translate(row->Object());
    _view->emptyText->Object().SetActive(false);
    return row;
}

// Reads the rows from the scene each time, hidden ones included, so a note is found even while its
// row is not shown. Without a view the result is empty.
std::vector<Ref<NoteItemView>> StudentNotesMediator::Rows() const {
    return _view ? _view->noteContainer->FindAllInChildren<NoteItemView>(Inactive::Include)
                 : std::vector<Ref<NoteItemView>>{};
}

// Null when no row has this id, or when the panel is closed.
Ref<NoteItemView> StudentNotesMediator::RowOf(int noteId) const {
    const auto rows = Rows();
    const auto row = std::ranges::find(rows, noteId, [](const auto& each) { return each->noteID; });
    return row == rows.end() ? nullptr : *row;
}

void StudentNotesMediator::RemoveRow(const Ref<NoteItemView>& row) {
    if (row == _edited) _view->SetEditorIsOpen(false);
    // Despawned before the count, so that the text for an empty list appears with the last note's
    // removal.
    _rowPool.Despawn(row);
    _view->emptyText->Object().SetActive(Rows().empty());
}

void StudentNotesMediator::AddNote() {
    // Nothing goes to the server before there is something to keep.
    _edited = {};
    _view->SetEditorIsOpen(true);
    _view->noteInput->SetText("");
    _view->editorPanelTitleText->SetText(DateTime::Now().ToLocalText());
    _view->SetEditorState(true);
}

void StudentNotesMediator::OnNoteAdded(const AddNoteSpawnSignal& signal) {
    // After a cancel `_adding` is empty, so a late answer is ignored here; `_mayBeMade` still
    // holds the text, and the next save will find the note.
    if (!_view || signal.AssetId != _assetId || !_adding) return;
    const Saving saving = *std::exchange(_adding, std::nullopt);
    _mayBeMade.reset();
    const Ref<NoteItemView> listed = RowOf(signal.NoteId);
    // The new row starts empty, and OnSaved fills in the text that was sent. A row that the list
    // has brought meanwhile is used again.
    _edited = listed ? listed : SpawnNote(signal.NoteId, "", DateTime::Now());
    OnSaved(true, saving);
}

void StudentNotesMediator::OnNoteNotAdded(const AddNoteFailedSignal& signal) {
    if (!_view || !_adding) return;
    // Whether it was made, only the server's notes can tell.
    if (signal.MayBeMade) {
        _mayBeMade = _adding->text;
        // Looks for the note but does not send it again. `_adding` stays set, since the answer to
        // this look still has to find it.
        return SendNewNote(true, false);
    }
    OnSaved(false, *std::exchange(_adding, std::nullopt));
}

void StudentNotesMediator::OpenEditNote(const Ref<NoteItemView>& row) {
    _edited = row;
    _view->SetEditorIsOpen(true);
    _view->SetEditorState(false);
    _view->noteInput->SetText(row->noteText->Text());
    _view->editorPanelTitleText->SetText(row->timeStamp->Text());
}

// For a new note this is empty, so an untouched new note counts as unchanged.
std::string StudentNotesMediator::SavedText() const {
    return _edited ? _edited->noteText->Text() : "";
}

void StudentNotesMediator::CloseEditNote() {
    const std::string text = _view->noteInput->Text();
    if (text == SavedText()) return LeaveEditor();
    if (!text.empty()) return Save(true);

    // An emptied note is deleted; should that fail, it keeps its text.
    _view->SetEditorIsOpen(false);
    // There is a row here: a new note with an empty text equals SavedText and has already left
    // above. `_edited` is cleared first, so the answer does not close an editor opened on another
    // note meanwhile.
    DeleteNote(std::exchange(_edited, {}));
}

void StudentNotesMediator::Save(bool isLeaving) {
    const Saving saving{.text = _view->noteInput->Text(), .isLeaving = isLeaving};
    // Only a new note is held back when empty. An existing one may be applied with no text, and
    // LeaveEditor then deletes it.
    if (!_edited && saving.text.empty()) {
        if (isLeaving) LeaveEditor();
        return;
    }

    // Until the server has answered, the text can be neither changed nor left, but the wait can be.
    _view->SetEditorState(false);
    // SetEditorState(false) brings up the edit button, so that has to be disabled as well.
    _view->startEditButton->SetInteractable(false);
    _view->cancelEditButton->SetInteractable(false);
    _signals.Fire(PopupOverlaySignal{
        .Active = true,
        .Message = _localization.GetSystemTranslations(_cultureCode, SavingKey),
        .Cancel = {this, [this] { CancelSave(); }},
    });
    if (_edited) {
        return _signals.Fire(
            UpdateNoteCommandSignal{.NoteId = _edited->noteID,
                                    .AssetId = _assetId,
                                    .Note = saving.text,
                                    .Done = {&*_view, [this, saving](bool isSaved) { OnSaved(isSaved, saving); }},
                                    .Sent = Following()});
    }

    // Set before sending, because SendNewNote reads the text from it and the answer handlers
    // require it.
    _adding = saving;
    // If "abc" was sent and its reply lost, saving "abc" again looks for it first and sends it
    // only if missing. Saving "abd" does not match and is sent at once.
    SendNewNote(_mayBeMade == saving.text, true);
}

void StudentNotesMediator::SendNewNote(bool mayBeMade, bool isSentIfMissing) {
    const auto asset = _content.GetAssetById(_assetId);
    // The note is filed under the asset's first category, or under a default path when the asset
    // is unknown or has none.
    const auto place = asset && !asset->Categories.empty() ? asset->Categories.front() : Models::CategoryPath{};
    std::vector<int> listed;
    // The ids already shown let the command tell an older note of the same text from the one that
    // may just have been made.
    for (const auto& row : Rows()) listed.push_back(row->noteID);
    _signals.Fire(AddNoteCommandSignal{.Note = _adding->text,
                                       .AssetId = _assetId,
                                       .GradeId = place.GradeId,
                                       .SubjectId = place.SubjectId,
                                       .TopicId = place.TopicId,
                                       .SubtopicId = place.SubtopicId,
                                       .MayBeMade = mayBeMade,
                                       .IsSentIfMissing = isSentIfMissing,
                                       .Listed = std::move(listed),
                                       .Sent = Following()});
}

Callback<std::shared_ptr<HttpRequest>> StudentNotesMediator::Following() {
    // One save can make several requests, such as an update and then a look; each replaces the one
    // before it.
    return {this, [this](std::shared_ptr<HttpRequest> request) { _saving = std::move(request); }};
}

void StudentNotesMediator::CancelSave() {
    if (_saving) _saving->Abort();
    // Whether a new note was made is not known: one of this text is looked for before it is sent again.
    if (_adding) _mayBeMade = std::exchange(_adding, std::nullopt)->text;
    _view->startEditButton->SetInteractable(true);
    _view->cancelEditButton->SetInteractable(true);
    _view->SetEditorState(true);
}

void StudentNotesMediator::OnSaved(bool isSaved, const Saving& saving) {
    _signals.Fire(PopupOverlaySignal{.Active = false});
    _view->startEditButton->SetInteractable(true);
    _view->cancelEditButton->SetInteractable(true);
    // The user has been told, and may try again.
    if (!isSaved || !_edited) return _view->SetEditorState(true);

    // The row takes the text only once the server has it, so SavedText gives the confirmed text.
    // It must come before LeaveEditor, which deletes a row whose text is empty.
    _edited->noteText->SetText(saving.text);
    if (saving.isLeaving) LeaveEditor();
}

void StudentNotesMediator::LeaveEditor() {
    _view->SetEditorIsOpen(false);
    // One that was left empty before.
    if (const auto row = std::exchange(_edited, {}); row && row->noteText->Text().empty()) DeleteNote(row);
}

void StudentNotesMediator::DeleteNote(const Ref<NoteItemView>& row) {
    // Blocks a second deletion while the first is under way; a failed one enables the button
    // again.
    row->deleteNoteButton->SetInteractable(false);
    // Keeps the id and not the row, as the pool may have given the row to another note before the
    // answer comes. A closed panel has no rows, so nothing happens then.
    const auto onAnswer = [this, id = row->noteID](bool isDeleted) {
        const Ref<NoteItemView> listed = RowOf(id);
        if (!listed) return;
        if (isDeleted) return RemoveRow(listed);
        listed->deleteNoteButton->SetInteractable(true);
    };
    _signals.Fire(DeleteNoteCommandSignal{.NoteId = row->noteID, .AssetId = _assetId, .Done = {this, onAnswer}});
}

} // namespace VRK::Views
