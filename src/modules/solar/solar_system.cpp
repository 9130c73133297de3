#include "modules/solar/solar_system.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <random>
#include <regex>

#include "content/cache/cache_service.h"
#include "content/catalogue/content_model.h"
#include "content/localization/localization_model.h"
#include "content/popups/failure_keys.h"
#include "core/screens/module_entry_point.h"
#include "core/services/preferences_extension.h"
#include "core/signals/accessibility_signals.h"
#include "modules/framework/bundle/current_object_controller.h"
#include "platform/bundle/bundle.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/batch_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/rendering.h"
#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/graphics/image.h"
#include "ui/speech/synthesize_controller.h"
#include "ui/widgets/text_dropdown.h"
#include "viewer/camera/clear_of_panel.h"
#include "viewer/camera/smooth_orbit_cam.h"

namespace VRK::SolarSystem {

VRK_REGISTER_COMPONENT(SolarSystemView, "Solar.SolarSystemView");
VRK_REGISTER_COMPONENT(PlanetView, "Solar.PlanetView");
VRK_REGISTER_COMPONENT(MoonView, "Solar.MoonView");
VRK_REGISTER_COMPONENT(SunView, "Solar.SunView");
VRK_REGISTER_COMPONENT(LensView, "Solar.LensView");
VRK_REGISTER_COMPONENT(TextSelectionController, "Solar.TextSelectionController");
VRK_REGISTER_COMPONENT(SolarSystemSpeechOnHoverNewUI, "Solar.SpeechOnHover");

namespace {

constexpr std::string_view ResourcesName = "Resources_SolarSystem";
constexpr std::string_view SkyName = "SpaceSkybox";
constexpr float SkyExposure = 0.4f;
constexpr Color FarAmbient{0.5f, 0.5f, 0.5f, 1};
constexpr Color NearAmbient{0.8f, 0.75f, 0.7f, 1};
constexpr float MoonLineWidth = 0.002f;
constexpr float MoonLineAlpha = 0.15f;
constexpr float BeltOrbit = 3.5f;
constexpr float FlipInSeconds = 0.5f;
constexpr float FlipOutSeconds = 0.25f;

DataModel& Data() {
    return DataModel::Get();
}

/// The name of the chosen body, on a pill that is hidden while there is none.
void ShowName(const Ref<Label>& label, const std::string& name) {
    if (!label) return;
    label->SetText(name);
    if (const auto pill = label->Object().Parent()) pill->SetActive(!name.empty());
}

/// About the body's own vertical axis.
void Spin(SceneObject& body, float degrees) {
    if (degrees != 0) body.SetLocalRotation(body.LocalRotation() * AngleAxis(degrees, Axis::Up));
}

Ref<SolarSystemView> View() {
    return SolarSystemView::Instance();
}

/// The least change on the screen, in pixels, that is worth a frame.
constexpr float VisibleChange = 1;

/// How far, in pixels, a body would move on the screen and its surface turn if it were shown at its next place, turned
/// by so many more degrees. Where the camera follows it, the rest of the picture shifts as far.
float PixelsChanged(const VRK::Camera& camera, const SceneObject& body, Vector3 to, float spin) {
    if (!body.IsActiveInTree()) return 0;
    const Vector3 from = camera.WorldToScreenPoint(body.Position());
    const Vector3 next = camera.WorldToScreenPoint(to);
    if (from.z <= 0 && next.z <= 0) return 0;
    if (from.z <= 0 || next.z <= 0) return std::numeric_limits<float>::infinity();
    float pixels = glm::distance(Vector2(from), Vector2(next));
    if (spin != 0) {
        const auto renderer = body.FindInChildren<Renderer>(Inactive::Skip);
        const Vector3 extents = renderer ? renderer->WorldBounds().Extents() : Vector3();
        const float radius = std::max({extents.x, extents.y, extents.z});
        const Vector3 edge = camera.WorldToScreenPoint(body.Position() + camera.Object().Right() * radius);
        pixels = std::max(pixels, glm::radians(std::abs(spin)) * glm::distance(Vector2(from), Vector2(edge)));
    }
    return pixels;
}

/// How often a creeping system is shown. Where the camera follows a body, each of its pictures is one of the whole
/// screen, and its bodies step by a pixel at different moments: shown as they come, they would take every frame that
/// the loop can draw.
constexpr float CreepInterval = 1.0f / 15;

/// Shows a body at its next place, with the turn that it has not shown yet, once that would change the picture: a
/// creeping system changes it by less than a pixel in most frames, and its steps add up until they show.
bool ShowStep(const VRK::Camera* camera, SceneObject& body, Vector3 to, float& pendingSpin) {
    if (camera && PixelsChanged(*camera, body, to, pendingSpin) < VisibleChange) return false;
    body.SetPosition(to);
    Spin(body, std::exchange(pendingSpin, 0.0f));
    return true;
}

std::string Word(std::string_view key) {
    return LocalizationController::GetWord(key);
}

float DistanceToCamera(const Ref<SceneObject>& object) {
    const Ref<SolarSystemView> view = View();
    if (!object || !view || !view->Camera) return 0;
    return glm::distance(object->Position(), view->Camera->Object().Position());
}

void Speak(std::string text, bool isMarkup = false) {
    if (const Ref<SolarSystemView> view = View()) {
        view->Signal().Fire(AccessibilityTTSPlayCommandSignal{
            .Text = std::move(text), .ForcePlay = false, .Language = "", .SpeakingRate = 1, .SsmlToggle = isMarkup});
    }
}

std::vector<std::pair<std::string, std::string>> CurrentPlaceholders() {
    return Placeholders(LocalizationController::GetKeys());
}

std::shared_ptr<Texture> IconOf(std::string_view name) {
    for (const Ref<SceneObject>& icon : Data().Resources_PlanetIcons) {
        if (!icon || icon->Name() != name) continue;
        if (const auto renderer = icon->Find<Renderer>()) {
            if (!renderer->SharedMaterials().empty() && renderer->SharedMaterials().front())
                return renderer->SharedMaterials().front()->GetTexture();
        }
    }
    return nullptr;
}

Ref<SceneObject> TemplateNamed(const std::vector<Ref<SceneObject>>& templates, std::string_view name) {
    for (const Ref<SceneObject>& each : templates) {
        if (each && each->Name() == name) return each;
    }
    return nullptr;
}

/// A copy of a body's template with its outline, off.
Ref<Outline> AddOutline(SceneObject& body, Color color) {
    Ref<Outline> outline = body.Find<Outline>();
    if (!outline) outline = body.Add<Outline>();
    outline->SetColor(color);
    outline->SetEnabled(false);
    return outline;
}

// The camera

namespace CameraController {

void SetDistance(float distance) {
    if (const auto camera = View()->CameraSystem())
        camera->distance = Clamp(distance, camera->distanceMin, camera->distanceMax);
}

/// A fresh orbit camera in place of the current one, which keeps only its settings.
Ref<SmoothOrbitCam> ResetCameraSystem() {
    const Ref<SmoothOrbitCam> old = View()->CameraSystem();
    if (!old) return nullptr;
    const Ref<SmoothOrbitCam> fresh = old->Object().Add<SmoothOrbitCam>();
    fresh->orbitKey = old->orbitKey;
    fresh->panKey = old->panKey;
    fresh->zoomSpeed = old->zoomSpeed;
    fresh->xSpeed = old->IsEnabled() && Data().IsMoveCamera ? old->xSpeed : Data().HeldOrbitSpeeds.x;
    fresh->ySpeed = old->IsEnabled() && Data().IsMoveCamera ? old->ySpeed : Data().HeldOrbitSpeeds.y;
    fresh->distanceMax = old->distanceMax;
    fresh->distance = old->distance;
    fresh->LimitPan = old->LimitPan;
    fresh->enablePanning = old->enablePanning;
    fresh->isBlockUserInputOnStart = old->isBlockUserInputOnStart;
    fresh->UiBlocksInteraction = old->UiBlocksInteraction;
    fresh->smoothTime = old->smoothTime;
    fresh->viewShift = old->viewShift;
    fresh->EnableGroundHovering = false;
    fresh->xMinLimit = fresh->xMaxLimit = 0;
    fresh->yMinLimit = -89;
    fresh->yMaxLimit = 89;
    SmoothOrbitCam::BlockUserInput(old->isBlockUserInputOnStart);
    old->Destroy();
    Data().CameraSystem = fresh;
    return fresh;
}

void ChangeTargetCamera(const Ref<SceneObject>& target) {
    const Ref<SmoothOrbitCam> camera = ResetCameraSystem();
    if (!camera || !target) return;
    camera->target = target;
    camera->distanceMin = target->LocalScale().x * Data().valueDistanceMin;
}

void ChangeCameraZoomSettings() {
    const auto camera = View()->CameraSystem();
    if (!camera) return;
    const float x = Data().SizeWorld * SizeRegion * 10;
    camera->distanceMax = 1.5f * x;
    camera->zoomSpeed = x / 200;
    if (camera->target && camera->target == Data().Sun.SceneObject) SetDistance(0.5f * x);
}

void DontChangeSizeLineOrbit() {
    Data().curentTimeLimitToChangeLine = Data().timeLimit;
    Data().isChangeSizeLineOrbit = false;
}

void DontMoveCamera() {
    Data().curentTimeLimitToMoveCamera = Data().timeLimit;
    Data().isMoveCamera = false;
}

/// Holds the camera still for a moment while the keys zoom it.
void DontOrbitingCamera() {
    DataModel& data = Data();
    data.CurrentTimeLimitToMoveCamera = data.timeLimit;
    const auto camera = View()->CameraSystem();
    if (!data.IsMoveCamera || !camera) return;
    data.IsMoveCamera = false;
    data.HeldOrbitSpeeds = {camera->xSpeed, camera->ySpeed};
    camera->EnableOrbiting = false;
    camera->xSpeed = camera->ySpeed = 0;
}

void SetDefaultPosition();
void ShowAllSolarSystem();

} // namespace CameraController

// Lines

Ref<LineRenderer> NewLine(const std::string& name, Color color, float width) {
    const Ref<SceneObject> object = SceneObject::Create(name, View()->OrbitsParent);
    const Ref<LineRenderer> line = object->Add<LineRenderer>();
    auto material = std::make_shared<Material>("Line");
    material->Set("_Color", color);
    material->Set("_Pixels", 1.0f);
    line->SetSharedMaterials({std::move(material)});
    line->SetWorldSpace(true);
    line->SetWidth(width);
    return line;
}

void SetStyleOrbit(const Ref<LineRenderer>& line, Color color, float width) {
    if (!line) return;
    if (line->Width() != width) line->SetWidth(width);
    const auto& material = line->SharedMaterials().front();
    if (material->GetColor("_Color") != color) material->Set("_Color", color);
}

Color LineColor(const Ref<LineRenderer>& line) {
    return line->SharedMaterials().front()->GetColor("_Color");
}

std::vector<Vector3> PlanetLine(float orbitalRadius) {
    return ClosedOrbit([&](float t) { return PlanetOrbitPoint(orbitalRadius, t, Data().SizeWorld); });
}

std::vector<Vector3> MoonLine(const MoonModel& moon) {
    const Vector3 planet =
        moon.PlanetParent && moon.PlanetParent->SceneObject ? moon.PlanetParent->SceneObject->Position() : Vector3();
    const float parentRadius = moon.PlanetParent ? moon.PlanetParent->Record.PlanetaryRadius : 0;
    return ClosedOrbit([&](float t) {
        return MoonOrbitPoint(moon.Record.OrbitalRadius, parentRadius, {planet.x, planet.z}, t, Data().SizeWorld);
    });
}

namespace PlanetaryOrbitController {

void CreateOrbits() {
    for (const auto& planet : Data().Planets) {
        const Ref<LineRenderer> line = NewLine(planet->Record.Name, planet->Record.ColorLine, 1);
        line->SetPoints(PlanetLine(planet->Record.OrbitalRadius));
        Data().PlanetaryOrbits.push_back(line);
    }
}

void SetOrbitsScale(bool entire) {
    const DataModel& data = Data();
    for (std::size_t i = 0; i < data.PlanetaryOrbits.size() && i < data.Planets.size(); ++i) {
        const PlanetRecord& record = data.Planets[i]->Record;
        if (data.PlanetaryOrbits[i])
            data.PlanetaryOrbits[i]->SetPoints(PlanetLine(entire ? record.OrbitalEntireRadius : record.OrbitalRadius));
    }
}

void SetEnabledOrbits(bool value) {
    for (const auto& line : Data().PlanetaryOrbits) {
        if (line) line->SetEnabled(value);
    }
}

void SetDefaultStyle() {
    for (const auto& line : Data().PlanetaryOrbits) {
        if (!line) continue;
        const Color color = LineColor(line);
        SetStyleOrbit(line, color.WithAlpha(color.a + Data().MinDistanceToPlanet), Data().MinDistanceToPlanet);
    }
}

void CalculateWidthOrbits(float distanceToPlanet) {
    const LineStyle style = PlanetLineStyle(distanceToPlanet);
    for (const auto& line : Data().PlanetaryOrbits) {
        if (!line) break;
        SetStyleOrbit(line, LineColor(line).WithAlpha(style.alpha), style.width);
    }
}

} // namespace PlanetaryOrbitController

namespace MoonOrbitController {

void CreateOrbits() {
    for (const auto& moon : Data().Moons) {
        const Ref<LineRenderer> line =
            NewLine(moon->Record.Name, moon->Record.ColorLine.WithAlpha(MoonLineAlpha), MoonLineWidth);
        line->SetPoints(MoonLine(*moon));
        Data().MoonsOrbits.push_back(line);
    }
}

void SetOrbitsPosition() {
    const DataModel& data = Data();
    for (std::size_t i = 0; i < data.MoonsOrbits.size() && i < data.Moons.size(); ++i) {
        if (data.MoonsOrbits[i] && data.MoonsOrbits[i]->IsEnabled())
            data.MoonsOrbits[i]->SetPoints(MoonLine(*data.Moons[i]));
    }
}

void SetEnabledOrbits(bool value) {
    for (const auto& line : Data().MoonsOrbits) {
        if (line) line->SetEnabled(value);
    }
}

} // namespace MoonOrbitController

// Bodies

namespace PlanetController {

std::shared_ptr<PlanetsModel> GetPlanet(std::string_view name) {
    std::shared_ptr<PlanetsModel> found;
    for (const auto& planet : Data().Planets) {
        if (planet->Record.Name == name) found = planet;
    }
    return found;
}

int GetIndexPlanet(const SceneObject* object) {
    int index = 0;
    for (const auto& planet : Data().Planets) {
        if (planet->SceneObject && &*planet->SceneObject == object) index = planet->Index + 2;
    }
    return index;
}

void SetPlanetaryScale() {
    const DataModel& data = Data();
    for (const auto& planet : data.Planets) {
        if (!planet->SceneObject) break;
        const float radius = data.EntireMode ? planet->Record.OrbitalEntireRadius : planet->Record.OrbitalRadius;
        const Vector2 point = PlanetOrbitPoint(radius, 0.5f, data.SizeWorld);
        planet->SceneObject->SetLocalPosition({point.x, 0, point.y});
    }
}

void SetEntireScalePlanets(bool isEntire) {
    for (const auto& planet : Data().Planets) {
        if (!planet->SceneObject) continue;
        planet->SceneObject->SetLocalScale(
            Vector3(isEntire ? planet->Record.PlanetaryEntireRadius : planet->Record.PlanetaryRadius / 10));
    }
}

void RestartAnimationPlanets() {
    Data().isPlayAnimation = true;
    for (const auto& planet : Data().Planets) planet->OrbitProgress = 0;
}

void SetVisiblePlanets(bool value) {
    for (const auto& planet : Data().Planets) {
        if (planet->SceneObject) planet->SceneObject->SetActive(value);
    }
}

void IsShowOutline(bool value) {
    for (const auto& planet : Data().Planets) {
        if (planet->Outline) planet->Outline->SetEnabled(value);
    }
}

ClosestPlanetModel GetClosestPlanet() {
    ClosestPlanetModel closest;
    for (const auto& planet : Data().Planets) {
        if (!planet->SceneObject) continue;
        const float distance = planet->GetDistance();
        if (closest.DistanceSqrt == 0 || distance < closest.Distance) {
            closest = {planet->Record.Name, planet->SceneObject, std::sqrt(distance), distance, planet->RealSize};
        }
    }
    return closest;
}

void SetSelectedPlanet(const SceneObject& object);
void SelectPlanet(const Ref<SceneObject>& object);

} // namespace PlanetController

namespace MoonController {

int GetIndexMoon(const SceneObject* object) {
    int index = 0;
    for (const auto& moon : Data().Moons) {
        if (moon->SceneObject && &*moon->SceneObject == object) index = moon->Index + 1;
    }
    return index;
}

void SetVisibleMoons(bool value) {
    for (const auto& moon : Data().Moons) {
        if (moon->SceneObject) moon->SceneObject->SetActive(value);
    }
}

void IsShowOutline(bool value) {
    for (const auto& moon : Data().Moons) {
        if (moon->Outline) moon->Outline->SetEnabled(value);
    }
}

/// The moons of the selected planet, behind "-"; none for any other kind of selection.
void SetDropdownListSatellite() {
    DataModel& data = Data();
    data.ListedMoons.clear();
    std::vector<Views::TextDropdownV2::OptionData> options;
    if (data.TypeSelectedObject == TypePlanetaryObject::Planet) {
        for (const auto& moon : data.Moons) {
            if (PlanetController::GetPlanet(moon->Record.Parent) != data.SelectedPlanet || !data.SelectedPlanet)
                continue;
            if (options.empty()) options.push_back({"-", nullptr});
            options.push_back({Word(moon->Record.Name), nullptr});
            data.ListedMoons.push_back(moon);
        }
    }
    const auto dropdown = View()->DropdownListSatellite;
    if (!dropdown) return;
    dropdown->ClearOptions();
    dropdown->AddOptions(options);
    dropdown->SetValueSilently(0);
}

void SelectMoon(const Ref<SceneObject>& object);

} // namespace MoonController

SelectedObjectModel NewSelectedObject() {
    const DataModel& data = Data();
    SelectedObjectModel selected;
    switch (data.TypeSelectedObject) {
        case TypePlanetaryObject::Planet:
            if (const auto& planet = data.SelectedPlanet) {
                selected = {planet->Record.Name,        planet->SceneObject,
                            planet->Record.Description, planet->Record.CleanDescription,
                            planet->GetDistance(),      planet->GetDistance(),
                            planet->RealSize,           planet->Record.PlanetaryEntireRadius};
            }
            break;
        case TypePlanetaryObject::Satellites:
            if (const auto& moon = data.SelectedMoon) {
                selected = {
                    moon->Record.Name,   moon->SceneObject,   moon->Record.Description, moon->Record.CleanDescription,
                    moon->GetDistance(), moon->GetDistance(), moon->RealSize,           0};
            }
            break;
        case TypePlanetaryObject::Sun:
            selected = {.Name = data.Sun.Name,
                        .SceneObject = data.Sun.SceneObject,
                        .Description = data.Sun.Description,
                        .CleanDescription = data.Sun.CleanDescription};
            break;
        case TypePlanetaryObject::None: break;
    }
    return selected;
}

bool IsTargetOnObject() {
    Data().SelectedObject = NewSelectedObject();
    const auto camera = View()->CameraSystem();
    return camera && camera->target && Data().SelectedObject.SceneObject &&
           camera->target == Data().SelectedObject.SceneObject;
}

// The side panel

namespace UIController {

bool IsPointerOverUIObject() {
    return Service<EventSystem>().IsPointerOverUi();
}

void SetEnabledPanelItems(bool value) {
    const Ref<SolarSystemView> view = View();
    for (Selectable* control : std::initializer_list<Selectable*>{
             view->IsDebugSettingsToggle.Get(), view->IsPlayAnimationToggle.Get(), view->IsShowActeroidBeltToggle.Get(),
             view->IsShowEntireSystemToggle.Get(), view->IsShowOrbitsToggle.Get(), view->IsShowOutlineToggle.Get(),
             view->ButtonDefault.Get(), view->ButtonShowDescription.Get(), view->SliderWorldTime.Get(),
             view->DropdownListPlanet.Get(), view->DropdownListSatellite.Get()}) {
        if (control) control->SetEnabled(value);
    }
}

/// While the side panel is open, all that the camera showed fits, smaller, into the part of the screen beside it: the
/// panel hides none of it, the whole system's orbits least of all, which would run under it.
void KeepPictureClearOfPanel() {
    DataModel& data = Data();
    const Ref<SolarSystemView> view = View();
    const auto camera = view->CameraSystem();
    if (!view->Camera || !camera) return;
    if (data.GivenFieldOfView) view->Camera->SetFieldOfView(*std::exchange(data.GivenFieldOfView, std::nullopt));
    camera->viewShift = {};
    if (!data.isOpenUIPanel || !view->PanelUI) return;
    const auto clear = Views::ClearViewBeside(*view->Camera, *view->PanelUI, view->Camera->FieldOfView());
    if (!clear) return;
    data.GivenFieldOfView = view->Camera->FieldOfView();
    view->Camera->SetFieldOfView(clear->fieldOfView);
    camera->viewShift = clear->viewShift;
}

void MoveUIPanel(bool isOpen) {
    const auto panel = View()->PanelUI;
    Data().isOpenUIPanel = !Data().isOpenUIPanel;
    if (!panel) return;
    const float width = panel->LocalRect().width;
    const float shift = isOpen ? width : -width;
    panel->SetAnchoredPosition(panel->AnchoredPosition() - Vector2(shift, 0));
    KeepPictureClearOfPanel();
}

void ClosePanelUI();

} // namespace UIController

// The description

namespace DescriptionController {

/// Where the panel's flip is going.
struct Flip {
    Quaternion from;
    Quaternion to;
    float seconds = 0;
    float elapsed = 0;
    bool hidesAtEnd = false;
};
std::optional<Flip> CurrentFlip;

void StartFlip(Quaternion to, float seconds, bool hidesAtEnd) {
    const auto panel = View()->CanvaslDescription;
    if (!panel) return;
    CurrentFlip = Flip{panel->LocalRotation(), to, seconds, 0, hidesAtEnd};
}

void StepFlip(float seconds) {
    const auto panel = View()->CanvaslDescription;
    if (!CurrentFlip || !panel) return;
    Flip& flip = *CurrentFlip;
    flip.elapsed += seconds;
    const float share = Clamp01(flip.elapsed / flip.seconds);
    const float eased = 1 - std::pow(1 - share, 3.0f);
    panel->SetLocalRotation(Slerp(flip.from, flip.to, eased));
    if (share < 1) return;
    if (flip.hidesAtEnd) panel->SetActive(false);
    CurrentFlip.reset();
}

/// Neither loading nor playing.
void HideSpeechStatus() {
    const Ref<SolarSystemView> view = View();
    if (!view) return;
    if (view->IconLoadingSynthesizeText) view->IconLoadingSynthesizeText->SetActive(false);
    if (view->ActiveSynthesizeTextButton) view->ActiveSynthesizeTextButton->Object().SetActive(false);
}

void StopPlayingEvent() {
    if (const auto synthesizer = Services::SynthesizeController::Instance()) synthesizer->StopPlaying();
    HideSpeechStatus();
}

void SetActiveDescription(bool value) {
    DataModel& data = Data();
    const Ref<SolarSystemView> view = View();
    data.FirstPosPlanet = PlanetController::GetClosestPlanet().DistanceSqrt;
    data.IsActiveDescription = value;
    if (value) {
        if (view->TextDescription)
            view->TextDescription->SetText(ReplacePlaceholders(data.SelectedObject.Description, CurrentPlaceholders()));
        if (view->CanvaslDescription) view->CanvaslDescription->SetActive(true);
        if (view->CloseDescriptionBG) view->CloseDescriptionBG->Object().SetActive(true);
        StartFlip(Quaternion(), FlipInSeconds, false);
        UIController::ClosePanelUI();
    } else {
        if (view->CloseDescriptionBG) view->CloseDescriptionBG->Object().SetActive(false);
        StartFlip(FromEuler({90, 0, 0}), FlipOutSeconds, true);
        StopPlayingEvent();
    }
}

void ToggleShowDescription() {
    SetActiveDescription(!Data().IsActiveDescription);
}

void HideDescriptionImmediately() {
    Data().IsActiveDescription = false;
    CurrentFlip.reset();
    const Ref<SolarSystemView> view = View();
    if (view->CanvaslDescription) view->CanvaslDescription->SetActive(false);
    if (view->CloseDescriptionBG) view->CloseDescriptionBG->Object().SetActive(false);
}

void IsFarFromPlanet(const ClosestPlanetModel& closest) {
    if (Data().IsActiveDescription && closest.DistanceSqrt > Data().FirstPosPlanet * 2) SetActiveDescription(false);
}

void SynthesizeDescription(const std::string& text) {
    Speak(SpeakableText(text, CurrentPlaceholders()), true);
}

void StartLoadingEvent();
void StartPlayingEvent();

void SubscribeSynthesize() {
    const auto synthesizer = Services::SynthesizeController::Instance();
    if (!synthesizer) return;
    const Ref<SolarSystemView> view = View();
    synthesizer->StopPlayingEvent.Add(&*view, [] { StopPlayingEvent(); });
    synthesizer->StartPlayingEvent.Add(&*view, [] { StartPlayingEvent(); });
    synthesizer->StartLoadingEvent.Add(&*view, [] { StartLoadingEvent(); });
    // A text that could not be had is never played, so nothing else would take the loading icon away.
    synthesizer->FailedEvent.Add(&*view, [] { HideSpeechStatus(); });
}

void UnsubscribeSynthesize() {
    const auto synthesizer = Services::SynthesizeController::Instance();
    const Ref<SolarSystemView> view = View();
    if (!synthesizer || !view) return;
    synthesizer->StopPlayingEvent.RemoveAllOf(&*view);
    synthesizer->StartPlayingEvent.RemoveAllOf(&*view);
    synthesizer->StartLoadingEvent.RemoveAllOf(&*view);
    synthesizer->FailedEvent.RemoveAllOf(&*view);
}

void StartLoadingEvent() {
    const Ref<SolarSystemView> view = View();
    if (!view || (!view->ActiveSynthesizeTextButton && !view->IconLoadingSynthesizeText))
        return UnsubscribeSynthesize();
    if (view->ActiveSynthesizeTextButton) {
        view->ActiveSynthesizeTextButton->Object().SetActive(true);
        if (const auto image = view->ActiveSynthesizeTextButton->Object().Find<Image>())
            image->SetColor(Color(1, 1, 1, 0.2f));
    }
    if (view->IconLoadingSynthesizeText) view->IconLoadingSynthesizeText->SetActive(true);
}

void StartPlayingEvent() {
    const Ref<SolarSystemView> view = View();
    if (!view || (!view->ActiveSynthesizeTextButton && !view->IconLoadingSynthesizeText))
        return UnsubscribeSynthesize();
    if (view->IconLoadingSynthesizeText) view->IconLoadingSynthesizeText->SetActive(false);
    if (view->ActiveSynthesizeTextButton) {
        if (const auto image = view->ActiveSynthesizeTextButton->Object().Find<Image>()) image->SetColor(Color::White);
    }
}

} // namespace DescriptionController

namespace UIController {

void OpenPanelUI() {
    if (Data().isOpenUIPanel) return;
    SetEnabledPanelItems(true);
    MoveUIPanel(false);
    Speak(Word("ShowUI"));
    DescriptionController::SetActiveDescription(false);
}

void ClosePanelUI() {
    if (!Data().isOpenUIPanel) return;
    Speak(Word("HideUI"));
    SetEnabledPanelItems(false);
    MoveUIPanel(true);
}

void TogglePanelUI() {
    if (Data().isOpenUIPanel) {
        ClosePanelUI();
    } else {
        OpenPanelUI();
    }
}

} // namespace UIController

// Near and far

namespace ApplicationController {

void SetVisibleAllObject(bool value) {
    DataModel& data = Data();
    const Ref<SolarSystemView> view = View();
    PlanetController::SetVisiblePlanets(value);
    MoonController::SetVisibleMoons(value);
    if (data.Sun.SceneObject) data.Sun.SceneObject->SetActive(value);
    if (view->Light) {
        if (const auto lens = view->Light->Object().Find<LensView>()) lens->SetEnabled(value);
    }
    data.IsAllVisible = value;
    if (view->IsShowOrbitsToggle && view->IsShowOrbitsToggle->IsOn()) {
        PlanetaryOrbitController::SetEnabledOrbits(value);
        MoonOrbitController::SetEnabledOrbits(value);
    }
    if (view->IsShowActeroidBeltToggle && view->IsShowActeroidBeltToggle->IsOn() && view->AsteroidBeltPerent)
        view->AsteroidBeltPerent->SetActive(value);
}

void ActiveSelectedObject() {
    const auto& object = Data().SelectedObject.SceneObject;
    if (object && !object->IsActiveSelf()) object->SetActive(true);
}

void SetSkyExposure(float exposure) {
    if (const auto& sky = Service<Rendering>().Sky()) sky->Set("_Exposure", exposure);
}

void IsShowAll() {
    DataModel& data = Data();
    const Ref<SolarSystemView> view = View();
    const float threshold =
        data.EntireMode ? data.SelectedObject.PlanetaryEntireRadius * 4 : data.SelectedObject.RealSize * 2;
    const float distance = data.SelectedObject.GetDistance();
    if (threshold > distance) {
        if (!data.IsAllVisible) return;
        SetVisibleAllObject(false);
        ActiveSelectedObject();
        if (view->Light) view->Light->SetIntensity(0);
        SetSkyExposure(0);
        Service<Rendering>().SetAmbient(NearAmbient);
    } else {
        if (data.IsAllVisible) return;
        SetVisibleAllObject(true);
        ActiveSelectedObject();
        SetSkyExposure(SkyExposure);
        if (view->Light && view->SliderLightBrightness)
            view->Light->SetIntensity(view->SliderLightBrightness->GetValue());
        Service<Rendering>().SetAmbient(FarAmbient);
    }
}

} // namespace ApplicationController

void ImplicationsAfterMovementCamera() {
    DataModel& data = Data();
    const ClosestPlanetModel closest = PlanetController::GetClosestPlanet();
    const float distance = closest.DistanceSqrt;
    if (distance < data.FirstPosPlanet) data.FirstPosPlanet = distance;
    ApplicationController::IsShowAll();
    DescriptionController::IsFarFromPlanet(closest);
    PlanetaryOrbitController::CalculateWidthOrbits(distance);
}

// Selection

namespace PlanetController {

void SetSelectedPlanet(const SceneObject& object) {
    DataModel& data = Data();
    const int index = GetIndexPlanet(&object);
    if (index < 1) {
        data.SelectedPlanet = nullptr;
        return;
    }
    data.SelectedPlanet = data.Planets[index - 2];
    data.TypeSelectedObject = TypePlanetaryObject::Planet;
    data.SelectedObject = NewSelectedObject();
    data.SelectedMoon = nullptr;
    data.IsAllVisible = true;
}

/// Free pan drags the pan target with the pointer instead of panning the view.
void ChangePanMethod(bool value) {
    const Ref<SolarSystemView> view = View();
    if (const auto camera = view->CameraSystem()) camera->enablePanning = !value;
    Data().IsFreeCameraMode = value;
    if (view->TargetCamera) view->TargetCamera->SetActive(value);
    if (!Data().EntireMode && view->IsShowOutlineToggle) view->IsShowOutlineToggle->SetOn(value);
}

void SelectPlanet(const Ref<SceneObject>& object) {
    if (!object) return;
    const std::string name = Word(object->Name());
    SetSelectedPlanet(*object);
    MoonController::SetDropdownListSatellite();
    CameraController::ChangeTargetCamera(object);
    ShowName(View()->TextNamePlanet, name);
    CameraController::SetDistance(0);
    ChangePanMethod(false);
}

void ClickOnPlanet(SceneObject& object) {
    const Ref<SolarSystemView> view = View();
    const int index = GetIndexPlanet(&object);
    if (!view->DropdownListPlanet || index == 0) return;
    if (view->DropdownListPlanet->GetValue() == index && Data().TypeSelectedObject == TypePlanetaryObject::Planet) {
        if (IsTargetOnObject()) DescriptionController::ToggleShowDescription();
        CameraController::ChangeTargetCamera(&object);
        return;
    }
    if (view->DropdownListPlanet->GetValue() == index) {
        SelectPlanet(&object);
    } else {
        view->DropdownListPlanet->SetValue(index);
    }
    DescriptionController::SetActiveDescription(false);
}

} // namespace PlanetController

namespace MoonController {

void SetSelectedMoon(const SceneObject& object) {
    DataModel& data = Data();
    const int index = GetIndexMoon(&object);
    if (index < 1) {
        data.SelectedMoon = nullptr;
        return;
    }
    data.SelectedMoon = data.Moons[index - 1];
    data.TypeSelectedObject = TypePlanetaryObject::Satellites;
    data.SelectedObject = NewSelectedObject();
    data.IsAllVisible = true;
}

void SelectMoon(const Ref<SceneObject>& object) {
    if (!object) return;
    SetSelectedMoon(*object);
    CameraController::ChangeTargetCamera(object);
    const std::string name = Word(object->Name());
    ShowName(View()->TextNamePlanet, name);
    PlanetController::ChangePanMethod(false);
    CameraController::SetDistance(0);
    Speak(name);
}

void ZoomToSelectMoon() {
    if (const auto& moon = Data().SelectedMoon) CameraController::ChangeTargetCamera(moon->SceneObject);
}

int ListedIndexOf(const SceneObject& object) {
    const auto& listed = Data().ListedMoons;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (listed[i]->SceneObject && &*listed[i]->SceneObject == &object) return static_cast<int>(i) + 1;
    }
    return 0;
}

void ClickOnMoon(SceneObject& object) {
    const Ref<SolarSystemView> view = View();
    if (!view->DropdownListSatellite || !view->DropdownListPlanet) return;
    int listed = ListedIndexOf(object);
    if (listed == 0) {
        // A moon of a planet that is not selected: its planet first, whose list then holds it.
        const int moon = GetIndexMoon(&object);
        if (moon == 0) return;
        const auto& parent = Data().Moons[moon - 1]->PlanetParent;
        if (!parent || !parent->SceneObject) return;
        const int planet = PlanetController::GetIndexPlanet(&*parent->SceneObject);
        if (view->DropdownListPlanet->GetValue() == planet) {
            PlanetController::SelectPlanet(parent->SceneObject);
        } else {
            view->DropdownListPlanet->SetValue(planet);
        }
        listed = ListedIndexOf(object);
        if (listed == 0) return;
    } else if (view->DropdownListSatellite->GetValue() == listed) {
        if (IsTargetOnObject()) DescriptionController::ToggleShowDescription();
        ZoomToSelectMoon();
        return;
    }
    view->DropdownListSatellite->SetValue(listed);
    DescriptionController::SetActiveDescription(false);
}

} // namespace MoonController

namespace SunController {

void SelectSun() {
    DataModel& data = Data();
    MoonController::SetDropdownListSatellite();
    data.TypeSelectedObject = TypePlanetaryObject::Sun;
    CameraController::ChangeTargetCamera(data.Sun.SceneObject);
    if (data.Sun.SceneObject) ShowName(View()->TextNamePlanet, Word(data.Sun.SceneObject->Name()));
    data.SelectedObject = NewSelectedObject();
}

void ClickOnSun() {
    DataModel& data = Data();
    const Ref<SolarSystemView> view = View();
    if (!view->DropdownListPlanet) return;
    if (view->DropdownListPlanet->GetValue() == 1 && data.TypeSelectedObject == TypePlanetaryObject::Sun) {
        if (IsTargetOnObject()) DescriptionController::ToggleShowDescription();
        CameraController::ChangeTargetCamera(data.Sun.SceneObject);
        return;
    }
    SelectSun();
    data.TypeSelectedObject = TypePlanetaryObject::Sun;
    DescriptionController::SetActiveDescription(false);
    if (view->DropdownListPlanet->GetValue() != 1) view->DropdownListPlanet->SetValue(1);
}

} // namespace SunController

namespace CameraController {

void SetDefaultPosition() {
    const Ref<SolarSystemView> view = View();
    const auto camera = view->CameraSystem();
    if (!camera) return;
    camera->target = nullptr;
    camera->Object().SetPosition(Data().DefaultCameraPosition);
    camera->Object().SetRotation(Data().DefaultCameraRotation);
    camera->SetDefaultValue(camera->distance, {}, ToEuler(Data().DefaultCameraRotation));
    camera->ResetValues();
    DontChangeSizeLineOrbit();
    PlanetaryOrbitController::SetDefaultStyle();
}

void ShowAllSolarSystem() {
    const Ref<SolarSystemView> view = View();
    const auto camera = view->CameraSystem();
    if (!camera || !view->TargetCamera) return;
    const DataModel& data = Data();
    camera->target = nullptr;
    view->TargetCamera->SetPosition(data.DefaultTargetEntirePosition);
    camera->Object().SetPosition(data.DefaultCameraEntirePosition);
    camera->Object().SetRotation(FromEuler(data.DefaultCameraEntireRotation));
    camera->SetDefaultValue(camera->distanceMax, {}, data.DefaultCameraEntireRotation);
    camera->ResetValues();
    camera->target = view->TargetCamera;
    camera->distance = camera->distanceMax;
    camera->distanceMax = 150;
}

} // namespace CameraController

// Building

namespace Builder {

void InitSun(SolarSystemView& view) {
    DataModel& data = Data();
    const std::vector<StarRecord> stars = ReadStars(ReadFile(ResourceFolder() / view.StarPropertiesFile));
    Ref<SceneObject> sun;
    if (data.Resources_Sun) {
        sun = Instantiate(*data.Resources_Sun, view.PlanetsParent ? view.PlanetsParent->Parent() : nullptr);
        sun->Add<SunView>();
    }
    std::vector<Views::TextDropdownV2::OptionData> options{{"-", nullptr}};
    for (const StarRecord& star : stars) {
        // In the user's language, as the planets are and as the title names it once chosen.
        options.push_back({Word(star.Name), IconOf(star.Name)});
        data.Sun = {star.Name, star.Description, star.CleanDescription, star.Radius, sun};
    }
    if (view.DropdownListPlanet) {
        view.DropdownListPlanet->ClearOptions();
        view.DropdownListPlanet->AddOptions(options);
    }
}

void InitPlanetaryList(SolarSystemView& view) {
    DataModel& data = Data();
    std::vector<Views::TextDropdownV2::OptionData> options;
    int index = 0;
    for (const PlanetRecord& record : ReadPlanets(ReadFile(ResourceFolder() / view.PlanetPropertiesFile))) {
        options.push_back({Word(record.Name), IconOf(record.Name)});
        const Ref<SceneObject> source = TemplateNamed(data.Resources_Planets, record.Name);
        if (!source) throw Error("The bundle has no planet \"{}\"", record.Name);
        const Ref<SceneObject> planet = Instantiate(*source, view.PlanetsParent);
        planet->SetLocalScale(Vector3(record.PlanetaryRadius / 10));
        planet->SetPosition({data.SizeWorld * SizeRegion * record.OrbitalRadius, 0, 0});
        planet->SetName(record.Name);
        if (!planet->Find<PlanetView>()) planet->Add<PlanetView>();
        auto model = std::make_shared<PlanetsModel>(
            PlanetsModel{.Record = record,
                         .Index = index++,
                         .Outline = AddOutline(*planet, record.ColorLine),
                         .SceneObject = planet,
                         .RealSize = record.PlanetaryRadius / 10 * data.valueDistanceMin});
        data.Planets.push_back(std::move(model));
    }
    if (view.DropdownListPlanet) view.DropdownListPlanet->AddOptions(options);
}

void InitMoonsList(SolarSystemView& view) {
    DataModel& data = Data();
    std::vector<Views::TextDropdownV2::OptionData> options;
    int index = 0;
    for (const SatelliteRecord& record : ReadSatellites(ReadFile(ResourceFolder() / view.SatellitePropertiesFile))) {
        if (!data.Resources_Moon) throw Error("The bundle has no moon");
        const Ref<SceneObject> moon = Instantiate(*data.Resources_Moon, view.MoonsParent);
        moon->SetLocalScale(Vector3(record.PlanetaryRadius / 10));
        moon->SetPosition({data.SizeWorld * SizeRegion * record.OrbitalRadius, 0, 0});
        moon->SetRotation({});
        moon->SetName(record.Name);
        if (!moon->Find<MoonView>()) moon->Add<MoonView>();
        data.Moons.push_back(
            std::make_shared<MoonModel>(MoonModel{.Record = record,
                                                  .Index = index++,
                                                  .Outline = AddOutline(*moon, record.ColorLine),
                                                  .SceneObject = moon,
                                                  .PlanetParent = PlanetController::GetPlanet(record.Parent),
                                                  .RealSize = record.PlanetaryRadius / 10 * data.valueDistanceMin}));
        options.push_back({Word(record.Name), IconOf(record.Name)});
    }
    if (view.DropdownListSatellite) {
        view.DropdownListSatellite->ClearOptions();
        view.DropdownListSatellite->AddOptions(options);
    }
}

Vector3 BeltPlace(std::mt19937& dice) {
    std::uniform_real_distribution<float> share(0, 1), height(-0.5f, 0.5f), spread(0.95f, 1.05f);
    const float t = share(dice), h = height(dice), w = spread(dice);
    const Vector2 point = PlanetOrbitPoint(BeltOrbit, t, Data().SizeWorld) * w;
    return {point.x, h, point.y};
}

std::mt19937& BeltDice() {
    static std::mt19937 dice(std::random_device{}());
    return dice;
}

/// Every piece of a kind is one copy of its batch.
void ShowBelts() {
    DataModel& data = Data();
    std::vector<std::vector<Matrix4>> copies(data.Belts.size());
    for (const BeltPiece& piece : data.Asteroids) {
        copies[piece.kind].push_back(ComposeMatrix(piece.position, piece.rotation, Vector3(piece.scale)));
    }
    for (std::size_t kind = 0; kind < data.Belts.size(); ++kind) {
        if (data.Belts[kind]) data.Belts[kind]->SetCopies(std::move(copies[kind]));
    }
}

void SetPositionBelts() {
    for (BeltPiece& piece : Data().Asteroids) piece.position = BeltPlace(BeltDice());
    ShowBelts();
}

/// Stones of two kinds and dust, each kind drawn at once by a batch of its own.
void CreateBelts(SolarSystemView& view) {
    DataModel& data = Data();
    if (!view.AsteroidBeltPerent) return;
    std::mt19937& dice = BeltDice();
    std::uniform_int_distribution<int> angle(0, 359);
    const auto kindOf = [&](std::string_view name) -> std::optional<int> {
        const Ref<SceneObject> source = TemplateNamed(data.Resources_AsteroidBelt, name);
        const auto renderer = source ? source->FindInChildren<MeshRenderer>(Inactive::Include) : nullptr;
        if (!renderer || !renderer->GetMesh()) return std::nullopt;
        const Ref<BatchRenderer> batch =
            SceneObject::Create(std::string(name), view.AsteroidBeltPerent)->Add<BatchRenderer>();
        batch->SetMesh(renderer->GetMesh());
        batch->SetSharedMaterials(renderer->SharedMaterials());
        data.Belts.push_back(batch);
        return static_cast<int>(data.Belts.size()) - 1;
    };
    const auto make = [&](std::optional<int> kind, float scale) {
        if (!kind) return;
        data.Asteroids.push_back({.kind = *kind,
                                  .rotation = FromEuler(Vector3(angle(dice), angle(dice), angle(dice))),
                                  .scale = scale,
                                  .position = BeltPlace(dice)});
    };
    const std::array stones{kindOf("Stone2"), kindOf("Stone3")};
    std::uniform_real_distribution<float> stoneScale(data.BeltScale.x, data.BeltScale.y);
    std::uniform_int_distribution<int> kind(1, 2);
    for (int i = 0; i < data.BeltDensity; ++i) {
        const float scale = stoneScale(dice);
        make(stones[kind(dice) - 1], scale);
    }
    const auto smoke = kindOf("SmokeModel");
    std::uniform_real_distribution<float> smokeScale(data.BeltSmokeScale.x * 5, data.BeltSmokeScale.y * 5);
    for (int i = 0; i < data.BeltDensity; ++i) make(smoke, smokeScale(dice));
    ShowBelts();
}

void ChangeLocalizationUI(SolarSystemView& view) {
    const auto caption = [](const auto& control, std::string_view key) {
        if (!control) return;
        if (const auto label = control->Object().template FindInChildren<Label>(Inactive::Include))
            label->SetText(Word(key));
    };
    caption(view.IsShowOrbitsToggle, "ShowOrbits");
    caption(view.IsShowOutlineToggle, "ShowOutline");
    caption(view.IsShowActeroidBeltToggle, "ShowAsteroidBelt");
    caption(view.IsPlayAnimationToggle, "PlayAnimation");
    caption(view.IsDebugSettingsToggle, "ControlSunlight");
    caption(view.IsShowEntireSystemToggle, "ShowEntireSystem");
    caption(view.ButtonShowDescription, "ShowDescription");
    caption(view.ButtonDefault, "StartPosition");
    if (view.SliderWorldTime)
        caption(view.SliderWorldTime->Object().Parent()->template Find<RectTransform>(), "TimeWorld");
    if (view.SliderWorldSize) caption(view.SliderWorldSize->Object().Parent()->template Find<RectTransform>(), "Scale");
}

} // namespace Builder

} // namespace

