#pragma once

#include "platform/render/rendering.h"
#include "platform/ui/canvas/batcher.h"
#include "platform/ui/canvas/survey.h"
#include "platform/ui/fwd.h"

namespace VRK {

/// What the canvas system keeps of a canvas from one frame to the next: its batches, and what it surveyed and painted
/// while nothing in it changes. A canvas that only moves, as a label in the world does, is then drawn again from its
/// batches as they are.
struct CanvasMemory {
    /// A control's own look as it was painted, which may change without its telling anyone.
    struct ControlLook {
        Ref<Selectable> control;
        std::optional<PixelGrid> grid;
        std::vector<GraphicPainter::Run> state;
        std::vector<GraphicPainter::Run> ring;
    };

    Batcher batcher;
    /// The edition of the tree that `placements` were surveyed in; none while zero.
    std::uint64_t surveyed = 0;
    Placement top;
    std::vector<Placement> placements;
    /// Those of `placements` that take the pointer, once a hit test has asked.
    std::optional<std::vector<std::size_t>> takers;
    /// Whether the batches are a painting of `placements`, with these.
    bool isPainted = false;
    int atlasEdition = 0;
    const SceneObject* focused = nullptr;
    std::vector<Ref<Graphic>> graphics;
    std::vector<ControlLook> controls;
};

/// The service that keeps the canvases fitted to the screen, draws them, and finds what lies under a point.
class CanvasSystem : public Owner, public IDrawable {
public:
    CanvasSystem();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// The objects that take the pointer at a screen point, the topmost first.
    std::vector<Ref<SceneObject>> HitTest(Vector2 screenPoint);
    /// The outermost canvases, in the order drawn.
    std::vector<Ref<Canvas>> Roots() const;

    void CollectDraws(const Camera* camera, View& view) override;

    /// How many times a canvas has been surveyed, and painted into its batches.
    std::size_t SurveysTaken() const { return _surveysTaken; }
    std::size_t PaintingsMade() const { return _paintingsMade; }

private:
    void BeginLayout();
    /// Those that are outermost or sorted by themselves, the hindmost first.
    std::vector<Ref<Canvas>> Sorted() const;
    /// Kept while nothing in the canvas has changed.
    const std::vector<Placement>& SurveyOf(Canvas& canvas);
    /// Whether its batches still show what it would paint.
    bool IsPaintingKept(Canvas& canvas) const;
    const SceneObject* FocusedIn(const Canvas& canvas) const;
    const std::vector<std::size_t>& TakersOf(Canvas& canvas);
    void Paint(Canvas& canvas);
    void CopyNewGlyphs();

    std::vector<Ref<Canvas>> _canvases;
    std::shared_ptr<Texture> _glyphAtlas;
    int _atlasEdition = 0;
    std::size_t _surveysTaken = 0;
    std::size_t _paintingsMade = 0;
};

} // namespace VRK
