#pragma once

#include <memory>
#include <optional>

#include "content/fwd.h"
#include "core/fwd.h"
#include "modules/framework/core/controllers.h"
#include "modules/framework/texts/module_texts.h"
#include "modules/solar/solar_logic.h"
#include "platform/bundle/fwd.h"
#include "platform/di/fwd.h"
#include "platform/input/collider_pointer.h"
#include "platform/render/batch_renderer.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/outline.h"
#include "platform/scene/routine.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/text/label.h"
#include "ui/fwd.h"
#include "ui/speech/hover_speech.h"
#include "viewer/camera/clear_of_panel.h"
#include "viewer/camera/smooth_orbit_cam.h"

/// The solar system module: the sun, the planets and their moons on their orbits, the asteroid belt, and a side panel
/// of settings. Its scene has one `SolarSystemView`, which loads the module's bundle and runs everything else.
namespace VRK::SolarSystem {

struct Family;
using LocalizationController = Module::Texts::LocalizationController<Family>;

enum class TypePlanetaryObject { None, Sun, Planet, Satellites };

struct SunModel {
    std::string Name;
    std::string Description;
    std::string CleanDescription;
    float Radius = 0;
    Ref<SceneObject> SceneObject;
};

struct PlanetsModel {
    PlanetRecord Record;
    int Index = 0;
    Ref<Outline> Outline;
    Ref<SceneObject> SceneObject;
    /// How near the camera may come, and how near counts as near.
    float RealSize = 0;
    /// Its orbit parameter, which grows without wrapping; back to 0 when its motion restarts.
    float OrbitProgress = 0;
    /// Degrees of its turn not shown yet, and the seconds since its place and its turn were last shown.
    float PendingSpin = 0;
    Vector2 Unshown;

    float GetDistance() const;
};

struct MoonModel {
    SatelliteRecord Record;
    int Index = 0;
    Ref<Outline> Outline;
    Ref<SceneObject> SceneObject;
    /// Empty when its table names no planet that there is.
    std::shared_ptr<PlanetsModel> PlanetParent;
    float RealSize = 0;
    float OrbitProgress = 0;
    float PendingSpin = 0;
    Vector2 Unshown;

    float GetDistance() const;
};

/// The selected body as the camera and the description see it.
struct SelectedObjectModel {
    std::string Name;
    Ref<SceneObject> SceneObject;
    std::string Description;
    std::string CleanDescription;
    float DistanceSqrt = 0;
    float Distance = 0;
    float RealSize = 0;
    float PlanetaryEntireRadius = 0;

    float GetDistance() const;
};

struct ClosestPlanetModel {
    std::string Name;
    Ref<SceneObject> SceneObject;
    float DistanceSqrt = 0;
    float Distance = 0;
    float RealSize = 0;
};

/// A stone or a puff of dust of the asteroid belt, and which batch draws it.
struct BeltPiece {
    int kind = 0;
    Quaternion rotation;
    float scale = 1;
    Vector3 position;
};

class SolarSystemView;

/// What the controllers share. It is made afresh each time the module starts, so that nothing of a closed module
/// (its timed windows, its whole-system mode) is left over for the next.
struct DataModel {
    static DataModel& Get();
    static void Reset();

    float MinDistanceToPlanet = 0.005f;
    float DefaultWorldTime = 0.001f;
    float DefaultSizeWorld = 0.08f;
    float DefaultLensBrightness = 0;
    float DefaultLightBrightness = 0;
    float valueDistanceMin = 3;
    float timeLimit = 0.2f;
    int BeltDensity = 500;
    Vector2 BeltScale{0.001f, 0.006f};
    Vector2 BeltSmokeScale{0.003f, 0.009f};