// The records

float PlanetsModel::GetDistance() const {
    return DistanceToCamera(SceneObject);
}

float MoonModel::GetDistance() const {
    return DistanceToCamera(SceneObject);
}

float SelectedObjectModel::GetDistance() const {
    return SceneObject ? DistanceToCamera(SceneObject) : 0;
}

DataModel& DataModel::Get() {
    return Service<DataModel>();
}

void DataModel::Reset() {
    Get() = DataModel{};
}

// The click markers

void BodyView::OnMouseDown() {
    _lastPosClick = Service<Input>().MousePosition();
    _isPressed = true;
}

void BodyView::OnMouseUp() {
    if (!std::exchange(_isPressed, false)) return;
    if (IsClick(_lastPosClick, Service<Input>().MousePosition()) && !UIController::IsPointerOverUIObject()) Clicked();
}

void PlanetView::Clicked() {
    PlanetController::ClickOnPlanet(Object());
}

void MoonView::Clicked() {
    MoonController::ClickOnMoon(Object());
}

void SunView::Clicked() {
    SunController::ClickOnSun();
}

// The lens flare

void LensView::OnLateUpdate() {
    const Ref<SolarSystemView> view = View();
    if (!view || !view->Camera || !Flare) return;
    const float distance = glm::distance(Object().Position(), view->Camera->Object().Position());
    const float brightness = sizeBrightness / std::sqrt(std::max(distance, 1e-3f));
    const Vector3 point = view->Camera->WorldToScreenPoint(Object().Position());
    const bool isShown = IsEnabled() && point.z > 0 && brightness > 0.01f;
    Flare->Object().SetActive(isShown);
    if (!isShown) return;
    Flare->Object().SetPosition(Vector3(Vector2(point), 0));
    Flare->Object().SetLocalScale(Vector3(Clamp(brightness, 0.1f, 3.0f)));
}

