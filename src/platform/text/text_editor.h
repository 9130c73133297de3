#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text/unicode.h"

namespace VRK {

/// A text with a caret and a selection, and the edits that typing makes. Offsets count bytes, and always lie between
/// whole characters.
class TextEditor {
public:
    enum class Direction { Back, Forward };
    /// Whether a move drags the selection along.
    enum class Selecting { No, Yes };

    const std::string& Text() const { return _text; }
    /// The caret keeps its distance from the end, so that it stays put when something just typed is filtered out.
    void SetText(std::string_view text);

    std::size_t Caret() const { return _caret; }
    std::size_t SelectionBegin() const { return std::min(_caret, _anchor); }
    std::size_t SelectionEnd() const { return std::max(_caret, _anchor); }
    bool HasSelection() const { return _caret != _anchor; }
    std::string Selection() const { return _text.substr(SelectionBegin(), SelectionEnd() - SelectionBegin()); }

    void MoveTo(std::size_t offset, Selecting selecting = Selecting::No);
    /// By a character, or to the next beginning or end of a word.
    void Move(Direction direction, TextUnit unit, Selecting selecting = Selecting::No);
    void SelectAll();
    void SelectWordAt(std::size_t offset);

    /// Replaces the selection.
    void Insert(std::string_view text);
    /// Removes the selection or, without one, what a move would pass.
    void Erase(Direction direction, TextUnit unit);

private:
    std::size_t StepFrom(std::size_t offset, Direction direction, TextUnit unit) const;

    std::string _text;
    std::size_t _caret = 0;
    std::size_t _anchor = 0; ///< The other end of the selection.
};

} // namespace VRK