    bool isPlayAnimation = true;
    bool isChangeSizeLineOrbit = true;
    bool isMoveCamera = true;
    bool isOpenUIPanel = false;
    bool IsActiveDescription = false;
    bool IsAllVisible = true;
    bool IsMoveCamera = true;
    bool EntireMode = false;
    bool IsFreeCameraMode = false;
    /// Where the free pan took hold of the pan target: its place on the screen, and its offset from the pointer.
    bool IsPanHeld = false;
    Vector3 PanScreenPoint;
    Vector3 PanOffset;
    float CurrentTimeLimitToMoveCamera = 0;
    float curentTimeLimitToMoveCamera = 0;
    float curentTimeLimitToChangeLine = 0;
    /// The orbit camera's turning speeds while a keyboard zoom holds it still.
    Vector2 HeldOrbitSpeeds;
    float FirstPosPlanet = 0;
    float WorldTime = 0.001f;
    float LastWorldTime = 0.001f;
    float SizeWorld = 0.08f;

    Vector3 DefaultTargetEntirePosition{5, -10, 45};
    Vector3 DefaultCameraEntirePosition{135, 50, 30};
    Vector3 DefaultCameraEntireRotation{25, -85, 0};
    Vector3 DefaultCameraPosition;
    Quaternion DefaultCameraRotation;
    Vector3 LastPositionCam;

    /// Replaced by a fresh one at every change of target: read it here each time.
    Ref<SmoothOrbitCam> CameraSystem;
    std::shared_ptr<Material> SpaceSkybox;
    std::shared_ptr<Material> DefaultSkybox;

    TypePlanetaryObject TypeSelectedObject = TypePlanetaryObject::None;
    SelectedObjectModel SelectedObject;
    std::shared_ptr<PlanetsModel> SelectedPlanet;
    std::shared_ptr<MoonModel> SelectedMoon;

    std::vector<Ref<LineRenderer>> PlanetaryOrbits;
    std::vector<Ref<LineRenderer>> MoonsOrbits;
    std::vector<std::shared_ptr<PlanetsModel>> Planets;
    std::vector<std::shared_ptr<MoonModel>> Moons;
    /// The moons listed in the moon dropdown after "-", in its order.
    std::vector<std::shared_ptr<MoonModel>> ListedMoons;
    std::vector<BeltPiece> Asteroids;
    /// One for each kind of piece, in the order of their templates.
    std::vector<Ref<BatchRenderer>> Belts;
    SunModel Sun;

    Ref<SceneObject> Resources_Sun;
    Ref<SceneObject> Resources_Moon;
    std::vector<Ref<SceneObject>> Resources_Planets;
    std::vector<Ref<SceneObject>> Resources_PlanetIcons;
    std::vector<Ref<SceneObject>> Resources_AsteroidBelt;
    std::vector<std::shared_ptr<Material>> Resources_Materials;
};

/// Marks a body that answers a click: a press and a release over it, with the pointer kept still and off the panels.
class BodyView : public Component, public IColliderPointerHandler {
public:
    void OnMouseDown() override;
    void OnMouseUp() override;

protected:
    virtual void Clicked() = 0;

private:
    Vector2 _lastPosClick;
    bool _isPressed = false;

    VRK_FIELDS(BodyView, Component)
};

class PlanetView final : public BodyView {
    void Clicked() override;
    VRK_COMPONENT(PlanetView, BodyView)
};

class MoonView final : public BodyView {
    void Clicked() override;
    VRK_COMPONENT(MoonView, BodyView)
};

class SunView final : public BodyView {
    void Clicked() override;
    VRK_COMPONENT(SunView, BodyView)
};

/// The glow around the sun: a picture over the sun's place on the screen that fades with the camera's distance.
class LensView final : public Component {
public:
    float sizeBrightness = 10;
    /// The picture, on the module's screen.
    Ref<RectTransform> Flare;

private:
    void OnLateUpdate() override;
    /// The picture goes with it: the near view switches the glow off, and it must not stay where the sun was.
    void OnDisabled() override;