void LensView::OnDisabled() {
    if (Flare) Flare->Object().SetActive(false);
}

// The description's links

void TextSelectionController::OnCreated() {
    _label = Object().Find<Label>();
}

void TextSelectionController::SetText(std::string markup) {
    if (!_label) _label = Object().Find<Label>();
    _markup = std::move(markup);
    _currentLink = -1;
    _pending.Stop();
    if (_label) _label->SetText(_markup);
}

void TextSelectionController::Paint(int link) {
    if (!_label) return;
    if (link < 0 || !doesColorChangeOnHover) return _label->SetText(_markup);
    static const std::regex Link(R"(<link[^>]*>([\s\S]*?)</link>)");
    std::string painted;
    std::size_t copied = 0;
    int index = 0;
    for (auto match = std::sregex_iterator(_markup.begin(), _markup.end(), Link); match != std::sregex_iterator();
         ++match, ++index) {
        if (index != link) continue;
        const auto begin = static_cast<std::size_t>(match->position(1));
        painted.append(_markup, copied, begin - copied)
            .append("<color=" + hoverColor.ToHex().substr(0, 7) + ">")
            .append((*match)[1].str())
            .append("</color>");
        copied = begin + static_cast<std::size_t>(match->length(1));
    }
    _label->SetText(painted.append(_markup, copied));
}

