/*
 * Binds what the 3D viewer's scene needs: its templates and camera settings, the screens and
 * mediators of the interface in use, the services and the signals. One of two functions is chosen
 * by the device, and each offers its main mediator as IMainViewMediator and its main screen
 * through ContentViewBase's factory, so the rest need not know which it was. The signals are the
 * same for both interfaces.
 */
#include "app/viewer_installer.h"

#include "core/services/device_info.h"
#include "platform/di/container.h"
#include "viewer/compare/content_multimodel_view_mediator.h"
#include "viewer/compare/content_multipart_view_mediator.h"
#include "viewer/feedback/module_feedback_mediator.h"
#include "viewer/home/content_lesson_mode_view_mediator.h"
#include "viewer/labels/label_data.h"
#include "viewer/loading/load_asset_command.h"
#include "viewer/pc/content_view_mediator.h"
#include "viewer/phone/content_view_mobile_mediator.h"
#include "viewer/requests/picture_commands.h"
#include "viewer/requests/request_commands.h"
#include "viewer/scene/load_3d_model_mediator.h"
#include "viewer/scene/load_3d_model_so_installer.h"
#include "viewer/scene/viewer_signals.h"
#include "viewer/tools/ar/augmented_reality_mediator.h"

namespace VRK {

using namespace Commands;
using namespace Models;
using namespace Services;
using namespace Views;

namespace {

constexpr char ScreenGroup[] = "3DUIContainer";
constexpr char LabelGroup[] = "3DModelContainer/3DLabel";

/// Later mediators rely on what earlier ones have made.
void InstallPc(Container& container, const ScreenContainer& screens) {
    container.Bind<ContentViewMediator>().As<IMainViewMediator>();
    container.Bind<ContentHomeViewMediator>();
    container.Bind<ContentLessonModeViewMediator>();
    container.Bind<ContentMultipartViewMediator>();
    container.Bind<ContentMultimodelViewMediator>();
    container.Bind<ContentMultimodelPartViewMediator>();
    container.Bind<ModuleFeedbackMediator>();

    // The unnamed fields are the template, the copy's name and its group, in this order.
    container.BindFactory<ContentHomeView::Factory>({screens.screenHome, "ContentHomeScreen", ScreenGroup});
    container.BindFactory<ContentViewBase::Factory>({screens.screenPC, "ContentScreenPC", ScreenGroup});
    // Has no group, unlike the screens above.
    container.BindFactory<MultiView::Factory>({.Template = screens.multiView, .Name = "MultiView"});
    container.BindFactory<LabelData::Factory>({.Template = screens.Label3DTemplate, .Group = LabelGroup});
}

// A phone has one mediator where the PC has seven. Code for both interfaces cannot rely on the
// home screen, the multi-view factory or the feedback mediator being bound here.
void InstallPhone(Container& container, const ScreenContainer& screens) {
    container.Bind<ContentViewMobileMediator>().As<IMainViewMediator>();

    container.BindFactory<ContentViewBase::Factory>({screens.screenMobile, "ContentScreenMobile", ScreenGroup});
    container.BindFactory<LabelData::Factory>({.Template = screens.Label3DTemplateMobile, .Group = LabelGroup});
}

void InstallSignals(Container& container) {
    // This and the next may be fired while nobody listens.
    container.Declare<SubscribeOnContentViewSignal>(SignalBus::Subscribers::Optional);
    container.Declare<UnsubscribeFromContentViewSignal>(SignalBus::Subscribers::Optional);
    container.Declare<StartAugmentedRealitySignal>();

    // Also declared for the scenes that use ModelFetchingInstaller; this does not clash, as each
    // scene has a container of its own.
    container.Declare<DownloadAssetCommandSignal, DownloadAssetCommand>();
    container.Declare<LoadAssetCommandSignal, LoadAssetCommand>();
    container.Declare<LoadThumbnailsCommandSignal, LoadThumbnailsCommand>();
    container.Declare<DownloadBackgroundCommandSignal, DownloadBackgroundCommand>();
    container.Declare<Module3dStartAssetDetailsCommandSignal, Module3dStartAssetDetailsCommand>();
    container.Declare<Module3dDownloadAssetDetailsCommandSignal, Module3dDownloadAssetDetailsCommand>();
    container.Declare<Module3dCreateAssetDetailsCommandSignal, Module3dCreateAssetDetailsCommand>();
    container.Declare<Module3dProcessAssetDetailsCommandSignal, Module3dProcessAssetDetailsCommand>();
    container.Declare<Module3dGetSearchAssetsCommandSignal, Module3dGetSearchAssetsCommand>();
    container.Declare<SearchAssetCommandSignal, SearchAssetCommand>();
}

} // namespace

// The scene has to be filled already, as the model container and the settings are looked up among
// its objects.
void Load3DModelInstaller(Container& container) {
    container.BindFromScene<Load3DModelContainer>();
    const auto settings = container.Resolve<Scene>().Top().FindInChildren<Load3DModelSOInstaller>(Inactive::Include);
    container.BindValue(settings->screens);
    container.BindValue(settings->camera);

    (DeviceInfo::IsPCInterface() ? InstallPc : InstallPhone)(container, settings->screens);
    // Comes after the interface's mediators, which are therefore initialized before it.
    container.Bind<Load3DModelMediator>();
    container.Bind<AugmentedRealityMediator>();

    container.Bind<ViewerContext>();
    container.Bind<ViewerTexts>();
    container.Bind<ViewerDescriptions>();
    container.Bind<AssetFetcher>();
    container.Bind<LoadedBundleModel>();
    // Reached only through its interface, not by its class.
    container.Bind<Module3dServerService>().OnlyAs<IModule3dServerService>();
    InstallSignals(container);
}

} // namespace VRK
