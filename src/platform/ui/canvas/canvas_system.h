#pragma once

#include "platform/render/rendering.h"
#include "platform/ui/canvas/survey.h"

namespace VRK {

class Canvas;

/// The service that keeps the canvases fitted to the screen, draws them, and finds what lies under a point.
class CanvasSystem : public Owner, public IDrawable {
public:
    CanvasSystem();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// The objects that take the pointer at a screen point, the topmost first.
    std::vector<Ref<SceneObject>> HitTest(Vector2 screenPoint) const;
    /// The outermost canvases, in the order drawn.
    std::vector<Ref<Canvas>> Roots() const;

    void CollectDraws(const Camera* camera, View& view) override;

private:
    void BeginLayout();
    /// Those that are outermost or sorted by themselves, the hindmost first.
    std::vector<Ref<Canvas>> Sorted() const;
    static std::vector<Placement> SurveyOf(const Canvas& canvas);
    void Paint(Canvas& canvas) const;
    void CopyNewGlyphs();

    std::vector<Ref<Canvas>> _canvases;
    std::shared_ptr<Texture> _glyphAtlas;
    int _atlasEdition = 0;
};

} // namespace VRK