void TextSelectionController::OnLateUpdate() {
    if (!_label || !PreferencesExtension::GetBool("AccessibilityTextToAudio")) return;
    int link = -1;
    const Vector2 pointer = Service<Input>().MousePosition();
    if (_label->GetRect().ScreenRect().Contains(pointer)) {
        if (const auto found = _label->LinkAt(pointer)) {
            static const std::regex Id(R"(<link(?:=\"?([^\">]*)\"?)?>)");
            int index = 0;
            for (auto match = std::sregex_iterator(_markup.begin(), _markup.end(), Id); match != std::sregex_iterator();
                 ++match, ++index) {
                if ((*match)[1].str() == found->id) {
                    link = index;
                    break;
                }
            }
        }
    }
    if (_currentLink != -1 && link != _currentLink) {
        Paint(-1);
        _currentLink = -1;
        _pending.Stop();
    }
    if (link == -1 || link == _currentLink) return;
    _currentLink = link;
    Paint(link);
    if (_pending.IsRunning()) return;
    const std::vector<std::string> texts = LinkTexts(_markup);
    if (static_cast<std::size_t>(link) >= texts.size()) return;
    _pending = Defer(this, Seconds{0.5f}, [text = texts[link]] { DescriptionController::SynthesizeDescription(text); });
}

