/*
 * Turns clicks on bodies and choices in the two dropdowns into one shared selection in DataModel,
 * then fits camera, labels and visibility to it. A click usually moves a dropdown, whose change
 * event returns through SolarSystemView::SelectPlanet or SelectMoon to the controllers' select
 * functions; where the planet list already stands at the right entry, they are called directly. In
 * the planet list 0 is nothing, 1 the sun and 2 onward Data().Planets; the moon list counts from 1
 * into ListedMoons. ImplicationsAfterMovementCamera then weighs the selected body's distance
 * against its size to hide or show the other bodies.
 */
#include "modules/solar/solar_controllers.h"
#include "platform/input/input.h"
#include "platform/render/rendering.h"
#include "platform/scene/component_type.h"
#include "ui/widgets/text_dropdown.h"

namespace VRK::SolarSystem {

VRK_REGISTER_COMPONENT(PlanetView, "Solar.PlanetView");
VRK_REGISTER_COMPONENT(MoonView, "Solar.MoonView");
VRK_REGISTER_COMPONENT(SunView, "Solar.SunView");

namespace PlanetController {

// Compares the plain GetDistance values and takes the root just for the stored result, as the
// order is the same either way. A DistanceSqrt of 0 stands for nothing found yet, so the first
// planet with a scene object is taken whatever its distance. Values of 9, 4 and 16 give 9 first,
// then 4, and end with a root of 2. With no scene objects at all, the default-built model comes
// back.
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

} // namespace PlanetController

namespace MoonController {

// Rebuilds ListedMoons and the dropdown entries in step, so that entry n stands for ListedMoons[n
// - 1]. It reads TypeSelectedObject and SelectedPlanet, which must therefore be set before the
// call. With anything but a planet selected, both lists end up empty.
void SetDropdownListSatellite() {
    DataModel& data = Data();
    data.ListedMoons.clear();
    std::vector<Views::TextDropdownV2::OptionData> options;
    if (data.TypeSelectedObject == TypePlanetaryObject::Planet) {
        for (const auto& moon : data.Moons) {
            if (PlanetController::GetPlanet(moon->Record.Parent) != data.SelectedPlanet || !data.SelectedPlanet)
                continue;
            // The "-" entry goes in just ahead of the first moon, so a planet without moons gets
            // no entries at all. With two moons the entries are "-", first and second, and index 2
            // leads to ListedMoons[1].
            if (options.empty()) options.push_back({"-", nullptr});
            options.push_back({Word(moon->Record.Name), nullptr});
            data.ListedMoons.push_back(moon);
        }
    }
    const auto dropdown = View()->DropdownListSatellite;
    if (!dropdown) return;
    dropdown->ClearOptions();
    dropdown->AddOptions(options);
    // Silent, because a reported change to 0 would run SolarSystemView::SelectMoon, which selects
    // the planet again and so comes back here.
    dropdown->SetValueSilently(0);
}

} // namespace MoonController

// Builds a fresh snapshot of whichever body TypeSelectedObject names. When the type is None, or
// the planet or moon pointer is null, the model stays default-built, so callers have to check its
// SceneObject. The planet and moon lists are positional and must follow the field order of
// SelectedObjectModel.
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

// More than a query: it also replaces Data().SelectedObject with a new snapshot. The click
// handlers call it before they aim the camera, so that a click on a body the camera has left just
// returns to it, and the description toggles when the camera was already there.
bool IsTargetOnObject() {
    Data().SelectedObject = NewSelectedObject();
    const auto camera = View()->CameraSystem();
    return camera && camera->target && Data().SelectedObject.SceneObject &&
           camera->target == Data().SelectedObject.SceneObject;
}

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
    // Orbits and belt follow the sweep just while their toggles are on, so showing everything
    // again does not bring back what the user has switched off.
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

// Switches between the near and far look of the scene. IsAllVisible remembers which look was
// applied last, so repeated calls on the same side return at once. A body with RealSize 3 has a
// threshold of 6: at distance 5 the other bodies are hidden and light and sky go dark, while at
// distance 6 or more the far look applies. In entire mode four times PlanetaryEntireRadius is used
// instead, which NewSelectedObject sets to 0 for moons.
void IsShowAll() {
    DataModel& data = Data();
    const Ref<SolarSystemView> view = View();
    const float threshold =
        data.EntireMode ? data.SelectedObject.PlanetaryEntireRadius * 4 : data.SelectedObject.RealSize * 2;
    const float distance = data.SelectedObject.GetDistance();
    if (threshold > distance) {
        if (!data.IsAllVisible) return;
        SetVisibleAllObject(false);
        // The sweep above can switch off the selected body with the others, as it does with a
        // selected sun, so that body is turned on again afterwards.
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
    // FirstPosPlanet keeps the smallest distance seen so far, not the current one.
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
    // The index is a position in the planet dropdown, where planets begin at 2: index 4 gives
    // Planets[2].
    data.SelectedPlanet = data.Planets[index - 2];
    data.TypeSelectedObject = TypePlanetaryObject::Planet;
    // NewSelectedObject reads both the pointer and the type, so the snapshot has to come after
    // they are set.
    data.SelectedObject = NewSelectedObject();
    data.SelectedMoon = nullptr;
    // With the flag true, the near branch of IsShowAll runs for the new body instead of returning
    // early.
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
    // The selection has to be stored before the moon list is rebuilt, since the list is filtered
    // by the selected planet.
    SetSelectedPlanet(*object);
    MoonController::SetDropdownListSatellite();
    CameraController::ChangeTargetCamera(object);
    ShowName(View()->TextNamePlanet, name);
    CameraController::SetDistance(0);
    ChangePanMethod(false);
}

// Index 0 means the object is not a known planet, and the click is dropped. A click on the planet
// already selected toggles its description and aims the camera at it again; a click on another
// planet selects it and closes the description.
void ClickOnPlanet(SceneObject& object) {
    const Ref<SolarSystemView> view = View();
    const int index = GetIndexPlanet(&object);
    if (!view->DropdownListPlanet || index == 0) return;
    if (view->DropdownListPlanet->GetValue() == index && Data().TypeSelectedObject == TypePlanetaryObject::Planet) {
        if (IsTargetOnObject()) DescriptionController::ToggleShowDescription();
        CameraController::ChangeTargetCamera(&object);
        return;
    }
    // The list can already show this planet while a moon is the selected body. With the list at 4
    // and the type Satellites, a click on planet 4 leaves no change to report, so the planet is
    // selected directly.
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
    // The index counts from 1 over all moons, unlike ListedIndexOf, which counts within the
    // dropdown. SelectedPlanet is left alone here, so entry "-" can lead back to it.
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

// Returns the dropdown position, or 0 when the moon is not listed. If Moons holds A, B and C and
// just B and C belong to the selected planet, B has position 1 here.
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
        // The planet's selection has refilled ListedMoons by now, so the position is looked up
        // afresh. This relies on SetValue running its handlers before it returns.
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
    // Taken after the type is set to Sun, because NewSelectedObject chooses its source by that
    // type.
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

// The click markers

void BodyView::OnMouseDown() {
    _lastPosClick = Service<Input>().MousePosition();
    _isPressed = true;
}

void BodyView::OnMouseUp() {
    // Taking and clearing the flag in one step means a release counts just when the press began on
    // this body, and one press gives at most one click.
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

// Handles the planet dropdown and does nothing until the system is built. The test for 2 or more
// comes before the subtraction, so the cast never sees a negative number. With eight planets,
// index 9 gives Planets[7], and index 10 matches no branch and is ignored.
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
        // Entry "-" leaves the moon and returns to its planet; the rebuild of the moon list resets
        // the dropdown silently, so this does not loop.
        if (data.SelectedPlanet) PlanetController::SelectPlanet(data.SelectedPlanet->SceneObject);
    } else if (static_cast<std::size_t>(index - 1) < data.ListedMoons.size()) {
        MoonController::SelectMoon(data.ListedMoons[index - 1]->SceneObject);
    }
}

} // namespace VRK::SolarSystem
