#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "modules/solar/solar_system.h"

/// The controllers of the solar system module, which work on its `DataModel` through its one `SolarSystemView`. Each
/// file of this folder holds one concern of them: the bodies and their tables, orbits and motion, the camera, the
/// selection with its near and far views, the descriptions and speech, and the side panel with the keys.
namespace VRK::SolarSystem {

/// The sky's exposure and the ambient light far from the bodies, and near the one chosen.
inline constexpr float SkyExposure = 0.4f;
inline constexpr Color FarAmbient{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color NearAmbient{0.8f, 0.75f, 0.7f, 1};

inline DataModel& Data() {
    return DataModel::Get();
}

inline Ref<SolarSystemView> View() {
    return SolarSystemView::Instance();
}

inline std::string Word(std::string_view key) {
    return LocalizationController::GetWord(key);
}

/// The name of the chosen body, on a pill that is hidden while there is none.
void ShowName(const Ref<Label>& label, const std::string& name);
/// Through the module's bus, in the user's language.
void Speak(std::string text, bool isMarkup = false);
/// The description's placeholders in the current language.
std::vector<std::pair<std::string, std::string>> CurrentPlaceholders();

SelectedObjectModel NewSelectedObject();
/// Takes the selection afresh, and tells whether the camera looks at it.
bool IsTargetOnObject();
/// What follows a move of the camera: the near or far view, the description's auto-hide, the lines' width.
void ImplicationsAfterMovementCamera();

namespace CameraController {
void SetDistance(float distance);
/// A fresh orbit camera in place of the current one, which keeps only its settings.
Ref<SmoothOrbitCam> ResetCameraSystem();
void ChangeTargetCamera(const Ref<SceneObject>& target);
void ChangeCameraZoomSettings();
void DontChangeSizeLineOrbit();
void DontMoveCamera();
/// Holds the camera still for a moment while the keys zoom it.
void DontOrbitingCamera();
void SetDefaultPosition();
void ShowAllSolarSystem();
} // namespace CameraController

namespace PlanetaryOrbitController {
void CreateOrbits();
void SetOrbitsScale(bool entire);
void SetEnabledOrbits(bool value);
void SetDefaultStyle();
void CalculateWidthOrbits(float distanceToPlanet);
} // namespace PlanetaryOrbitController

namespace MoonOrbitController {
void CreateOrbits();
void SetOrbitsPosition();
void SetEnabledOrbits(bool value);
} // namespace MoonOrbitController

namespace PlanetController {
std::shared_ptr<PlanetsModel> GetPlanet(std::string_view name);
int GetIndexPlanet(const SceneObject* object);
void SetPlanetaryScale();
void SetEntireScalePlanets(bool isEntire);
void RestartAnimationPlanets();
void SetVisiblePlanets(bool value);
void IsShowOutline(bool value);
ClosestPlanetModel GetClosestPlanet();
void SetSelectedPlanet(const SceneObject& object);
/// Free pan drags the pan target with the pointer instead of panning the view.
void ChangePanMethod(bool value);
void SelectPlanet(const Ref<SceneObject>& object);
void ClickOnPlanet(SceneObject& object);
} // namespace PlanetController

namespace MoonController {
int GetIndexMoon(const SceneObject* object);
void SetVisibleMoons(bool value);
void IsShowOutline(bool value);
/// The moons of the selected planet, behind "-"; none for any other kind of selection.
void SetDropdownListSatellite();
void SetSelectedMoon(const SceneObject& object);
void SelectMoon(const Ref<SceneObject>& object);
void ZoomToSelectMoon();
/// Its place in the moon dropdown, or 0 where the list does not hold it.
int ListedIndexOf(const SceneObject& object);
void ClickOnMoon(SceneObject& object);
} // namespace MoonController

namespace SunController {
void SelectSun();
void ClickOnSun();
} // namespace SunController

namespace UIController {
bool IsPointerOverUIObject();
void SetEnabledPanelItems(bool value);
void MoveUIPanel(bool isOpen);
void OpenPanelUI();
void ClosePanelUI();
void TogglePanelUI();
} // namespace UIController

namespace DescriptionController {
/// Turns the panel on towards where its flip goes.
void StepFlip(float seconds);
/// Forgets a flip that was going.
void ResetFlip();
/// Neither loading nor playing.
void HideSpeechStatus();
void StopPlayingEvent();
void SetActiveDescription(bool value);
void ToggleShowDescription();
void HideDescriptionImmediately();
void IsFarFromPlanet(const ClosestPlanetModel& closest);
void SynthesizeDescription(const std::string& text);
void SubscribeSynthesize();
void UnsubscribeSynthesize();
void StartLoadingEvent();
void StartPlayingEvent();
} // namespace DescriptionController

namespace ApplicationController {
void SetVisibleAllObject(bool value);
void ActiveSelectedObject();
void SetSkyExposure(float exposure);
/// The near view of the chosen body alone, or the far view of all.
void IsShowAll();
} // namespace ApplicationController

namespace Builder {
void InitSun(SolarSystemView& view);
void InitPlanetaryList(SolarSystemView& view);
void InitMoonsList(SolarSystemView& view);
/// Every piece of the belt at a new place on it, for the world size.
void SetPositionBelts();
/// Stones of two kinds and dust, each kind drawn at once by a batch of its own.
void CreateBelts(SolarSystemView& view);
void ChangeLocalizationUI(SolarSystemView& view);
} // namespace Builder

} // namespace VRK::SolarSystem