    VRK_COMPONENT(LensView, Component, sizeBrightness, Flare)
};

/// The description's text label: a link under the pointer is marked, and read aloud after half a second.
class TextSelectionController final : public Component {
public:
    bool doesColorChangeOnHover = true;
    Color hoverColor{60 / 255.0f, 120 / 255.0f, 1, 1};

    /// The text shown, with its links unmarked.
    void SetText(std::string markup);

private:
    void OnCreated() override;
    void OnLateUpdate() override;
    void Paint(int link);

    Ref<Label> _label;
    std::string _markup;
    int _currentLink = -1;
    RoutineHandle _pending;

    VRK_COMPONENT(TextSelectionController, Component, doesColorChangeOnHover, hoverColor)
};

/// Reads its control aloud a second after the pointer comes onto it, through the scene's bus or else the module's.
class SolarSystemSpeechOnHoverNewUI final : public Views::TextToSpeechOnHoverBase {
public:
    void Inject(VRK::SignalBus& signals) { SignalBus = signals; }

    /// The bus that it spoke on last.
    Ref<VRK::SignalBus> SignalBus;

private:
    void PlayTTSAfterDelay() override;

    VRK_COMPONENT(SolarSystemSpeechOnHoverNewUI, TextToSpeechOnHoverBase)
};

/// The entry of the module's scene. It copies its scene references to the controllers, loads the bundle, builds the
/// system, and runs the camera and the keys in every frame.
class SolarSystemView final : public Module::Core::ModuleControllerBase {
public:
    static Ref<SolarSystemView> Instance();

    void Inject(Models::LocalizationModel& localization, SignalBus& signals, Models::ContentModel& content,
                Services::ICacheService& cache);
    SignalBus& Signal() const { return *_signal; }
    std::string CultureCode() const;
    /// The application's text of the culture, where the module has one; the English one otherwise.
    std::string SystemText(std::string_view key, std::string_view otherwise) const;

    void Initialize() override;
    void Release() override;

    // The handlers of the controls.
    void SelectPlanet(int index);
    void SelectMoon(int index);
    void ChangeWorldTime(float value);
    void ChangeScaleSystem(float value);
    void ChangeLightBrightness(float value);
    void ChangeLensBrightness(float value);
    void IsShowOrbits(bool value);
    void IsShowOutline(bool value);
    void IsShowAsteroidBelts(bool value);
    void IsShowDebugPanel(bool value);
    void IsPlayAnimation(bool value);
    void IsShowEntireSystem(bool value);
    void HideDebugPanel();
    void TogglePanelUI();
    void TogglePanelDescription();
    void StopPlayingSynthesizeDescription();
    void ZoomToSelectPlanet();
    void SetAllDefault();
    void CreateSolarSystem();
    void ClearSolarSystem();
    /// Gives back the sky and the light, and closes the module.
    void CloseModule();

    /// While the side panel is open, the middle of the picture, where the chosen body stands, is the middle of the part
    /// of the screen beside it, at the same field, on a screen of any size or turned; closed, it is in the middle.
    void KeepPictureClearOfPanel();
    /// The side panel's width, for a screen that is turned: an open panel stays open, its edge at the screen's edge.
    void SetPanelWidth(float width);
    /// How far below the screen's top the side panel begins while the light settings are shown, for a screen that is
    /// turned; without them it begins where the scene puts it.
    void SetPanelTopUnderLight(float top);

    /// Whether the bundle has been loaded and the system built.
    bool IsBuilt() const { return _isBuilt; }
    Ref<SmoothOrbitCam> CameraSystem() const;