// Speech on hover

void SolarSystemSpeechOnHoverNewUI::PlayTTSAfterDelay() {
    if (!SignalBus) {
        const Ref<SolarSystemView> view = View();
        if (!view) return;
        SignalBus = &view->Signal();
    }
    SignalBus->Fire(AccessibilityTTSPlayOnHoverViewSignal{.ObjectWithAudio = Object()});
}

// The entry view

Ref<SolarSystemView> SolarSystemView::Instance() {
    return ConnectInstance<SolarSystemView>();
}

void SolarSystemView::Inject(Models::LocalizationModel& localization, SignalBus& signals, Models::ContentModel& content,
                             Services::ICacheService& cache) {
    _localizationModel = &localization;
    _signal = &signals;
    _contentModel = &content;
    _cacheService = &cache;
}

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
    DataModel::Reset();
    DescriptionController::CurrentFlip.reset();
    DataModel& data = Data();
    if (Camera) data.CameraSystem = Camera->Object().FindInParents<SmoothOrbitCam>();
    if (const auto camera = CameraSystem()) {
        data.DefaultCameraPosition = camera->Object().Position();
        data.DefaultCameraRotation = camera->Object().Rotation();
    }
    if (Camera) data.LastPositionCam = Camera->Object().Position();
    data.DefaultLensBrightness = SliderLensBrightness ? SliderLensBrightness->GetValue() : 10;
    data.DefaultLightBrightness = SliderLightBrightness ? SliderLightBrightness->GetValue() : 1;
    ChangeLightBrightness(data.DefaultLightBrightness);
    ChangeLensBrightness(data.DefaultLensBrightness);
    DescriptionController::HideDescriptionImmediately();
    DescriptionController::StopPlayingEvent();
    ShowName(TextNamePlanet, "");
    if (TargetCamera) TargetCamera->SetActive(false);
    WireControls();
    StartRoutine(this, Loaded());
}

