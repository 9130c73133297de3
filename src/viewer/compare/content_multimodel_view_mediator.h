#pragma once

#include "platform/tween/tween.h"
#include "viewer/compare/content_multimodel_part_view_mediator.h"
#include "viewer/pc/content_view_mediator.h"

namespace VRK::Views {

/// Shows a second model on the right half of the screen, while the main view keeps to the left.
class ContentMultimodelViewMediator final : public ContentViewMediatorBase, public IInitializable {
public:
    ContentMultimodelViewMediator(ViewerContext& viewer, ContentViewMediator& mainView,
                                  ContentMultimodelPartViewMediator& partZoom, MultiView::Factory& multiViews,
                                  ModelStage::LabelFactory& labels)
        : ContentViewMediatorBase(viewer),
          _mainView(mainView),
          _partZoom(partZoom),
          _multiViews(multiViews),
          _labels(labels) {}

    void Initialize() override;

    /// The asset's file must be in the cache. If it cannot be loaded, the user is told and the main view stays.
    void InitializeModule(int assetId);
    /// Does nothing unless a compare is opening or open.
    void CloseMode();

private:
    void ModelLoaded(bool isLoaded, int assetId, const Ref<SceneObject>& model, const std::string& message,
                     const char* failureKey);
    void AddAssetToMultiview(int assetId, const SceneObject& model);
    void StartShowModel();
    void OnCloseMode();

    void OpenHalf(std::optional<CompareHalf>& half, const Ref<RenderView>& block, const ModelStage& stage);
    void SetActiveMainUI(bool isActive) const;
    void MoveMainView(const Rect& viewport, Callback<> then);

    ContentViewMediator& _mainView;
    ContentMultimodelPartViewMediator& _partZoom;
    const MultiView::Factory& _multiViews;
    ModelStage::LabelFactory& _labels;

    /// These two last until the main view has covered them again.
    Ref<MultiView> _secondView;
    std::optional<ModelStage> _secondStage;
    /// These two end as the closing begins.
    std::optional<CompareHalf> _mainHalf;
    std::optional<CompareHalf> _secondHalf;
    Tween _transition;
};

} // namespace VRK::Views
