/*
 * Checks moving, selecting, erasing and inserting in a TextEditor, whose offsets count bytes of
 * UTF-8.
 */
#include "platform/text/text_editor.h"

#include <gmock/gmock.h>

namespace VRK {
namespace {

using enum TextEditor::Direction;
using enum TextUnit;

/// The text with its selection in brackets.
std::string Shown(const TextEditor& editor) {
    // The closing bracket goes in first, as the opening one would shift the end.
    return std::string(editor.Text()).insert(editor.SelectionEnd(), "]").insert(editor.SelectionBegin(), "[");
}

TEST(TextEditor, MovesAndErasesByWholeCharactersAndWords) {
    TextEditor editor;
    editor.SetText("rød  bla\u030A, grønn");
    editor.Erase(Back, Word);
    editor.Move(Back, Word);
    EXPECT_EQ(Shown(editor), "rød  bla\u030A[], ");

    // Takes the letter and its combining ring together.
    editor.Erase(Back, Character);
    editor.Move(Back, Word, TextEditor::Selecting::Yes);
    editor.Move(Back, Word, TextEditor::Selecting::Yes);
    EXPECT_EQ(Shown(editor), "[rød  bl], ");

    // The caret is now at the start, so the next erase finds nothing.
    editor.Move(Back, Character);
    editor.Erase(Back, Character);
    editor.Move(Forward, Word);
    editor.Erase(Forward, Word);
    EXPECT_EQ(Shown(editor), "rød[], ");

    // Offset 2 lies between the two bytes of "ø", and the whole word is still selected.
    editor.SelectWordAt(2);
    editor.Insert("æ\xFF");
    EXPECT_EQ(Shown(editor), "æ\uFFFD[], ");
}

TEST(TextEditor, TheCaretStaysPutWhenTypingIsFilteredOut) {
    TextEditor editor;
    editor.SetText("åre");
    // "å" takes two bytes, so 2 is the place right after it.
    editor.MoveTo(2);
    editor.Insert(":");
    editor.SetText("åre");
    EXPECT_EQ(Shown(editor), "å[]re");

    // Offset 2 would fall inside the three bytes of "€", so the caret moves to the end.
    editor.SetText("€");
    EXPECT_EQ(Shown(editor), "€[]");
}

} // namespace
} // namespace VRK