void SolarSystemView::Release() {
    DescriptionController::UnsubscribeSynthesize();
    _bundle.reset();
    ModuleControllerBase::Release();
}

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

Routine SolarSystemView::Loaded() {
    const auto asset = _contentModel ? _contentModel->SelectedAsset() : nullptr;
    if (!asset || !asset->Asset) {
        Abandon(FailureKeys::Module, "no asset is selected");
        co_return;
    }
    const Path file = _cacheService->GetPathToAsset(asset->Asset->Id, asset->Asset->Version);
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
    try {
        Init(*resources);
    } catch (const std::exception& failure) {
        Abandon(FailureKeys::Model, failure.what());
    }
}

void SolarSystemView::Init(const SceneObject& resources) {
    DataModel& data = Data();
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
    ImplicationsAfterMovementCamera();

    _isBuilt = true;
    SetAllDefault();
    Builder::CreateBelts(*this);
    if (const auto camera = CameraSystem())
        camera->xMinLimit = camera->xMaxLimit = camera->yMinLimit = camera->yMaxLimit = 0;

    for (const auto& material : data.Resources_Materials) {
        if (!material || material->Name() != SkyName) continue;
        auto sky = std::make_shared<Material>("Sky");
        sky->SetName(std::string(SkyName));
        sky->Set("_MainTex", material->GetTexture());
        sky->Set("_Exposure", SkyExposure);
        data.SpaceSkybox = sky;
        break;
    }
    Rendering& rendering = Service<Rendering>();
    data.DefaultSkybox = rendering.Sky();
    if (data.SpaceSkybox) rendering.SetSky(data.SpaceSkybox);
    rendering.SetAmbient(FarAmbient);
    Service<Device>().SetOrientation(ScreenOrientation::LandscapeLeft);

    DescriptionController::SubscribeSynthesize();
    UIController::SetEnabledPanelItems(false);
    data.isOpenUIPanel = false;
}

