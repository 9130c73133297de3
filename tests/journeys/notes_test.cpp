#include "core/signals/note_signals.h"
#include "journeys/journey.h"
#include "platform/di/signal_bus.h"

namespace VRK::Testing {
namespace {

class Notes : public Journey {
protected:
    void Open() {
        App().Get<SignalBus>().Fire(ShowStudentNotesPanelViewSignal{.AssetID = 101});
        User().Expect("Button_Add");
        User().Settle();
    }

    void Close() {
        User().Click("StudentNotesView/Panel/Top/Button_Close");
        User().ExpectGone("StudentNotesView");
    }

    void Write(std::string_view text) {
        User().Expect("X_Button_Apply");
        User().Type(text);
        User().Click("X_Button_Apply");
    }

    void Dismiss(const std::string& message) {
        User().Expect(Text(message + " Please try again."));
        User().Click("btn_OK");
    }
};
VRK_JOURNEYS(Notes, Pc, Phone);

TEST_P(Notes, AreAddedEditedAndDeletedOnTheServer) {
    Start();
    SignIn("pupil");
    Open();
    User().Expect("NotesPanel/Empty");
    for (const char* text : {"Blå <b>iris", "The lens bends light"}) {
        User().Click("Button_Add");
        Write(text);
        User().Click("X_EditorPanel/Top/Button_Back");
    }
    User().Click("Button_Add");
    User().Click("X_EditorPanel/Top/Button_Back");
    User().Settle();
    EXPECT_EQ(User().FindAll("DeleteButton").size(), 2u);

    User().Click(Text("Blå <b>iris"));
    User().Click("Button_Edit");
    User().Press("Ctrl+A");
    Write("The iris is a muscle");
    User().Click("X_EditorPanel/Top/Button_Back");
    User().Click("DeleteButton");
    User().ExpectGone(Text("The lens bends light"));

    Close();
    Open();
    User().Expect(Text("The iris is a muscle"));
    EXPECT_EQ(User().FindAll("DeleteButton").size(), 1u);
}

TEST_P(Notes, AFailedChangeKeepsTheTextOrTheRowAndSaysSo) {
    Start();
    SignIn("pupil");
    Open();
    User().Click("Button_Add");

    _server.SetFault(ServerPaths::UpdateNote, Fault::Fail(500).Once());
    Write("Hard-won words");
    Dismiss("The note could not be saved.");
    User().Click("X_Button_Apply");
    User().Click("X_EditorPanel/Top/Button_Back");

    _server.SetFault(ServerPaths::DeleteNote, Fault::Fail(503).Once());
    User().Click("DeleteButton");
    Dismiss("The note could not be deleted.");
    User().Expect(Text("Hard-won words"));
    User().Click("DeleteButton");
    User().Expect("NotesPanel/Empty");
}

} // namespace
} // namespace VRK::Testing
