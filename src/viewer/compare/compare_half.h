#pragma once

#include "viewer/compare/render_view.h"
#include "viewer/stage/label_list.h"

namespace VRK::Views {

/// One side of a compare: gives a block's lists and buttons to a stage, in a language of its own. It lasts for one
/// compare, and so do its listeners.
class CompareHalf : public Owner {
public:
    /// Starts in the viewer's language, with all labels off. Clicks on the stage's parts go to its list from now on.
    CompareHalf(ViewerContext& viewer, Ref<RenderView> block, const ModelStage& stage);

    /// Switches its labels off, and leaves the block hidden and with its lists closed.
    void Close();

    /// At the end of the frame, fits the model into the half, with room for its labels.
    void ResetCamera();

    RenderView& Block() const { return *_block; }
    const ModelStage& Stage() const { return _stage; }
    const LabelList& Labels() const { return _labels; }
    std::string Culture() const { return _viewer.view.GetLanguageOnLayer(_stage.Layer()); }
    bool IsSecondMultiView() const { return _stage.Layer() > Module3DModelConstants::MultiViewMainLayer; }

    /// Puts the panel for choosing a part in the place of the menu and of the close button, or takes it away.
    void ShowPartPanel(bool isShown) const;

private:
    void MakeRoomForLabels() const;
    void SetLanguage(const std::string& culture);

    ViewerContext& _viewer;
    const Ref<RenderView> _block;
    const ModelStage& _stage;
    LabelList _labels;
};

} // namespace VRK::Views
