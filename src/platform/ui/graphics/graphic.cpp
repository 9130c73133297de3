/*
 * Gives the canvas a cached painting and calls OnPaint only when the rectangle, grid or atlas
 * edition differs, or the graphic says it is stale.
 */
#include "platform/ui/graphics/graphic.h"

namespace VRK {

const GraphicPainter& Graphic::Painting(const std::optional<PixelGrid>& grid, int atlasEdition) {
    const Rect rect = GetRect().LocalRect();
    if (!_painting || !_painting->Suits(grid) || rect != _paintedRect || atlasEdition != _paintedAtlasEdition ||
        IsPaintingStale()) {
        // A fresh painter starts with no runs and has not snapped yet.
        GraphicPainter painter(grid);
        OnPaint(painter);
        _painting = std::move(painter);
        _paintedRect = rect;
        _paintedAtlasEdition = atlasEdition;
    }
    return *_painting;
}

} // namespace VRK