void SolarSystemView::SetAllDefault() {
    DataModel& data = Data();
    if (IsShowEntireSystemToggle) IsShowEntireSystemToggle->SetOn(false);
    CameraController::SetDefaultPosition();
    // The start position empties the camera's target: the third planet is chosen again even where it was chosen.
    constexpr int Third = 4;
    if (DropdownListPlanet) {
        if (DropdownListPlanet->GetValue() == Third) {
            SelectPlanet(Third);
        } else {
            DropdownListPlanet->SetValue(Third);
        }
    }
    if (SliderWorldTime) {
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
    if (SliderLightBrightness) SliderLightBrightness->SetValue(data.DefaultLightBrightness);
    CameraController::SetDistance(1.8f);
    data.IsAllVisible = false;
    PlanetController::RestartAnimationPlanets();
    ApplicationController::IsShowAll();
}

void SolarSystemView::CloseModule() {
    DataModel& data = Data();
    ApplicationController::SetSkyExposure(SkyExposure);
    Service<Rendering>().SetAmbient(FarAmbient);
    DescriptionController::UnsubscribeSynthesize();
    DescriptionController::StopPlayingEvent();
    if (data.DefaultSkybox) Service<Rendering>().SetSky(data.DefaultSkybox);
    ModuleControllerBase::CloseModule();
}

// Handlers

void SolarSystemView::SelectPlanet(int index) {
    DataModel& data = Data();
    if (!_isBuilt) return;
    if (index == 1) {
        if (data.Sun.SceneObject) Speak(Word(data.Sun.SceneObject->Name()));
        SunController::SelectSun();
    } else if (index >= 2 && static_cast<std::size_t>(index - 2) < data.Planets.size()) {
        const auto& planet = data.Planets[index - 2];
        Speak(Word(planet->Record.Name));
        PlanetController::SelectPlanet(planet->SceneObject);
    } else if (index == 0) {
        if (!data.EntireMode) CameraController::SetDistance(21);
        ShowName(TextNamePlanet, "");
    }
}

void SolarSystemView::SelectMoon(int index) {
    DataModel& data = Data();
    if (!_isBuilt) return;
    if (index == 0) {
        if (data.SelectedPlanet) PlanetController::SelectPlanet(data.SelectedPlanet->SceneObject);
    } else if (static_cast<std::size_t>(index - 1) < data.ListedMoons.size()) {
        MoonController::SelectMoon(data.ListedMoons[index - 1]->SceneObject);
    }
}

void SolarSystemView::ChangeWorldTime(float value) {
    DataModel& data = Data();
    if (IsPlayAnimationToggle) IsPlayAnimationToggle->SetOn(value > 0);
    if (TimeWorldValueText)
        TimeWorldValueText->SetText(WorldTimeReadout(value, SystemText("Solar.TimeReadout", "1 sec ~ {0} days")));
    data.WorldTime = value;
    data.LastWorldTime = value;
}

void SolarSystemView::IsPlayAnimation(bool value) {
    Data().WorldTime = value ? Data().LastWorldTime : 0;
}

void SolarSystemView::ChangeScaleSystem(float value) {
    DataModel& data = Data();
    const auto camera = CameraSystem();
    if (!camera || camera->target != data.Sun.SceneObject) CameraController::DontChangeSizeLineOrbit();
    CameraController::DontMoveCamera();
    data.SizeWorld = value;
    Builder::SetPositionBelts();
    CameraController::ChangeCameraZoomSettings();
    PlanetController::SetPlanetaryScale();
    PlanetaryOrbitController::SetOrbitsScale(data.EntireMode);
    MoonOrbitController::SetOrbitsPosition();
}

void SolarSystemView::ChangeLightBrightness(float value) {
    if (Light) Light->SetIntensity(value);
    if (LightText)
        LightText->SetText(
            fmt::format(fmt::runtime(SystemText("Solar.SunBrightness", "The brightness of the sun - {0}")),
                        fmt::format("{:.2f}", value)));
}

void SolarSystemView::ChangeLensBrightness(float value) {
    if (Light) {
        if (const auto lens = Light->Object().Find<LensView>()) lens->sizeBrightness = value;
    }
    if (LensText)
        LensText->SetText(fmt::format(fmt::runtime(SystemText("Solar.LensBrightness", "Lens flare brightness - {0}")),
                                      fmt::format("{:.2f}", value)));
}

void SolarSystemView::IsShowOrbits(bool value) {
    PlanetaryOrbitController::SetEnabledOrbits(value);
    MoonOrbitController::SetEnabledOrbits(value);
    if (value) MoonOrbitController::SetOrbitsPosition();
}

void SolarSystemView::IsShowOutline(bool value) {
    PlanetController::IsShowOutline(value);
    MoonController::IsShowOutline(value);
}

void SolarSystemView::IsShowAsteroidBelts(bool value) {
    if (AsteroidBeltPerent) AsteroidBeltPerent->SetActive(value);
}

void SolarSystemView::IsShowDebugPanel(bool value) {
    if (DebugPanel) DebugPanel->SetActive(value);
}

void SolarSystemView::HideDebugPanel() {
    if (IsDebugSettingsToggle) IsDebugSettingsToggle->SetOn(false);
}

void SolarSystemView::IsShowEntireSystem(bool value) {
    DataModel& data = Data();
    data.EntireMode = value;
    const bool a = !value;
    if (IsShowActeroidBeltToggle) {
        IsShowActeroidBeltToggle->SetOn(a);
        IsShowActeroidBeltToggle->SetInteractable(a);
    }
    if (IsPlayAnimationToggle) {
        IsPlayAnimationToggle->SetOn(a);
        IsPlayAnimationToggle->SetInteractable(a);
    }
    if (IsShowOutlineToggle) {
        IsShowOutlineToggle->SetOn(a);
        IsShowOutlineToggle->SetInteractable(a);
    }
    if (IsShowOrbitsToggle) IsShowOrbitsToggle->SetInteractable(a);
    if (SliderWorldTime) SliderWorldTime->SetInteractable(a);
    if (DropdownListPlanet) DropdownListPlanet->SetValue(0);
    if (DropdownListSatellite) {
        DropdownListSatellite->SetValue(0);
        DropdownListSatellite->SetInteractable(a);
    }
    PlanetController::RestartAnimationPlanets();
    PlanetController::SetEntireScalePlanets(value);
    PlanetaryOrbitController::SetOrbitsScale(value);
    PlanetController::SetPlanetaryScale();
    CameraController::ShowAllSolarSystem();
    data.IsAllVisible = false;
    ApplicationController::IsShowAll();
}

void SolarSystemView::TogglePanelUI() {
    UIController::TogglePanelUI();
}

void SolarSystemView::TogglePanelDescription() {
    Data().SelectedObject = NewSelectedObject();
    DescriptionController::ToggleShowDescription();
}

void SolarSystemView::StopPlayingSynthesizeDescription() {
    DescriptionController::StopPlayingEvent();
}

void SolarSystemView::ZoomToSelectPlanet() {
    const auto camera = CameraSystem();
    if (!camera || !camera->target) return;
    camera->distanceMin = camera->target->LocalScale().x * Data().valueDistanceMin;
    CameraController::SetDistance(0);
}

// The frame

void SolarSystemView::CountDownWindows(float seconds) {
    DataModel& data = Data();
    // Each window's flag comes back once its time has run out.
    const auto runsOut = [seconds](float& remaining) {
        remaining -= seconds;
        return remaining <= 0;
    };
    if (!data.isMoveCamera && runsOut(data.curentTimeLimitToMoveCamera)) data.isMoveCamera = true;
    if (!data.isChangeSizeLineOrbit && runsOut(data.curentTimeLimitToChangeLine)) data.isChangeSizeLineOrbit = true;
    if (!data.IsMoveCamera) {
        const auto camera = CameraSystem();
        if (runsOut(data.CurrentTimeLimitToMoveCamera)) {
            data.IsMoveCamera = true;
            if (camera) {
                camera->xSpeed = data.HeldOrbitSpeeds.x;
                camera->ySpeed = data.HeldOrbitSpeeds.y;
                camera->EnableOrbiting = true;
            }
        } else if (camera) {
            camera->xSpeed = camera->ySpeed = 0;
            camera->EnableOrbiting = false;
        }
    }
}

void SolarSystemView::Motion(float seconds) {
    DataModel& data = Data();
    if (!data.isPlayAnimation) return;
    const VRK::Camera* camera = Camera.Get();
    const Ref<SmoothOrbitCam> rig = CameraSystem();
    const SceneObject* followed = rig && rig->target ? rig->target.Get() : nullptr;
    // The bodies keep their pace in between; their steps are shown together.
    const bool isDue = !IsCreeping(data.WorldTime) || (_sinceCreepShown += seconds) >= CreepInterval;
    bool isShown = false;
    const auto step = [&](SceneObject& body, Vector3 to, float& pendingSpin) {
        if (!isDue || !ShowStep(camera, body, to, pendingSpin)) return;
        isShown = true;
        if (&body == followed) _followedStepAt = Time::Now();
    };
    for (const auto& planet : data.Planets) {
        if (!planet->SceneObject) continue;
        const PlanetRecord& record = planet->Record;
        const Vector2 point = PlanetOrbitPoint(data.EntireMode ? record.OrbitalEntireRadius : record.OrbitalRadius,
                                               planet->OrbitProgress, data.SizeWorld);
        planet->OrbitProgress += PlanetOrbitStep(data.WorldTime, record.Years, seconds);
        planet->PendingSpin += PlanetSpinStep(data.WorldTime, record.Days, seconds);
        const Ref<SceneObject> parent = planet->SceneObject->Parent();
        const Vector3 local{point.x, 0, point.y};
        step(*planet->SceneObject, parent ? parent->TransformPoint(local) : local, planet->PendingSpin);
    }
    for (const auto& moon : data.Moons) {
        if (!moon->SceneObject) continue;
        const Vector3 parent = moon->PlanetParent && moon->PlanetParent->SceneObject
                                   ? moon->PlanetParent->SceneObject->Position()
                                   : Vector3();
        const float parentRadius = moon->PlanetParent ? moon->PlanetParent->Record.PlanetaryRadius : 0;
        const Vector2 point = MoonOrbitPoint(moon->Record.OrbitalRadius, parentRadius, {parent.x, parent.z},
                                             moon->OrbitProgress, data.SizeWorld);
        moon->OrbitProgress += MoonOrbitStep(data.WorldTime, moon->Record.Years, seconds);
        moon->PendingSpin += MoonSpinStep(data.WorldTime, moon->Record.Days, seconds);
        step(*moon->SceneObject, {point.x, 0, point.y}, moon->PendingSpin);
    }
    if (isDue) _sinceCreepShown = 0;
    if (isShown) MoonOrbitController::SetOrbitsPosition();
    // Between its steps nothing moves, and the loop may rest.
    if (IsCreeping(data.WorldTime) && data.WorldTime > 0) Runtime::Current().WakeIn(CreepInterval - _sinceCreepShown);
}

void SolarSystemView::HoldDraftWhileFollowing() {
    // A camera that follows a creeping body moves at each of its steps; drawn in full between them, every step would
    // be drawn twice, a draft and then the full picture, and the full one kept only until the next step.
    if (Camera && IsRunning() && Time::Now() - _followedStepAt < 2 * CreepInterval) Camera->SetMoving(true);
}

void SolarSystemView::KeyboardInput() {
    DataModel& data = Data();
    const Input& input = Service<Input>();
    const auto camera = CameraSystem();
    if (!data.isOpenUIPanel && input.IsHeld(Key::LeftShift)) {
        const auto zoom = [&](float sign) {
            CameraController::DontOrbitingCamera();
            if (camera)
                camera->distance = std::max(0.0f, camera->distance + sign * 0.5f * data.SelectedObject.RealSize);
        };
        if (input.IsHeld(Key::Up) || input.IsHeld(Key::W)) {
            zoom(-1);
        } else if (input.IsHeld(Key::Down) || input.IsHeld(Key::S)) {
            zoom(1);
        } else if (input.WasPressed(Key::D)) {
            CameraController::DontOrbitingCamera();
            TogglePanelDescription();
        }
    }
    if (data.isOpenUIPanel) {
        for (const Key key : {Key::Tab, Key::Down, Key::Up, Key::Left, Key::Right, Key::W, Key::S, Key::A, Key::D}) {
            if (!input.WasPressed(key)) continue;
            if (const auto focused = Service<EventSystem>().Selected()) {
                if (const auto label = focused->FindInChildren<Label>(Inactive::Skip)) Speak(label->PlainText());
            }
            break;
        }
    }
    constexpr std::array Digits{Key::Digit0, Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4,
                                Key::Digit5, Key::Digit6, Key::Digit7, Key::Digit8};
    for (std::size_t digit = 0; digit < Digits.size(); ++digit) {
        if (!input.WasPressed(Digits[digit])) continue;
        if (DropdownListPlanet && _isBuilt) DropdownListPlanet->SetValue(digit == 0 ? 1 : static_cast<int>(digit) + 1);
        return;
    }
    if (input.IsHeld(Key::Escape)) CloseModule();
}

void SolarSystemView::FreePan(float seconds) {
    DataModel& data = Data();
    const Input& input = Service<Input>();
    const auto camera = CameraSystem();
    if (!data.IsFreeCameraMode || !Camera || !TargetCamera || !camera) return;
    const bool isHeld = input.IsHeld(Key::MouseRight);
    if (!isHeld && input.Touches().size() != 2) {
        data.IsPanHeld = false;
        return;
    }
    const Vector2 pointer = input.MousePosition();
    if (!isHeld || !data.IsPanHeld) {
        data.IsPanHeld = isHeld;
        data.PanScreenPoint = Camera->WorldToScreenPoint(TargetCamera->Position());
        data.PanOffset = TargetCamera->Position() - Camera->ScreenToWorldPoint({pointer, data.PanScreenPoint.z});
    }
    const Vector3 goal = Camera->ScreenToWorldPoint({pointer, data.PanScreenPoint.z}) + data.PanOffset;
    if (TargetCamera->Position() == goal) {
        if (camera->target != TargetCamera) camera->target = TargetCamera;
    } else {
        TargetCamera->SetPosition(Lerp(TargetCamera->Position(), goal, Clamp01(seconds)));
    }
}

void SolarSystemView::OnUpdate() {
    DataModel& data = Data();
    const float seconds = Time::Delta();
    FreePan(seconds);
    CountDownWindows(seconds);
    DescriptionController::StepFlip(seconds);
    if (const auto camera = CameraSystem()) {
        const bool isBlocked = UIController::IsPointerOverUIObject() || !data.isMoveCamera;
        camera->limitToXAxis = camera->limitToYAxis = isBlocked;
        if (camera->xMinLimit != 0 || camera->yMinLimit != 0 || camera->xMaxLimit != 0 || camera->yMaxLimit != 0) {
            camera->xMinLimit = camera->yMinLimit = camera->xMaxLimit = camera->yMaxLimit = 0;
            if (camera->target) camera->distanceMin = camera->target->LocalScale().x * data.valueDistanceMin;
        }
        // The camera keeps out of the body that it looks at, and within sight of the system.
        camera->distance = Clamp(camera->distance, camera->distanceMin, camera->distanceMax);
    }
    KeyboardInput();
    if (!_isBuilt || !IsRunning()) return;
    Motion(seconds);
    if (!Camera) return;
    const Vector3 position = Camera->Object().Position();
    if (!IsCameraMoves(data.LastPositionCam, position) && !data.isPlayAnimation) return;
    if (!data.isChangeSizeLineOrbit) return;
    data.LastPositionCam = position;
    ImplicationsAfterMovementCamera();
}

} // namespace VRK::SolarSystem
