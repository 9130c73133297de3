#include "app/features/features.h"
#include "core/signals/note_signals.h"

namespace VRK::Core {

void InstallNotes(GameInstaller& app) {
    app.Declare<ShowStudentNotesPanelViewSignal, AddNoteSpawnSignal, GetAllNotesSpawnSignal>();

    app.On<GetAllNotesCommandSignal>();
    app.On<GetAllNotesResponseCommandSignal>();
    app.On<AddNoteCommandSignal>();
    app.On<UpdateNoteCommandSignal>();
    app.On<DeleteNoteCommandSignal>();
    app.On<AddNoteResponseCommandSignal>();
}

} // namespace VRK::Core
