/*
 * Drives a text field through real key presses, clicks and the clipboard, then reads back its
 * text, its selection and the events it raised. MakeField builds a form with the field and a
 * button, starts logging submissions and endings into one string, and clicks the field so that
 * typing reaches it. Tests therefore call MakeField first, and the order of entries in the log is
 * part of what they check.
 */
#include "platform/ui/text/input_field.h"

#include "drive/driver.h"
#include "platform/templates/templates.h"
#include "support/runtime_test.h"

namespace VRK {
namespace {

class InputFieldTest : public Testing::RuntimeTest {
protected:
    /// A field 300 wide at the top left, with a button after it.
    void MakeField(std::string_view fields = "") {
        // The text passes through fmt, so doubled braces come out single and the one bare pair
        // takes `fields`, further YAML entries for the input field.
        _form = Service<Templates>().Build(fmt::format(R"(
name: Form
canvas: {{}}
children:
  - name: Field
    rect: {{anchor: topLeft, size: [300, 70]}}
    inputField: {{label: Text, placeholder: Hint, {}}}
    children: [{{name: Hint, label: {{text: Name}}}}, {{name: Text, label: {{}}}}]
  - {{name: Next, rect: {{anchor: center, size: 50}}, button: {{}}}}
)",
                                                       fields));
        _field = _form->Get<InputField>("Field");
        _field->Submitted.Add(this, [&](const std::string& text) { _events += "submitted " + text + ";"; });
        _field->EditingEnded.Add(this, [&](const std::string& text) { _events += "ended " + text + ";"; });
        _user.Click("Field");
    }

    void Press(std::initializer_list<const char*> chords) {
        for (const char* chord : chords) _user.Press(chord);
    }

    Drive::Driver _user{_runtime};
    Ref<SceneObject> _form;
    Ref<InputField> _field;
    std::string _events;
};

TEST_F(InputFieldTest, TypesSelectsAndUsesTheClipboard) {
    MakeField();
    EXPECT_TRUE(_user.IsVisible(Drive::Text("Name")));
    _user.Type("<b>blå bær");
    EXPECT_TRUE(_user.IsVisible(Drive::Text("<b>blå bær"))) << "What is typed is no markup";
    EXPECT_FALSE(_user.IsVisible(Drive::Text("Name")));

    // Cuts "bær", deletes the space before it, pastes the word at the start to get "bær<b>blå",
    // and then deletes the "<" after the caret.
    Press({"Ctrl+Shift+Left", "Ctrl+X", "Backspace", "Home", "Ctrl+V", "Delete"});
    EXPECT_EQ(_field->Text(), "bærb>blå");
}

TEST_F(InputFieldTest, APasteIsCleanedAndKeptWithinTheLimit) {
    MakeField("characterLimit: 6");
    Service<Input>().SetClipboard("æ\r\nø\x01\tå and more\n");
    _user.Type("x");
    Press({"Ctrl+V"});
    _user.Type("y");
    // The line break and the tab each become a space and the control character vanishes. After "x"
    // there is room for five characters, "æ ø å", so the rest of the paste and the "y" are
    // refused. The limit counts characters, not bytes.
    EXPECT_EQ(_field->Text(), "xæ ø å");
}

TEST_F(InputFieldTest, APasswordIsNeitherShownNorCopied) {
    MakeField("password: true");
    _user.Type("sø t");
    Press({"Ctrl+A", "Ctrl+C", "Ctrl+X"});
    EXPECT_EQ(_field->TextLabel()->Text(), "••••");
    EXPECT_EQ(Service<Input>().Clipboard(), "");

    // The caret is looked up by byte offset, and a dot takes three bytes in UTF-8, hence the size
    // of the string instead of 2.
    const Rect afterTwoDots = _field->TextLabel()->Layout().CaretAt(std::string("••").size());
    // The caret's x counts from the middle of the field, which is 300 by 70 at the top left, so
    // its middle is at 150, 35.
    _user.ClickAt({150 + afterTwoDots.x, 35});
    _user.Type("!");
    _field->SetPassword(false);
    EXPECT_EQ(_field->TextLabel()->Text(), "sø! t");
}

TEST_F(InputFieldTest, EditingEndsOnceAndIsTakenUpAgain) {
    MakeField();
    _user.Type("a");
    Press({"Return"});
    _user.Click("Next");
    // Return and the click that follows may raise only one ending between them.
    EXPECT_EQ(std::exchange(_events, {}), "submitted a;ended a;");

    // Coming back by keyboard selects the old text, so "b" replaces "a". After Escape the next key
    // resumes editing, and "c" is added to "b".
    Press({"Shift+Tab"});
    _user.Type("b");
    Press({"Escape"});
    _user.Type("c");
    Press({"Tab"});
    EXPECT_EQ(_events, "ended b;ended bc;");
}

TEST_F(InputFieldTest, AListenerMayRewriteTheTextOrDestroyTheField) {
    MakeField();
    _field->ValueChanged.Add(this, [&](const std::string& text) { _field->SetText(ReplaceAll(text, "/", "")); });
    _field->Submitted.Add(this, [&] { _form->DestroyImmediately(); });
    _user.Type("ac");
    Press({"Left"});
    // The listener strips the slash while the caret is between "a" and "c". The caret has to stay
    // there for "b" to give "abc".
    _user.Type("/b");
    Press({"Return"});
    // The log was subscribed first and so still hears the submission. No ending follows once the
    // form is destroyed.
    EXPECT_EQ(_events, "submitted abc;");
}

TEST_F(InputFieldTest, ALongLineScrollsWithTheCaret) {
    MakeField();
    _user.Type("A line that is much longer than the field is wide");
    // Drags back from the right edge. The end of the text can be there only if the line has
    // scrolled, and glyph widths decide whether the "w" is caught.
    _user.Drag({298, 35}, {255, 35});
    EXPECT_THAT(_field->Editor().Selection(), testing::AnyOf("ide", "wide"));
}

TEST_F(InputFieldTest, SeveralLinesTakeReturnAndTheArrows) {
    MakeField("multiline: true");
    _field->SetText("one\ntwo\nthree\nfour");
    // From the end of "four" two steps up lead to "two", and Return opens a new line after it.
    Press({"Ctrl+End", "Up", "Up", "End", "Return"});
    _user.Type("2");
    EXPECT_EQ(_field->Text(), "one\ntwo\n2\nthree\nfour");

    _user.Scroll("Field", -20);
    _user.ClickAt({290, 60});
    EXPECT_EQ(_field->Editor().Caret(), _field->Text().size());
}

TEST_F(InputFieldTest, AReadOnlyTextCanOnlyBeCopied) {
    MakeField("readOnly: true, markup: true, text: 'The <b>aorta</b>'");
    Press({"Ctrl+A", "Ctrl+X", "Delete", "Ctrl+V"});
    _user.Type("x");
    EXPECT_EQ(_field->Text(), "The <b>aorta</b>");
    // Cutting acts as copying here, and the copy holds the text as shown, without its markup.
    EXPECT_EQ(Service<Input>().Clipboard(), "The aorta");
}

} // namespace
} // namespace VRK
