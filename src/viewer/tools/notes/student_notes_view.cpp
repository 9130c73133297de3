/*
 * Cleans a row for its next use from the pool, and switches the panel between list and editor,
 * reading and editing.
 */
#include "viewer/tools/notes/student_notes_view.h"

#include "platform/scene/component_type.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(NoteItemView);
VRK_REGISTER_COMPONENT(StudentNotesView);

void NoteItemView::OnDespawned() {
    noteID = 0;
    noteText->SetText("");
    // Handlers are added at each spawn, so old ones left here would make a click act for the
    // previous note too.
    noteButton->Clicked.Clear();
    deleteNoteButton->Clicked.Clear();
    deleteNoteButton->SetInteractable(true);
}

void StudentNotesView::SetEditorIsOpen(bool isOpen) const {
    Object().Child("Panel")->SetActive(!isOpen);
    Object().Child("X_EditorPanel")->SetActive(isOpen);
}

void StudentNotesView::SetEditorState(bool isEditing) const {
    noteInput->SetReadOnly(!isEditing);
    applyEditButton->Object().SetActive(isEditing);
    startEditButton->Object().SetActive(!isEditing);
    if (isEditing) noteInput->Focus();
}

} // namespace VRK::Views
