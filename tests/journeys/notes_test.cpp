#include "core/signals/note_signals.h"
#include "journeys/journey.h"
#include "platform/di/signal_bus.h"
#include "platform/ui/text/input_field.h"

namespace VRK::Testing {
namespace {

using testing::IsEmpty;

class Notes : public Journey {
protected:
    /// The eye's notes, from its tile: a button of its own on the phone, an entry of its menu on the PC.
    void Open() {
        if (!User().IsVisible("Human eye/Actions")) Search("Human eye");
        if (!IsPhone()) User().Click("Human eye/Actions/Button_More");
        User().Click(IsPhone() ? "Human eye/Actions/Button_Notes" : "Button_Notes");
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

    std::string Input() { return User().Expect("X_EditorPanel/NotesPanel/Note")->Get<InputField>()->Text(); }

    /// Goes back to the list, which may wait for a save.
    void Leave() {
        User().Click(Back);
        User().ExpectGone("X_EditorPanel");
    }

    const std::string Back = "X_EditorPanel/Top/Button_Back";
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

TEST_P(Notes, AFailedSaveKeepsTheNoteAndItsText) {
    Start();
    SignIn("pupil");
    Open();

    // A new note that the server does not make, and then a Back, which tries again.
    User().Click("Button_Add");
    _server.SetFault(ServerPaths::AddNote, Fault::Fail(500).Once());
    Write("Hard-won words");
    Dismiss("The note could not be saved.");
    _log.TakeExceptions();
    Leave();
    User().Expect(Text("Hard-won words"));

    // A change that the server refuses.
    User().Click(Text("Hard-won words"));
    User().Click("Button_Edit");
    User().Press("End");
    _server.SetFault(ServerPaths::UpdateNote, Fault::Answer(R"({"Success": false})").Once());
    Write(", kept");
    Dismiss("The note could not be saved.");
    Leave();
    User().Expect(Text("Hard-won words, kept"));

    // A change that is not applied, while the server fails. Back neither deletes it nor throws it away.
    User().Click(Text("Hard-won words, kept"));
    User().Click("Button_Edit");
    User().Press("End");
    User().Type(" twice");
    _server.SetFault(ServerPaths::UpdateNote, Fault::Fail(500));
    for (int attempt = 0; attempt < 2; ++attempt) {
        User().Click(Back);
        Dismiss("The note could not be saved.");
        EXPECT_EQ(Input(), "Hard-won words, kept twice");
        EXPECT_TRUE(User().IsVisible("X_Button_Apply"));
    }
    EXPECT_THAT(_server.Requests(ServerPaths::DeleteNote), IsEmpty());
    _server.ClearFaults();
    Leave();
    Close();
    Open();
    User().Expect(Text("Hard-won words, kept twice"));

    _server.SetFault(ServerPaths::DeleteNote, Fault::Fail(503).Once());
    User().Click("DeleteButton");
    Dismiss("The note could not be deleted.");
    User().Expect(Text("Hard-won words, kept twice"));
    User().Click("DeleteButton");
    User().Expect("NotesPanel/Empty");
}

TEST_P(Notes, AChangeWhoseReplyIsLostIsWhatTheServerHolds) {
    Start();
    SignIn("pupil");
    Open();
    const auto rows = [&] { return User().FindAll("DeleteButton").size(); };
    const auto saved = [&] { return User().IsVisible("Button_Edit") && !User().IsVisible("X_Button_Apply"); };

    // Made, though its reply was cut: no message, and saving again makes no second copy.
    User().Click("Button_Add");
    _server.SetFault(ServerPaths::AddNote, Fault::Drop());
    Write("Said once");
    User().Settle();
    EXPECT_TRUE(saved()) << User().Tree();
    _server.ClearFaults();
    Leave();
    EXPECT_EQ(rows(), 1u);

    // Not made, and the reply cannot be read: the user is told, and the next save makes it once.
    User().Click("Button_Add");
    _server.SetFault(ServerPaths::AddNote, Fault::Garbage().Once());
    Write("Said twice");
    Dismiss("The note could not be saved.");
    User().Click("X_Button_Apply");
    User().Settle();
    EXPECT_TRUE(saved());
    Leave();
    EXPECT_EQ(_server.Requests(ServerPaths::AddNote).size(), 3u);

    // Made after the client gave up on it: saving again finds it rather than making another.
    User().Click("Button_Add");
    _server.SetFault(ServerPaths::AddNote, Fault::Stall());
    Write("Said late");
    User().Pass(61);
    Dismiss("The note could not be saved.");
    _server.ClearFaults();
    User().Wait(1);
    const std::size_t sent = _server.Requests(ServerPaths::AddNote).size();
    User().Click("X_Button_Apply");
    User().Settle();
    EXPECT_TRUE(saved());
    EXPECT_EQ(_server.Requests(ServerPaths::AddNote).size(), sent);
    Leave();

    // A change and a deletion whose replies were cut are done.
    User().Click(Text("Said once"));
    User().Click("Button_Edit");
    User().Press("End");
    _server.SetFault(ServerPaths::UpdateNote, Fault::Drop());
    Write(", kept");
    User().Settle();
    EXPECT_TRUE(saved());
    Leave();
    _server.SetFault(ServerPaths::DeleteNote, Fault::Drop());
    User().Click(User().FindAll("DeleteButton").back());
    User().Settle();
    EXPECT_EQ(rows(), 2u);
    EXPECT_FALSE(User().IsVisible("btn_OK"));

    // One that the server deleted while nothing could tell: the next try finds it gone.
    _server.SetFault(ServerPaths::Notes, Fault::Fail(500));
    User().Click(User().FindAll("DeleteButton").back());
    Dismiss("The note could not be deleted.");
    EXPECT_EQ(rows(), 2u);
    _server.ClearFaults();
    User().Click(User().FindAll("DeleteButton").back());
    User().Settle();
    EXPECT_EQ(rows(), 1u);
    EXPECT_FALSE(User().IsVisible("btn_OK"));

    Close();
    Open();
    EXPECT_EQ(rows(), 1u);
    EXPECT_EQ(User().FindAll(Text("Said once, kept")).size() + User().FindAll(Text("Said twice")).size() +
                  User().FindAll(Text("Said late")).size(),
              1u);
}

TEST_P(Notes, AreMadeOnTheServerOnlyOnceWrittenAndKeptOnTheWayOut) {
    Start();
    SignIn("pupil");
    Open();
    User().Click("Button_Add");
    User().Click(Back);
    User().Expect("NotesPanel/Empty");
    User().Click("Button_Add");
    User().Type("  ");
    Stop();
    EXPECT_THAT(_server.Requests(ServerPaths::AddNote), IsEmpty());

    Start();
    SignIn("pupil");
    Open();
    User().Expect("NotesPanel/Empty");
    User().Click("Button_Add");
    User().Type("Written but not applied");
    Leave();
    User().Expect(Text("Written but not applied"));

    User().Click(Text("Written but not applied"));
    User().Click("Button_Edit");
    User().Press("Ctrl+A");
    User().Type("Changed on the way out");
    Leave();
    Close();
    Open();
    User().Expect(Text("Changed on the way out"));
    EXPECT_EQ(User().FindAll("DeleteButton").size(), 1u);
    EXPECT_EQ(_server.Requests(ServerPaths::AddNote).size(), 1u);

    // Emptied, it is deleted.
    User().Click(Text("Changed on the way out"));
    User().Click("Button_Edit");
    User().Press("Ctrl+A");
    User().Press("Delete");
    User().Click(Back);
    User().Expect("NotesPanel/Empty");
    EXPECT_EQ(_server.Requests(ServerPaths::DeleteNote).size(), 1u);
}

} // namespace
} // namespace VRK::Testing
