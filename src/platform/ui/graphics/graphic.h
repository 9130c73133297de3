#pragma once

#include "platform/ui/graphics/graphic_painter.h"
#include "platform/ui/ui_component.h"

namespace VRK {

/// Something that a canvas draws in an object's rectangle, over the parent and under the children. What it paints is
/// kept until it asks to be repainted, or its rectangle, the pixels under it or the glyph atlas change.
class Graphic : public UiComponent {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { SetAndRepaint(_color, color); }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    /// Whether the pointer stops at its rectangle, however transparent it is.
    bool TakesPointer() const { return _takesPointer; }
    void SetTakesPointer(bool takesPointer) {
        if (std::exchange(_takesPointer, takesPointer) != takesPointer) NoteChange();
    }

    /// For the canvas. `atlasEdition` changes whenever the glyph atlas has been emptied.
    const GraphicPainter& Painting(const std::optional<PixelGrid>& grid, int atlasEdition);
    /// Whether what it paints has changed in a way that it was not told of, and so has not noted.
    bool HasChangedUnnoted() const { return IsPaintingStale(); }

protected:
    /// Only for graphics that can be seen, after layout. It must not change the tree.
    virtual void OnPaint(GraphicPainter& painter) = 0;
    void Repaint() {
        _painting.reset();
        NoteChange();
    }
    /// For a change that the graphic is not told of.
    virtual bool IsPaintingStale() const { return false; }

    template <class T>
    void SetAndRepaint(T& field, const std::type_identity_t<T>& value) {
        if (std::exchange(field, value) != value) Repaint();
    }

    Color _color = Color::White;
    bool _takesPointer = true;

private:
    std::optional<GraphicPainter> _painting;
    Rect _paintedRect;
    int _paintedAtlasEdition = 0;

    VRK_FIELDS(Graphic, UiComponent, _color, _takesPointer)
};

} // namespace VRK
