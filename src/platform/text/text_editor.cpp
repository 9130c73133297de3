/*
 * Keeps an edited UTF-8 string together with a caret and an anchor, the two ends of its selection.
 * Insertion and erasure both end in Insert, which splices repaired text over the selection and
 * lets MoveTo collapse caret and anchor behind it. StepFrom finds where a move or an erasure
 * reaches, using the boundaries that ICU gives.
 */
#include "platform/text/text_editor.h"

#include "platform/base/strings.h"

namespace VRK {

void TextEditor::SetText(std::string_view text) {
    // Measured before the text is replaced. With the caret at 3 in "12a", setting "12" leaves it
    // at 2; the min below keeps a shorter text from wrapping the subtraction.
    const std::size_t fromEnd = _text.size() - _caret;
    _text = RepairUtf8(text);
    MoveTo(_text.size() - std::min(fromEnd, _text.size()));
}

void TextEditor::MoveTo(std::size_t offset, Selecting selecting) {
    const auto boundaries = Boundaries(_text, TextUnit::Character);
    // An offset inside a character moves on to that character's end. Leaving the last boundary out
    // of the search makes any offset past the end land on it.
    _caret = *std::lower_bound(boundaries.begin(), boundaries.end() - 1, offset);
    if (selecting == Selecting::No) _anchor = _caret;
}

void TextEditor::Move(Direction direction, TextUnit unit, Selecting selecting) {
    if (HasSelection() && selecting == Selecting::No && unit == TextUnit::Character) {
        MoveTo(direction == Direction::Back ? SelectionBegin() : SelectionEnd());
    } else {
        MoveTo(StepFrom(_caret, direction, unit), selecting);
    }
}

void TextEditor::SelectAll() {
    _anchor = 0;
    _caret = _text.size();
}

void TextEditor::SelectWordAt(std::size_t offset) {
    if (_text.empty()) return;
    const auto boundaries = Boundaries(_text, TextUnit::Word);
    // In "ab cd" the boundaries are 0, 2, 3 and 5, so offset 3 selects 3 to 5. Offset 5 finds
    // nothing greater and gets the last unit too.
    const auto end = std::upper_bound(boundaries.begin(), boundaries.end() - 1, offset);
    _anchor = end[-1];
    _caret = *end;
}

void TextEditor::Insert(std::string_view text) {
    const std::string valid = RepairUtf8(text);
    const std::size_t begin = SelectionBegin();
    _text.replace(begin, SelectionEnd() - begin, valid);
    MoveTo(begin + valid.size());
}

void TextEditor::Erase(Direction direction, TextUnit unit) {
    // At the edge of the text the step leads nowhere, the selection stays empty and nothing is
    // removed.
    if (!HasSelection()) _anchor = StepFrom(_caret, direction, unit);
    Insert({});
}

std::size_t TextEditor::StepFrom(std::size_t offset, Direction direction, TextUnit unit) const {
    auto boundaries = Boundaries(_text, unit);
    if (direction == Direction::Back) std::reverse(boundaries.begin(), boundaries.end());

    for (const std::size_t boundary : boundaries) {
        if (direction == Direction::Back ? boundary >= offset : boundary <= offset) continue;
        const auto [begin, end] = std::minmax(offset, boundary);
        // A word move does not stop after mere blanks: from 2 in "ab cd" it passes 3 and goes on
        // to 5.
        const bool passesOnlyBlanks = Trim(std::string_view(_text).substr(begin, end - begin)).empty();
        if (unit == TextUnit::Character || !passesOnlyBlanks) return boundary;
    }
    return boundaries.back();
}

} // namespace VRK
