/*
 * Turns keystrokes into changes of the editor. `OnKeystroke` offers a key to the clipboard, then
 * to navigation, then to editing, and the first that takes it ends the search. `Commit` then
 * carries the result to the text, the label and the listeners. Typed and pasted text both pass
 * through `Enter`, which filters it and applies the character limit.
 */
#include "platform/scene/runtime.h"
#include "platform/ui/text/input_field.h"

namespace VRK {
namespace {

using Direction = TextEditor::Direction;

/// Without control characters, apart from the line breaks that a field of several lines takes.
std::string Printable(std::string_view text, bool keepsLineBreaks) {
    // A line that is copied often brings its end along.
    while (!keepsLineBreaks && (text.ends_with('\n') || text.ends_with('\r'))) text.remove_suffix(1);

    std::string printable;
    // A pair of "\r\n" is joined first, so that it counts as one break. From "a\r\nb\tc" come
    // "a\nb c" with line breaks kept and "a b c" without.
    for (const char byte : ReplaceAll(text, "\r\n", "\n")) {
        if (byte == '\n' || byte == '\r') {
            printable += keepsLineBreaks ? '\n' : ' ';
        } else if (byte == '\t') {
            // Where `char` is signed, the bytes of non-ASCII characters are negative, and without
            // the cast they would be dropped as control characters.
            printable += ' ';
        } else if (static_cast<unsigned char>(byte) >= ' ' && byte != '\x7F') {
            printable += byte;
        }
    }
    return printable;
}

} // namespace

bool InputField::OnKeystroke(const Keystroke& keystroke) {
    if (!IsUsable()) return false;
    if (keystroke.key == Key::Escape) {
        EndEditing();
        // Reported as unused, so the caller can still act on Escape.
        return false;
    }
    if (!_multiline && (keystroke.key == Key::Return || keystroke.key == Key::KeypadEnter)) {
        Submit();
        return true;
    }
    // The order matters: Shift+Delete has to reach the clipboard before `Edit` would take it for a
    // plain Delete.
    if (!UseClipboard(keystroke) && !Navigate(keystroke) && !Edit(keystroke)) return false;

    // Also takes up editing again after Escape, and restarts the blink.
    BeginEditing();
    Commit();
    return true;
}

bool InputField::Navigate(const Keystroke& keystroke) {
    const auto selecting = keystroke.withShift ? TextEditor::Selecting::Yes : TextEditor::Selecting::No;
    const auto moveTo = [&](std::size_t offset) {
        _editor.MoveTo(offset, selecting);
        return true;
    };
    // On a single line this is false without moving, which leaves Up, Down and the page keys to
    // the caller.
    const auto moveLines = [&](int lines) { return _multiline && moveTo(_display.OffsetLinesAway(lines)); };
    const auto step = [&](Direction direction) {
        // Word jumps would give away where the blanks of a password are.
        if (keystroke.withControl && _password) return moveTo(direction == Direction::Back ? 0 : _text.size());
        _editor.Move(direction, keystroke.withControl ? TextUnit::Word : TextUnit::Character, selecting);
        return true;
    };

    switch (keystroke.key) {
        case Key::Left: return step(Direction::Back);
        case Key::Right: return step(Direction::Forward);
        case Key::Up: return moveLines(-1);
        case Key::Down: return moveLines(1);
        case Key::PageUp: return moveLines(-_display.LinesInView());
        case Key::PageDown: return moveLines(_display.LinesInView());
        case Key::Home: return moveTo(keystroke.withControl ? 0 : _display.CaretLine().first);
        case Key::End: return moveTo(keystroke.withControl ? _text.size() : _display.CaretLine().second);
        case Key::A:
            if (keystroke.withControl) _editor.SelectAll();
            return keystroke.withControl;
        default: return false;
    }
}

bool InputField::Edit(const Keystroke& keystroke) {
    if (_readOnly) return false;
    switch (keystroke.key) {
        // Typed text comes without a key.
        case Key::None: Enter(keystroke.text); return true;
        case Key::Space: return true; // The blank itself arrives as text.
        // Reached on several lines only, as `OnKeystroke` submits a single line before.
        case Key::Return:
        case Key::KeypadEnter: Enter("\n"); return true;
        case Key::Backspace: Erase(Direction::Back, keystroke.withControl); return true;
        case Key::Delete: Erase(Direction::Forward, keystroke.withControl); return true;
        default: return false;
    }
}

bool InputField::UseClipboard(const Keystroke& keystroke) {
    const auto isChord = [&](Key withControl, Key withShift) {
        return (keystroke.withControl && keystroke.key == withControl) ||
               (keystroke.withShift && keystroke.key == withShift);
    };
    const bool cuts = isChord(Key::X, Key::Delete);
    const bool copies = keystroke.withControl && (keystroke.key == Key::C || keystroke.key == Key::Insert);
    const bool pastes = isChord(Key::V, Key::Insert);

    Input& input = Service<Input>();
    // The selection of a password is neither copied nor cut.
    if ((cuts || copies) && _editor.HasSelection() && !_password) {
        input.SetClipboard(_editor.Selection());
        // Inserting nothing over the selection removes it.
        if (cuts && !_readOnly) _editor.Insert({});
    } else if (pastes && !_readOnly) {
        Enter(input.Clipboard());
    }
    // True even if nothing was done. Otherwise Shift+Delete without a selection would go on to
    // `Edit` and erase a character.
    return cuts || copies || pastes;
}

void InputField::Enter(std::string_view text) {
    std::string entered = Printable(text, _multiline);
    if (_characterLimit > 0) {
        // The selection is about to be replaced and does not count. With a limit of 10 and 9
        // characters, 3 of them selected, 6 are kept and there is room for 4.
        const std::size_t kept = CountCharacters(_editor.Text()) - CountCharacters(_editor.Selection());
        // A text set by code may exceed the limit. The minimum keeps the unsigned subtraction from
        // wrapping: 12 kept at a limit of 10 leaves room for 0.
        const std::size_t room = _characterLimit - std::min<std::size_t>(kept, _characterLimit);
        // Cuts at the end of a character, as a cut at a byte could split one.
        entered.resize(FirstCharacters(entered, room).size());
    }
    // An empty insertion would delete the selection, so a paste with nothing usable in it, or
    // without room, leaves the text alone.
    if (!entered.empty()) _editor.Insert(entered);
}

void InputField::Erase(Direction direction, bool isByWord) {
    // Selects everything on that side of the caret for `Erase` to remove, since stopping at a word
    // would show where the blanks of a password are.
    if (isByWord && _password && !_editor.HasSelection()) {
        _editor.MoveTo(direction == Direction::Back ? 0 : _text.size(), TextEditor::Selecting::Yes);
    }
    _editor.Erase(direction, isByWord ? TextUnit::Word : TextUnit::Character);
}

} // namespace VRK
