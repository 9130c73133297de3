#pragma once

#include "platform/ui/controls/button.h"
#include "platform/ui/text/input_field.h"
#include "ui/popups/animated_popup.h"

namespace VRK::Views {

/// One note in the list.
class NoteItemView final : public ViewBase {
public:
    using Pool = ViewPool<NoteItemView>;

    void OnDespawned();

    int noteID = 0;
    Ref<Button> noteButton;
    Ref<Button> deleteNoteButton;
    Ref<Label> noteText;
    Ref<Label> timeStamp;

    VRK_COMPONENT(NoteItemView, ViewBase, noteButton, deleteNoteButton, noteText, timeStamp)
};

/// The notes on one asset: their list, or an editor for one of them.
class StudentNotesView final : public AnimatedPopup {
public:
    using Factory = ViewFactory<StudentNotesView>;

    void SetEditorIsOpen(bool isOpen) const;
    /// The text can be typed in only while editing.
    void SetEditorState(bool isEditing) const;

    /// It has shrunk away.
    Event<> Hidden;

    Ref<Label> panelTitleText;
    Ref<Label> emptyText;
    Ref<Button> addNoteButton;
    Ref<SceneObject> noteContainer;
    Ref<Label> editorPanelTitleText;
    Ref<InputField> noteInput;
    Ref<Button> cancelEditButton;
    Ref<Button> startEditButton;
    Ref<Button> applyEditButton;

private:
    void OnHidden() override { Hidden.Fire(); }

    VRK_COMPONENT(StudentNotesView, AnimatedPopup, panelTitleText, emptyText, addNoteButton, noteContainer,
                  editorPanelTitleText, noteInput, cancelEditButton, startEditButton, applyEditButton)
};

} // namespace VRK::Views
