#pragma once

#include "content/catalogue/content_model.h"
#include "content/localization/localization_model.h"
#include "core/signals/note_signals.h"
#include "platform/di/life_cycle.h"
#include "platform/serial/date_time.h"
#include "viewer/tools/notes/student_notes_view.h"

namespace VRK::Views {

/// Lets a user add, read, change and delete notes on an asset. The list shows only what the server has confirmed. A
/// note is made on the server once it has a text; leaving the editor saves what was written, and a text that could not
/// be saved stays in the editor.
class StudentNotesMediator : public Owner, public IInitializable {
public:
    StudentNotesMediator(SignalBus& signals, StudentNotesView::Factory& factory, NoteItemView::Pool& rows,
                         Models::LocalizationModel& localization, Models::ContentModel& content)
        : _signals(signals), _factory(factory), _rowPool(rows), _localization(localization), _content(content) {}

    void Initialize() override;

private:
    void ShowPanel(const ShowStudentNotesPanelViewSignal& signal);
    void Translate(const SceneObject& tree) const;
    void SpawnAllNotes(const GetAllNotesSpawnSignal& signal);
    Ref<NoteItemView> SpawnNote(int noteId, const std::string& text, const std::optional<DateTime>& created);
    Ref<NoteItemView> RowOf(int noteId) const;
    void RemoveRow(const Ref<NoteItemView>& row);
    std::vector<Ref<NoteItemView>> Rows() const;

    /// A text on its way to the server.
    struct Saving {
        std::string text;
        bool isLeaving = false;
    };

    void AddNote();
    void SendNewNote(bool mayBeMade, bool isSentIfMissing);
    void OnNoteAdded(const AddNoteSpawnSignal& signal);
    void OnNoteNotAdded(const AddNoteFailedSignal& signal);
    void OpenEditNote(const Ref<NoteItemView>& row);
    std::string SavedText() const;
    void ApplyEditNote() { Save(false); }
    void CloseEditNote();
    void Save(bool isLeaving);
    void OnSaved(bool isSaved, const Saving& saving);
    /// Gives up waiting for the server, and leaves the text to be saved again.
    void CancelSave();
    /// Keeps the latest request of a save.
    Callback<std::shared_ptr<HttpRequest>> Following();
    void LeaveEditor();
    void DeleteNote(const Ref<NoteItemView>& row);

    SignalBus& _signals;
    StudentNotesView::Factory& _factory;
    NoteItemView::Pool& _rowPool;
    const Models::LocalizationModel& _localization;
    const Models::ContentModel& _content;

    Ref<StudentNotesView> _view;
    /// None while a new note is written.
    Ref<NoteItemView> _edited;
    std::optional<Saving> _adding;
    /// The text of a new note whose reply was lost, which the server may have made.
    std::optional<std::string> _mayBeMade;
    /// The latest request of a save, which a Cancel aborts.
    std::shared_ptr<HttpRequest> _saving;
    std::string _cultureCode;
    int _assetId = -1;
};

} // namespace VRK::Views
