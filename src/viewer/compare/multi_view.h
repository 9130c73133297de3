#pragma once

#include "platform/ui/canvas/canvas.h"
#include "viewer/compare/render_view.h"

namespace VRK::Views {

enum class MultiViewType { Main, Multimodel, Multipart };

/// A further view, with a render layer and a camera of its own. Whoever creates it destroys it, with all that it shows.
class MultiView final : public ViewBase {
public:
    using Factory = ViewFactory<MultiView, int, MultiViewType>;

    /// Moves to that layer, and shows the block of that type.
    void Construct(int renderLayerIndex, MultiViewType type);

    /// Shows a copy of a part, centred on the point that the camera turns about, in place of what was shown. The copy
    /// is neither highlighted nor does it answer the pointer. `orientation` is that of the model's container.
    void ShowPart(const SceneObject& part, Quaternion orientation) const;
    /// The same for a whole model, which keeps its place.
    void ShowModel(const SceneObject& model, Quaternion orientation) const;

    /// The parent of everything that it shows.
    Ref<SceneObject> RenderLayer;
    Ref<RenderView> MultimodelView;
    Ref<RenderView> MultipartView;

private:
    /// Keeps the controls at the screen's scale, and a line between this view and one to its left.
    void OnLateUpdate() override;
    Ref<SceneObject> ShowCopy(const SceneObject& original, Quaternion orientation) const;

    Ref<Canvas> _canvas;
    Ref<SceneObject> _frame;

    VRK_COMPONENT(MultiView, ViewBase, RenderLayer, MultimodelView, MultipartView, _canvas, _frame)
};

} // namespace VRK::Views
