/*
 * Runs the module's main view from start to close. Initialize resets the shared DataModel, records
 * the start values, wires the controls and starts Loaded, which loads the bundle and passes its
 * resources through Init to CreateSolarSystem. Until that sets _isBuilt, the selection handlers
 * return at once and OnUpdate leaves the bodies still. From then on OnUpdate moves the bodies and,
 * when the camera has moved or the animation plays, refreshes what depends on distance.
 * CloseModule puts back the earlier sky, and Release lets go of the bundle.
 */
#include "modules/solar/solar_system.h"

#include "content/cache/cache_service.h"
#include "content/catalogue/content_model.h"
#include "content/localization/localization_model.h"
#include "content/popups/failure_keys.h"
#include "core/screens/module_entry_point.h"
#include "modules/framework/bundle/current_object_controller.h"
#include "modules/solar/solar_controllers.h"
#include "platform/bundle/bundle.h"
#include "platform/device/device.h"
#include "platform/render/renderer.h"
#include "platform/render/rendering.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"
#include "ui/widgets/text_dropdown.h"

namespace VRK::SolarSystem {

VRK_REGISTER_COMPONENT(SolarSystemView, "Solar.SolarSystemView");

namespace {

constexpr std::string_view ResourcesName = "Resources_SolarSystem";
constexpr std::string_view SkyName = "SpaceSkybox";

} // namespace

// The entry view

Ref<SolarSystemView> SolarSystemView::Instance() {
    return ConnectInstance<SolarSystemView>();
}

// All four are set together, which is why Loaded can test _contentModel alone and then use
// _cacheService. The text getters below also work before this call.
void SolarSystemView::Inject(Models::LocalizationModel& localization, SignalBus& signals, Models::ContentModel& content,
                             Services::ICacheService& cache) {
    _localizationModel = &localization;
    _signal = &signals;
    _contentModel = &content;
    _cacheService = &cache;
}

// The fallback text serves just when no localization model has been injected. Whatever the model
// returns for a key is passed on as it is.
std::string SolarSystemView::SystemText(std::string_view key, std::string_view otherwise) const {
    return _localizationModel ? _localizationModel->GetCurrentSystemTranslations(key) : std::string(otherwise);
}

std::string SolarSystemView::CultureCode() const {
    return _localizationModel ? _localizationModel->CurrentLanguageCultureCode() : "en-US";
}

Ref<SmoothOrbitCam> SolarSystemView::CameraSystem() const {
    return Data().CameraSystem;
}

void SolarSystemView::Initialize() {
    ModuleControllerBase::Initialize();
    // After every late update, where the orbit camera tells whether it moved.
    Runtime::Current().On(Phase::Layout).Add(this, &SolarSystemView::HoldDraftWhileFollowing);
    // Reset comes before the reference is taken and before anything is recorded, so that the
    // values stored below land in the fresh model.
    DataModel::Reset();
    DescriptionController::ResetFlip();
    DataModel& data = Data();
    if (Camera) data.CameraSystem = Camera->Object().FindInParents<SmoothOrbitCam>();
    if (const auto camera = CameraSystem()) {
        data.DefaultCameraPosition = camera->Object().Position();
        data.DefaultCameraRotation = camera->Object().Rotation();
    }
    // This is the position of the Camera object itself, while the default position above belongs
    // to the object that carries SmoothOrbitCam. OnUpdate compares against this one, so the two
    // must not be swapped.
    if (Camera) data.LastPositionCam = Camera->Object().Position();
    // The sliders' starting values become the defaults that SetAllDefault later writes back; 10
    // and 1 stand in when a slider is absent. They are read before the controls are wired and the
    // user can change them.
    data.DefaultLensBrightness = SliderLensBrightness ? SliderLensBrightness->GetValue() : 10;
    data.DefaultLightBrightness = SliderLightBrightness ? SliderLightBrightness->GetValue() : 1;
    ChangeLightBrightness(data.DefaultLightBrightness);
    ChangeLensBrightness(data.DefaultLensBrightness);
    DescriptionController::HideDescriptionImmediately();
    DescriptionController::StopPlayingEvent();
    ShowName(TextNamePlanet, "");
    if (TargetCamera) TargetCamera->SetActive(false);
    // The light settings, when they stand beside the side panel, are clear of the chosen body too.
    if (Camera)
        _clearOfPanel.emplace(
            Camera, [this] { return Data().isOpenUIPanel ? PanelUI : nullptr; },
            std::vector<Ref<RectTransform>>{DebugPanel ? DebugPanel->Find<RectTransform>() : nullptr});
    WireControls();
    StartRoutine(this, Loaded());
}

// Does nothing when there was no Camera at Initialize, or after Release.
void SolarSystemView::KeepPictureClearOfPanel() {
    if (_clearOfPanel) _clearOfPanel->Follow();
}

// Unsubscribes here as well as in CloseModule, so the speech subscription also ends when the view
// is released without being closed through that method.
void SolarSystemView::Release() {
    DescriptionController::UnsubscribeSynthesize();
    _clearOfPanel.reset();
    _bundle.reset();
    ModuleControllerBase::Release();
}

// Every control is optional, and an absent one is skipped. The description button and the
// background behind the description share one toggle handler, so either can open or close it,
// depending on its present state.
void SolarSystemView::WireControls() {
    if (DropdownListPlanet) DropdownListPlanet->ValueChanged.Add(this, &SolarSystemView::SelectPlanet);
    if (DropdownListSatellite) DropdownListSatellite->ValueChanged.Add(this, &SolarSystemView::SelectMoon);
    if (SliderWorldTime) SliderWorldTime->ValueChanged.Add(this, &SolarSystemView::ChangeWorldTime);
    if (SliderWorldSize) SliderWorldSize->ValueChanged.Add(this, &SolarSystemView::ChangeScaleSystem);
    if (SliderLightBrightness) SliderLightBrightness->ValueChanged.Add(this, &SolarSystemView::ChangeLightBrightness);
    if (SliderLensBrightness) SliderLensBrightness->ValueChanged.Add(this, &SolarSystemView::ChangeLensBrightness);
    if (IsShowOrbitsToggle) IsShowOrbitsToggle->ValueChanged.Add(this, &SolarSystemView::IsShowOrbits);
    if (IsShowOutlineToggle) IsShowOutlineToggle->ValueChanged.Add(this, &SolarSystemView::IsShowOutline);
    if (IsShowActeroidBeltToggle)
        IsShowActeroidBeltToggle->ValueChanged.Add(this, &SolarSystemView::IsShowAsteroidBelts);
    if (IsDebugSettingsToggle) IsDebugSettingsToggle->ValueChanged.Add(this, &SolarSystemView::IsShowDebugPanel);
    if (IsPlayAnimationToggle) IsPlayAnimationToggle->ValueChanged.Add(this, &SolarSystemView::IsPlayAnimation);
    if (IsShowEntireSystemToggle)
        IsShowEntireSystemToggle->ValueChanged.Add(this, &SolarSystemView::IsShowEntireSystem);
    if (CloseModuleButton) CloseModuleButton->Clicked.Add(this, &SolarSystemView::CloseModule);
    if (PanelButton) PanelButton->Clicked.Add(this, &SolarSystemView::TogglePanelUI);
    if (ButtonShowDescription) ButtonShowDescription->Clicked.Add(this, &SolarSystemView::TogglePanelDescription);
    if (ButtonDefault) ButtonDefault->Clicked.Add(this, &SolarSystemView::SetAllDefault);
    if (CloseDescriptionBG) CloseDescriptionBG->Clicked.Add(this, &SolarSystemView::TogglePanelDescription);
    if (ActiveSynthesizeTextButton)
        ActiveSynthesizeTextButton->Clicked.Add(this, &SolarSystemView::StopPlayingSynthesizeDescription);
}

// Runs as a routine, so the view is already live while the bundle loads. Each failure handled here
// ends in Abandon and leaves the rest undone: a missing asset is reported with the Module key, and
// trouble with the bundle or its contents with the Model key.
Routine SolarSystemView::Loaded() {
    const auto asset = _contentModel ? _contentModel->SelectedAsset() : nullptr;
    if (!asset || !asset->Asset) {
        Abandon(FailureKeys::Module, "no asset is selected");
        co_return;
    }
    const Path file = _cacheService->GetPathToAsset(asset->Asset->Id, asset->Asset->Version);
    // Load reports its result through _bundle, and an empty one means failure. As a member, the
    // bundle stays held after this routine ends, until Release drops it.
    co_await Service<Bundles>().Load(file, _bundle);
    if (!_bundle) {
        Module::Bundle::DiscardUnreadableFile(file);
        Abandon(FailureKeys::Model, "Failed to load AssetBundle!");
        co_return;
    }
    const Ref<SceneObject> resources = _bundle->FindRoot(ResourcesName);
    if (!resources) {
        Abandon(FailureKeys::Model, fmt::format("the bundle {} has no {}", _bundle->Name(), ResourcesName));
        co_return;
    }
    // Building can throw on bad content, and the exception becomes an ordinary failure here. If it
    // is thrown before _isBuilt is set, selection and motion stay switched off.
    try {
        Init(*resources);
    } catch (const std::exception& failure) {
        Abandon(FailureKeys::Model, failure.what());
    }
}

void SolarSystemView::Init(const SceneObject& resources) {
    DataModel& data = Data();
    // A missing group gives an empty list rather than an error, so a bundle without, say,
    // "PlanetIcons" still gets as far as CreateSolarSystem.
    const auto childrenOf = [&](std::string_view name) {
        std::vector<Ref<SceneObject>> children;
        if (const auto parent = resources.FindChild(name)) {
            for (const auto& child : parent->Children()) children.push_back(child);
        }
        return children;
    };
    data.Resources_Moon = resources.FindChild("Moon");
    data.Resources_Sun = resources.FindChild("Sun");
    data.Resources_AsteroidBelt = childrenOf("AsteroidBelt");
    data.Resources_Planets = childrenOf("Planets");
    data.Resources_PlanetIcons = childrenOf("PlanetIcons");
    if (const auto materials = resources.FindChild("Materials")) {
        // The materials travel on a renderer attached to the "Materials" object and are read from
        // its shared list.
        if (const auto renderer = materials->Find<Renderer>())
            data.Resources_Materials = {renderer->SharedMaterials().begin(), renderer->SharedMaterials().end()};
    }
    CreateSolarSystem();
}

void SolarSystemView::ClearSolarSystem() {
    DataModel& data = Data();
    data.PlanetaryOrbits.clear();
    data.MoonsOrbits.clear();
    data.Planets.clear();
    data.Moons.clear();
    // The marker is a null pointer whose type alone matters: it tells the lambda which component
    // to look for. Children without that component are kept, whereas everything under OrbitsParent
    // is destroyed.
    const auto destroyMarked = [](const Ref<SceneObject>& parent, auto marker) {
        if (!parent) return;
        for (const auto& child : parent->Children()) {
            if (child->Find<std::remove_pointer_t<decltype(marker)>>()) child->DestroyImmediately();
        }
    };
    destroyMarked(PlanetsParent, static_cast<PlanetView*>(nullptr));
    destroyMarked(MoonsParent, static_cast<MoonView*>(nullptr));
    if (OrbitsParent) {
        for (const auto& child : OrbitsParent->Children()) child->DestroyImmediately();
    }
}

void SolarSystemView::CreateSolarSystem() {
    DataModel& data = Data();
    // Clearing first keeps a second build from adding its bodies to those of the first.
    ClearSolarSystem();
    LocalizationController::Init(CultureCode(), ReadFile(ResourceFolder() / LanguageFile));
    Builder::ChangeLocalizationUI(*this);

    Builder::InitSun(*this);
    Builder::InitPlanetaryList(*this);
    PlanetaryOrbitController::CreateOrbits();
    PlanetController::SetPlanetaryScale();
    PlanetaryOrbitController::SetOrbitsScale(false);
    Builder::InitMoonsList(*this);
    MoonController::SetDropdownListSatellite();
    MoonOrbitController::CreateOrbits();
    // Called directly because OnUpdate does not get that far until _isBuilt is true.
    ImplicationsAfterMovementCamera();

    // Must be set before SetAllDefault, which chooses a planet through SelectPlanet; that handler
    // ignores calls while the flag is false.
    _isBuilt = true;
    SetAllDefault();
    Builder::CreateBelts(*this);
    if (const auto camera = CameraSystem())
        camera->xMinLimit = camera->xMaxLimit = camera->yMinLimit = camera->yMaxLimit = 0;

    for (const auto& material : data.Resources_Materials) {
        if (!material || material->Name() != SkyName) continue;
        // A new material takes over the texture, so later exposure changes made by SetSkyExposure
        // do not alter the material from the bundle. The first material with a matching name is
        // used; without one, the present sky stays.
        auto sky = std::make_shared<Material>("Sky");
        sky->SetName(std::string(SkyName));
        sky->Set("_MainTex", material->GetTexture());
        sky->Set("_Exposure", SkyExposure);
        data.SpaceSkybox = sky;
        break;
    }
    Rendering& rendering = Service<Rendering>();
    // The old sky has to be read before SetSky replaces it, or CloseModule would have the module's
    // own sky to put back.
    data.DefaultSkybox = rendering.Sky();
    if (data.SpaceSkybox) rendering.SetSky(data.SpaceSkybox);
    rendering.SetAmbient(FarAmbient);
    Service<Device>().SetOrientation(ScreenOrientation::LandscapeLeft);

    DescriptionController::SubscribeSynthesize();
    UIController::SetEnabledPanelItems(false);
    data.isOpenUIPanel = false;
}

// Brings view and controls back to their starting state, both at the end of building and from the
// default button. Where a dropdown or slider already stands at its default, the handler is called
// directly, since setting the same value would not be a change to report.
void SolarSystemView::SetAllDefault() {
    DataModel& data = Data();
    if (IsShowEntireSystemToggle) IsShowEntireSystemToggle->SetOn(false);
    CameraController::SetDefaultPosition();
    // The start position empties the camera's target: the third planet is chosen again even where it was chosen.
    constexpr int Third = 4;
    if (DropdownListPlanet) {
        // Entry 4 is the third planet because 0 is nothing and 1 the sun: SelectPlanet turns it
        // into Planets[2].
        if (DropdownListPlanet->GetValue() == Third) {
            SelectPlanet(Third);
        } else {
            DropdownListPlanet->SetValue(Third);
        }
    }
    if (SliderWorldTime) {
        // An exact comparison suits here, as the slider is tested against the very value that is
        // written to it below.
        if (SliderWorldTime->GetValue() == data.DefaultWorldTime) {
            ChangeWorldTime(data.DefaultWorldTime);
        } else {
            SliderWorldTime->SetValue(data.DefaultWorldTime);
        }
    }
    for (const auto& [toggle, isOn] :
         {std::pair{IsShowOrbitsToggle, true}, std::pair{IsShowOutlineToggle, false},
          std::pair{IsShowActeroidBeltToggle, true}, std::pair{IsPlayAnimationToggle, true},
          std::pair{IsDebugSettingsToggle, false}}) {
        if (toggle) toggle->SetOn(isOn);
    }
    if (SliderWorldSize) {
        if (SliderWorldSize->GetValue() == data.DefaultSizeWorld) {
            ChangeScaleSystem(data.DefaultSizeWorld);
        } else {
            SliderWorldSize->SetValue(data.DefaultSizeWorld);
        }
    }
    if (SliderLensBrightness) SliderLensBrightness->SetValue(data.DefaultLensBrightness);
    // Set before IsShowAll runs, because its far branch takes the light intensity from this
    // slider.
    if (SliderLightBrightness) SliderLightBrightness->SetValue(data.DefaultLightBrightness);
    // Follows the planet choice on purpose: selecting a planet calls SetDistance(0), which would
    // otherwise come last.
    CameraController::SetDistance(1.8f);
    // Marks the scene as hidden so that the far branch of IsShowAll runs in full, showing the
    // bodies and restoring sky, light and ambient even if they were already visible.
    data.IsAllVisible = false;
    PlanetController::RestartAnimationPlanets();
    ApplicationController::IsShowAll();
}

void SolarSystemView::CloseModule() {
    DataModel& data = Data();
    // SetSkyExposure acts on the sky in use, so it comes before the earlier sky is put back; the
    // other way round it would change that sky's exposure.
    ApplicationController::SetSkyExposure(SkyExposure);
    Service<Rendering>().SetAmbient(FarAmbient);
    DescriptionController::UnsubscribeSynthesize();
    DescriptionController::StopPlayingEvent();
    if (data.DefaultSkybox) Service<Rendering>().SetSky(data.DefaultSkybox);
    ModuleControllerBase::CloseModule();
}

void SolarSystemView::OnUpdate() {
    DataModel& data = Data();
    const float seconds = Time::Delta();
    FreePan(seconds);
    CountDownWindows(seconds);
    DescriptionController::StepFlip(seconds);
    if (const auto camera = CameraSystem()) {
        // The orbit axes are locked while the pointer is over the interface, so that dragging a
        // control does not turn the view, and also while isMoveCamera is false.
        const bool isBlocked = UIController::IsPointerOverUIObject() || !data.isMoveCamera;
        camera->limitToXAxis = camera->limitToYAxis = isBlocked;
        // Zero limits are the resting state set after building. A nonzero one works as a signal to
        // renew the minimum distance for the present target, and clearing all four makes it act
        // once. A target with x scale 2 and a valueDistanceMin of 1.5 gives a distanceMin of 3.
        if (camera->xMinLimit != 0 || camera->yMinLimit != 0 || camera->xMaxLimit != 0 || camera->yMaxLimit != 0) {
            camera->xMinLimit = camera->yMinLimit = camera->xMaxLimit = camera->yMaxLimit = 0;
            if (camera->target) camera->distanceMin = camera->target->LocalScale().x * data.valueDistanceMin;
        }
        // The camera keeps out of the body that it looks at, and within sight of the system.
        camera->distance = Clamp(camera->distance, camera->distanceMin, camera->distanceMax);
    }
    KeyboardInput();
    // Camera, keyboard and description steps above run even before the build is done; the motion
    // of the bodies waits for it.
    if (!_isBuilt || !IsRunning()) return;
    Motion(seconds);
    if (!Camera) return;
    const Vector3 position = Camera->Object().Position();
    // While the animation plays, the bodies move under a still camera, so distances have to be
    // checked again even if the camera has not moved.
    if (!IsCameraMoves(data.LastPositionCam, position) && !data.isPlayAnimation) return;
    // Leaves before LastPositionCam is updated. A camera moved while the flag is false is
    // therefore still seen as moved once the flag is true again. The return also skips the near
    // and far check, not just the orbit widths.
    if (!data.isChangeSizeLineOrbit) return;
    data.LastPositionCam = position;
    ImplicationsAfterMovementCamera();
}

} // namespace VRK::SolarSystem
