#pragma once

#include "core/settings/service_settings.h"
#include "platform/di/life_cycle.h"
#include "viewer/camera/clear_of_panel.h"
#include "viewer/mediator/content_view_mediator_base.h"
#include "viewer/pc/related_contents_menu.h"
#include "viewer/scene/main_view_mediator.h"
#include "viewer/screen/content_view_pc.h"
#include "viewer/search/model_search.h"
#include "viewer/stage/label_list.h"

namespace VRK {

namespace Views {

/// The viewer on the PC: makes its screen, builds each asset that it shows, and leads from one asset to the next.
class ContentViewMediator final : public ContentViewMediatorBase, public IMainViewMediator, public IInitializable {
public:
    ContentViewMediator(ViewerContext& viewer, ContentViewBase::Factory& screens, ModelStage::LabelFactory& labels,
                        SiteSettings& sites);

    void Initialize() override;
    void InitializeModule(const SceneObject& model, int assetId) override;

    /// Shows the asset in place of the present one, once its file has come.
    void OpenNewAsset(int assetId);
    /// Fetches a second model, and then raises `SecondModelReady`.
    void StartMultimodelMode(int assetId);
    /// Starts the asset's own module over the viewer.
    void OnAssociatedContentClick(int assetId) const { _viewer.fetcher.OpenThroughCatalogue(assetId); }
    /// Whichever of those three is right for the asset.
    void Open(const RelatedAsset& asset, bool isBeside);

    void ClosePaintMode() const;
    /// Gives the main view its own language back.
    void ApplyCurrentContentViewLanguage() { ChangeLanguage(_viewer.texts.Culture()); }

    /// These three exist from `Initialize` on.
    ContentViewPC& ContentView() const { return *_contentView; }
    ModelStage& Stage() { return *_stage; }
    LabelList& Labels() override { return *_labelList; }

    /// The toggle of a label that has a part has changed: the part's name, and whether it is on.
    Event<std::string, bool> modelPartSelectedAction;
    /// False while a description window is dragged, when no camera may move.
    Event<bool> ModelMovementsAllowed;

private:
    void ConnectListeners();
    void OnViewEnable() const { _viewer.descriptions.SetListening(true); }
    void OnViewDisable() const { _viewer.descriptions.SetListening(false); }
    void ShowSearchModel(bool isShown);

    void InitializePaint() const;
    void SetupModelPart();
    void ShowHotSpotListPanel(const Server::Assetlabel& label, const std::vector<RelatedAsset>& hotSpots);
    void ChangeLanguage(const std::string& culture);

    /// Under a progress popup. `then` runs if the file comes while the popup is still shown.
    void Download(int assetId, Callback<int> then);
    void LoadInPlace(int assetId);

    const ContentViewBase::Factory& _screens;
    ModelStage::LabelFactory& _labels;
    const SiteSettings& _sites;

    Ref<ContentViewPC> _contentView;
    std::optional<ModelStage> _stage;
    std::optional<LabelList> _labelList;
    /// The model and its labels stay whole beside the open list.
    std::optional<ClearOfPanel> _clearOfLabels;
    std::optional<RelatedContentsMenu> _related;
    std::optional<ModelSearch> _search;
};

} // namespace Views

} // namespace VRK
