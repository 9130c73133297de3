#pragma once

#include "platform/render/draw_list.h"
#include "platform/ui/graphics/graphic_painter.h"

namespace VRK {

/// Gathers a canvas's paintings into few meshes. A run joins the earliest batch of its kind that comes after all that
/// it overlaps, so the picture is that of drawing them in order. Clipping is done here, and never splits a batch.
class Batcher {
public:
    void Add(const GraphicPainter& painting, const Matrix4& toSurface, const Rect& clip, float alpha);
    /// Adds a copy of `pattern` for each batch, and begins anew. Meshes and materials are kept from one time to the
    /// next, so that the renderer can tell when nothing has changed, and where a batch of the same quads has.
    void Finish(const Draw& pattern, bool testsDepth, const std::shared_ptr<Texture>& glyphAtlas, DrawList& draws);
    /// Adds a copy of `pattern` for each batch of the last `Finish`, as they were.
    void Repeat(const Draw& pattern, bool testsDepth, DrawList& draws);

private:
    struct Batch {
        GraphicPainter::Kind kind;
        std::shared_ptr<Texture> texture;
        MeshData data;
        std::vector<Rect> covered;
        /// Where its boxes are filled with opaque colour.
        std::vector<Rect> opaque;
    };

    struct Output {
        std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
        std::shared_ptr<Material> material = std::make_shared<Material>("UI");
        std::vector<Rect> opaque;
    };

    Batch& BatchFor(const GraphicPainter::Run& run, const Rect& bounds);

    std::vector<Batch> _batches;
    std::vector<Output> _outputs;
    bool _testsDepth = false; ///< As the materials of `_outputs` have it.
};

} // namespace VRK
