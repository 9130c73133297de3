#pragma once

#include "platform/text/text_editor.h"
#include "platform/ui/text/label.h"

namespace VRK {

/// The visible half of an input field: shows an editor's text in a label, scrolled and cut to the label's rectangle,
/// with the selection and the caret. Offsets are those of the editor, also while the text is masked.
class FieldDisplay final : public Owner, public ILabelPainter {
public:
    struct Look {
        bool isMasked = false;
        bool showsSelection = false;
        bool showsCaret = false;
        Color caretColor;
        Color selectionColor;

        bool operator==(const Look&) const = default;
    };

    explicit FieldDisplay(const TextEditor& editor) : _editor(editor) {}

    void Attach(Ref<Label> label);
    void SetLook(const Look& look);
    /// What the label must hold.
    std::string ShownText() const;

    /// The place for the caret nearest to a point on the screen.
    std::size_t OffsetAt(Vector2 screenPoint) const;
    /// The place that many lines below the caret, as near to straight below as can be.
    std::size_t OffsetLinesAway(int lines) const;
    /// The first and the last place on the caret's line.
    std::pair<std::size_t, std::size_t> CaretLine() const;
    int LinesInView() const;

    /// How far the view lies below the top of the text, and how far it can.
    float Scroll() const { return -ClampedShift().y; }
    float MaxScroll() const;
    void SetScroll(float scroll) { SetShift({_shift.x, -scroll}); }
    void ScrollToStart();
    void ScrollToCaret();

    void PaintLabel(GraphicPainter& painter) override;

private:
    std::size_t ToShown(std::size_t offset) const;
    std::size_t FromShown(std::size_t offset) const;
    Rect CaretArea() const;
    Vector2 ClampedShift() const;
    void SetShift(Vector2 shift);

    const TextEditor& _editor;
    Ref<Label> _label;
    Look _look;
    Vector2 _shift; ///< Of the view over the text.
};

} // namespace VRK
