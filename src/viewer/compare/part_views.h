#pragma once

#include "viewer/compare/multi_view.h"
#include "viewer/stage/model_stage.h"

namespace VRK::Views {

/// Makes a view of one part of a stage's model, in that stage's language. The caller gives it a viewport, answers its
/// close button and destroys it.
Ref<MultiView> CreatePartView(ViewerContext& viewer, const MultiView::Factory& views, int layer,
                              const ModelStage& stage, const SceneObject& part);
/// At the end of the frame, turns a part's view back to the front and fits the part into it.
void FitPart(const ViewerContext& viewer, const RenderView& block);

/// Names the part under the pointer while parts are being chosen.
class PartTooltip {
public:
    explicit PartTooltip(const ViewerContext& viewer) : _viewer(viewer) {}

    /// For every frame. It heeds only the parts on those layers.
    void Update(LayerMask layers);

private:
    std::string PointedName(LayerMask layers) const;

    const ViewerContext& _viewer;
    std::string _toolTipText;
};

} // namespace VRK::Views