    // Set in the scene.
    Ref<VRK::Camera> Camera;
    Ref<SceneObject> OrbitsParent;
    Ref<SceneObject> PlanetsParent;
    Ref<SceneObject> MoonsParent;
    Ref<SceneObject> AsteroidBeltPerent;
    Ref<VRK::Light> Light;
    Ref<Module::Common::ModuleEntryPoint> ModuleEntryPoint;
    Ref<RectTransform> PanelUI;
    Ref<SceneObject> CanvaslDescription;
    Ref<Button> CloseDescriptionBG;
    Ref<TextSelectionController> TextDescription;
    Ref<Button> CloseModuleButton;
    Ref<Button> PanelButton;
    Ref<Button> ButtonShowDescription;
    Ref<Button> ButtonDefault;
    Ref<Views::TextDropdownV2> DropdownListPlanet;
    Ref<Views::TextDropdownV2> DropdownListSatellite;
    Ref<Slider> SliderWorldTime;
    Ref<Slider> SliderWorldSize;
    Ref<Slider> SliderLightBrightness;
    Ref<Slider> SliderLensBrightness;
    Ref<Toggle> IsShowOrbitsToggle;
    Ref<Toggle> IsShowOutlineToggle;
    Ref<Toggle> IsShowActeroidBeltToggle;
    Ref<Toggle> IsDebugSettingsToggle;
    Ref<Toggle> IsPlayAnimationToggle;
    Ref<Toggle> IsShowEntireSystemToggle;
    Ref<Label> TextNamePlanet;
    Ref<Label> TimeWorldValueText;
    Ref<Label> LightText;
    Ref<Label> LensText;
    Ref<SceneObject> TargetCamera;
    Ref<SceneObject> DebugPanel;
    Ref<Button> ActiveSynthesizeTextButton;
    Ref<SceneObject> IconLoadingSynthesizeText;
    /// Below the resources.
    std::string PlanetPropertiesFile;
    std::string SatellitePropertiesFile;
    std::string StarPropertiesFile;
    std::string LanguageFile;

private:
    void OnUpdate() override;
    void HoldDraftWhileFollowing();
    Routine Loaded();
    void Init(const SceneObject& resources);
    void WireControls();
    void Motion(float seconds);
    void CountDownWindows(float seconds);
    void KeyboardInput();
    void FreePan(float seconds);
    void PlacePanelTop();

    Models::LocalizationModel* _localizationModel = nullptr;
    Ref<SignalBus> _signal;
    Models::ContentModel* _contentModel = nullptr;
    Services::ICacheService* _cacheService = nullptr;
    std::shared_ptr<Bundle> _bundle;
    std::optional<Views::ClearOfPanel> _clearOfPanel;
    /// Below the screen's top: the side panel's in the scene, and its under the light settings.
    std::optional<float> _panelTop;
    std::optional<float> _panelTopUnderLight;
    bool _isBuilt = false;
    /// Since the motion was last shown.
    float _sinceStep = 0;
    /// When the body that the camera follows last stepped.
    double _followedStepAt = -1e9;

    VRK_COMPONENT(SolarSystemView, ModuleControllerBase, Camera, OrbitsParent, PlanetsParent, MoonsParent,
                  AsteroidBeltPerent, Light, ModuleEntryPoint, PanelUI, CanvaslDescription, CloseDescriptionBG,
                  TextDescription, CloseModuleButton, PanelButton, ButtonShowDescription, ButtonDefault,
                  DropdownListPlanet, DropdownListSatellite, SliderWorldTime, SliderWorldSize, SliderLightBrightness,
                  SliderLensBrightness, IsShowOrbitsToggle, IsShowOutlineToggle, IsShowActeroidBeltToggle,
                  IsDebugSettingsToggle, IsPlayAnimationToggle, IsShowEntireSystemToggle, TextNamePlanet,
                  TimeWorldValueText, LightText, LensText, TargetCamera, DebugPanel, ActiveSynthesizeTextButton,
                  IconLoadingSynthesizeText, PlanetPropertiesFile, SatellitePropertiesFile, StarPropertiesFile,
                  LanguageFile, HideDebugPanel, CloseModule, SetPanelWidth, SetPanelTopUnderLight)
};

} // namespace VRK::SolarSystem
