/*
 * Binds the student notes popup, a pool of note items and their mediator, with a command for each
 * request and for two of the responses.
 */
#include "app/features/features.h"
#include "viewer/tools/notes/note_commands.h"
#include "viewer/tools/notes/student_notes_mediator.h"

namespace VRK::Core {

void InstallNotes(GameInstaller& app) {
    using namespace Commands;
    using namespace Views;

    // The PC and mobile copies get the same name, whichever template they come from, so code can
    // look for one name on both interfaces.
    app.BindPopup<StudentNotesView>(app.Either(app.Screens.StudentNotesPC, app.Screens.StudentNotesMobile),
                                    "StudentNotesView");
    app.BindPool<NoteItemView>(app.Either(app.Elements.NoteItemPC, app.Elements.NoteItemMobile));
    app.Bind<StudentNotesMediator>();
    app.Declare<ShowStudentNotesPanelViewSignal, AddNoteSpawnSignal, AddNoteFailedSignal, GetAllNotesSpawnSignal>();

    app.On<GetAllNotesCommandSignal, GetAllNotesCommand>();
    app.On<GetAllNotesResponseCommandSignal, GetAllNotesResponseCommand>();
    app.On<AddNoteCommandSignal, AddNoteCommand>();
    app.On<UpdateNoteCommandSignal, UpdateNoteCommand>();
    app.On<DeleteNoteCommandSignal, DeleteNoteCommand>();
    app.On<AddNoteResponseCommandSignal, AddNoteResponseCommand>();
}

} // namespace VRK::Core
