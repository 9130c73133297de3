#pragma once

#include <optional>
#include <string>

#include "platform/ui/graphics/graphic.h"
#include "platform/ui/layout/layout_element.h"

namespace VRK {

VRK_ENUM(FontWeight, Regular, Semibold, Bold)
VRK_ENUM(HorizontalAlign, Left, Center, Right)
VRK_ENUM(VerticalAlign, Top, Middle, Bottom)
VRK_ENUM(TextOverflow, Spill, Ellipsis)

/// Draws a label's text in its place, as an input field does to scroll it and to show a caret.
class ILabelPainter {
public:
    virtual ~ILabelPainter() = default;
    virtual void PaintLabel(GraphicPainter& painter) = 0;
};

/// A text in its rectangle, on any kind of canvas. See `TextFormat` for the fields, and `StyledText` for the markup.
///
///     label: {text: Human heart, size: 26, weight: semibold, align: center, maxLines: 2}
class Label : public Graphic, public ILayoutElement {
public:
    /// As it was set, with any tags.
    const std::string& Text() const { return _text; }
    void SetText(const std::string& text) { SetAndReshape(_text, text); }
    /// As it is read: without its tags.
    const std::string& PlainText() const { return Shaped().Source().text; }
    /// Off for what a user wrote, which is shown as it stands.
    void SetMarkup(bool readsMarkup) { SetAndReshape(_markup, readsMarkup); }

    /// Before any shrinking to fit.
    float FontSize() const { return HasWholeSizes() ? std::trunc(_size) : _size; }
    void SetFontSize(float size) { SetAndReshape(_size, size); }
    FontWeight Weight() const { return _weight; }
    void SetWeight(FontWeight weight) { SetAndReshape(_weight, weight); }
    void SetItalic(bool isItalic) { SetAndReshape(_italic, isItalic); }
    bool IsUnderlined() const { return _underline; }
    void SetUnderlined(bool isUnderlined) { SetAndReshape(_underline, isUnderlined); }

    TextFormat Format() const;
    void SetFormat(const TextFormat& format);

    /// On lines as long as they like.
    float PreferredWidth() const;
    /// At the rectangle's present width.
    float PreferredHeight() const;
    /// The text as it now lies in the rectangle. Valid until either changes.
    const TextLayout& Layout() const;
    std::optional<TextLink> LinkAt(Vector2 screenPoint) const;

    void SetPainter(Ref<ILabelPainter> painter) { _painter = std::move(painter); }
    using Graphic::Repaint;

    std::optional<LayoutSize> Measure(Dimension dimension) override;

protected:
    virtual bool HasWholeSizes() const { return false; }

    void OnFieldsSet() override { Reshape(); }
    void OnEnabled() override { GetRect().MarkLayoutDirty(); }
    void OnDisabled() override { GetRect().MarkLayoutDirty(); }
    void OnPaint(GraphicPainter& painter) override;

private:
    template <class T>
    void SetAndReshape(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Reshape();
    }

    void Reshape();
    const ShapedText& Shaped() const;

    std::string _text;
    bool _markup = true;
    float _size = TextStyle().size;
    FontWeight _weight = FontWeight::Regular;
    bool _italic = false;
    bool _underline = false;

    HorizontalAlign _align = HorizontalAlign::Left;
    VerticalAlign _verticalAlign = VerticalAlign::Middle;
    bool _wrap = true;
    TextOverflow _overflow = TextOverflow::Spill;
    int _maxLines = 0;
    float _lineSpacing = 1;
    float _minSize = 0;

    Ref<ILabelPainter> _painter;
    mutable std::optional<ShapedText> _shaped;
    mutable std::optional<TextLayout> _layout;
    mutable Rect _layoutBox;

    VRK_COMPONENT(Label, Graphic, _text, _markup, _size, _weight, _italic, _underline, _align, _verticalAlign, _wrap,
                  _overflow, _maxLines, _lineSpacing, _minSize, SetText)
};

/// A label whose font size is a whole number: a size that is set, or that it shrinks to, loses its fraction.
class PlainLabel final : public Label {
private:
    bool HasWholeSizes() const override { return true; }

    VRK_COMPONENT(PlainLabel, Label)
};

} // namespace VRK
