#pragma once

#include "platform/scene/routine.h"
#include "viewer/home/content_home_view.h"
#include "viewer/pc/content_view_mediator.h"

namespace VRK::Views {

/// The asset's home panel on the PC: what the user sees first of an asset, and comes back to with the viewer's home
/// button. It leads to exploring the model, to its activities and to what it is related to.
class ContentHomeViewMediator final : public ContentViewMediatorBase, public IInitializable {
public:
    ContentHomeViewMediator(ViewerContext& viewer, ContentHomeView::Factory& views, ContentViewMediator& mainView)
        : ContentViewMediatorBase(viewer), _views(views), _mainView(mainView) {}

    void Initialize() override;
    void InitializeModule(int assetId);

    void ShowHome();
    /// Also ends a wait to make the camera deaf, which would otherwise freeze it while it is being explored.
    void ExploreMode();
    /// Explores while the screen is recorded.
    void ExplainMode();
    void ActivitiesMode(bool isOn) const;
    void RelatedMode(bool isOn) const;

    /// Ends a wait to make the camera deaf, for a mode that uses the camera.
    void KeepCameraAwake() { _freezeCamera.Stop(); }

private:
    using Caption = std::function<std::string(const std::string& culture)>;
    /// An activity, and what starts it once the details of its assets have come.
    struct Entry {
        std::shared_ptr<Server::ActivityItem> item;
        AnySignal action;
        std::vector<int> assetIds;
    };

    void SetupHomeView();
    void FreezeCameraAfter(RealSeconds delay);
    /// Neither painting nor choosing parts goes with augmented reality.
    void OnExploring(bool isInAugmentedReality);
    void SetupActivitiesView();
    void SetupRelatedView();
    void UpdateLocalization() const;

    /// Those that have the asset among theirs.
    template <class Start>
    static void AddMultiple(std::vector<Entry>& entries, const Models::ActivityList& activities, int assetId);
    /// Each of these two shows its panel if it has entries, and says whether it has. Without any, the list is left as
    /// it was.
    bool ShowActivities(const HomeList& list, const std::vector<Entry>& entries);
    /// `isPlusForAnyModel` offers to put any asset but a video beside the model, and not only a 3D model.
    bool ShowRelated(const HomeList& list, const std::vector<RelatedAsset>& assets, bool isPlusForAnyModel);
    void AddCaption(const Ref<SceneObject>& item, Caption caption);

    /// Closes the viewer, and then starts the action once the details of these assets have come.
    void StartWithDetails(AnySignal action, std::vector<int> assetIds);

    const ContentHomeView::Factory& _views;
    ContentViewMediator& _mainView;

    Ref<ContentHomeView> _view;
    /// It waits behind the overlay, over the catalogue, until the first model is there to be shown with it.
    bool _isWaitingForModel = true;
    RoutineHandle _freezeCamera;
    /// The entries of the lists, which follow the view's language.
    std::vector<std::pair<Ref<Label>, Caption>> _captions;
};

} // namespace VRK::Views
