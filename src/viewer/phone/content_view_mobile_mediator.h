#pragma once

#include "platform/di/life_cycle.h"
#include "viewer/camera/clear_of_panel.h"
#include "viewer/mediator/content_view_mediator_base.h"
#include "viewer/phone/add_model_menu.h"
#include "viewer/related/related_assets.h"
#include "viewer/scene/main_view_mediator.h"
#include "viewer/stage/label_list.h"

namespace VRK::Views {

/// The viewer on the phone. It shows one asset for as long as its scene lives, and opens any other in a new scene.
class ContentViewMobileMediator final : public ContentViewMediatorBase,
                                        public IMainViewMediator,
                                        public IInitializable {
public:
    ContentViewMobileMediator(ViewerContext& viewer, ContentViewBase::Factory& screens,
                              ModelStage::LabelFactory& labels)
        : ContentViewMediatorBase(viewer), _screens(screens), _labels(labels) {}

    void Initialize() override;
    void InitializeModule(const SceneObject& model, int assetId) override;

    /// These three exist from `Initialize` on.
    ContentViewMobile& ContentView() const { return *_contentView; }
    ModelStage& Stage() { return *_stage; }
    LabelList& Labels() override { return *_labelList; }

private:
    void ResetCamera() const { _stage->ResetCamera(true); }
    void SetActiveScreenLabel(const ModelStage::Part& part, const Ref<Toggle>& toggle);

    void CreateLanguagePanel();
    void ChangeLanguage(const std::string& culture);
    void CreateRelatedPanel();
    void Open(const RelatedAsset& asset);
    void OpenInNewView(int assetId) const;

    const ContentViewBase::Factory& _screens;
    ModelStage::LabelFactory& _labels;

    Ref<ContentViewMobile> _contentView;
    std::optional<ModelStage> _stage;
    std::optional<LabelList> _labelList;
    /// The model and its labels stay whole beside the open list.
    std::optional<ClearOfPanel> _clearOfLabels;
    std::optional<AddModelMenu> _addModel;
    /// The list entry that the screen label repeats.
    Ref<Label> _namedEntry;
};

} // namespace VRK::Views
