/*
 * Runs the side panel of the solar system: its controls' captions and handlers, its place on the
 * screen, and the keys. The handlers write the choice into the shared Data(), then have the
 * controllers rebuild what depends on it, so the write has to come before the calls that read it.
 * Opening and closing go through one flag, isOpenUIPanel, which also decides how the panel shifts
 * when its width changes and which keys are heard. Whatever moves or resizes the panel ends with
 * KeepPictureClearOfPanel, so that the picture is fitted to the new place.
 */
#include "modules/solar/solar_controllers.h"
#include "platform/input/input.h"
#include "platform/render/light.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/events/event_system.h"
#include "ui/widgets/text_dropdown.h"

namespace VRK::SolarSystem {

/// The name of the chosen body, on a pill that is hidden while there is none.
void ShowName(const Ref<Label>& label, const std::string& name) {
    if (!label) return;
    label->SetText(name);
    // An empty name hides the whole pill, the label's parent, and not just the text in it.
    if (const auto pill = label->Object().Parent()) pill->SetActive(!name.empty());
}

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
        // Null entries are passed over, so a view that lacks some of these controls still has the
        // others switched.
        if (control) control->SetEnabled(value);
    }
    // Those left out of the list, the size slider, are out of the keys' reach too while the panel is out of sight, so
    // that Tab goes round the controls on the screen.
    if (view->PanelUI) view->PanelUI->Object().GetOrAdd<CanvasGroup>()->SetInteractable(value);
}

// isOpen is the state before the move: true slides the panel left by its width, false slides it
// right. With a width of 300 at x = 300, true gives 0, and false from there gives 300 again. The
// flag is flipped and not set from isOpen, so callers must first check that the two agree, as
// OpenPanelUI and ClosePanelUI do.
void MoveUIPanel(bool isOpen) {
    const auto panel = View()->PanelUI;
    Data().isOpenUIPanel = !Data().isOpenUIPanel;
    if (!panel) return;
    const float width = panel->LocalRect().width;
    const float shift = isOpen ? width : -width;
    panel->SetAnchoredPosition(panel->AnchoredPosition() - Vector2(shift, 0));
    View()->KeepPictureClearOfPanel();
}

void OpenPanelUI() {
    // Without this check a second call would flip the flag back and push the panel out by another
    // width.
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

namespace Builder {

// Sets the captions anew from the words of the current language. Inactive labels are included, so
// a control that is hidden now has the right caption when it is shown.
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
    // A slider's caption is looked up from the slider's parent, not from the slider itself.
    if (view.SliderWorldTime)
        caption(view.SliderWorldTime->Object().Parent()->template Find<RectTransform>(), "TimeWorld");
    if (view.SliderWorldSize) caption(view.SliderWorldSize->Object().Parent()->template Find<RectTransform>(), "Scale");
}

} // namespace Builder

void SolarSystemView::ChangeWorldTime(float value) {
    DataModel& data = Data();
    if (IsPlayAnimationToggle) IsPlayAnimationToggle->SetOn(value > 0);
    if (TimeWorldValueText)
        TimeWorldValueText->SetText(WorldTimeReadout(value, SystemText("Solar.TimeReadout", "1 sec ~ {0} days"),
                                                     Module::Texts::LanguageOf(CultureCode())));
    // Written after the toggle is set, so that these values stand even if the toggle's change has
    // run IsPlayAnimation, which fills WorldTime from the older LastWorldTime.
    data.WorldTime = value;
    data.LastWorldTime = value;
}

// Pausing sets the world time to 0 but leaves LastWorldTime alone: at 3, off gives 0 and on gives
// 3 again.
void SolarSystemView::IsPlayAnimation(bool value) {
    Data().WorldTime = value ? Data().LastWorldTime : 0;
}

void SolarSystemView::ChangeScaleSystem(float value) {
    DataModel& data = Data();
    const auto camera = CameraSystem();
    if (!camera || camera->target != data.Sun.SceneObject) CameraController::DontChangeSizeLineOrbit();
    CameraController::DontMoveCamera();
    // The planets' places and the orbit lines below are computed from SizeWorld. The moons' lines
    // come last, because they are centred on where SetPlanetaryScale has just put the planets.
    data.SizeWorld = value;
    Builder::SetPositionBelts();
    CameraController::ChangeCameraZoomSettings();
    PlanetController::SetPlanetaryScale();
    PlanetaryOrbitController::SetOrbitsScale(data.EntireMode);
    MoonOrbitController::SetOrbitsPosition();
}

// The number is formatted first and goes into the translated pattern as text, 1.5 as "1.50" before
// the decimal mark is applied. A pattern must therefore use a plain "{0}": fmt throws on a numeric
// format given to a string.
void SolarSystemView::ChangeLightBrightness(float value) {
    if (Light) Light->SetIntensity(value);
    if (LightText)
        LightText->SetText(fmt::format(
            fmt::runtime(SystemText("Solar.SunBrightness", "The brightness of the sun - {0}")),
            Module::Texts::WithDecimalMark(Module::Texts::LanguageOf(CultureCode()), fmt::format("{:.2f}", value))));
}

void SolarSystemView::ChangeLensBrightness(float value) {
    if (Light) {
        if (const auto lens = Light->Object().Find<LensView>()) lens->sizeBrightness = value;
    }
    if (LensText)
        LensText->SetText(fmt::format(
            fmt::runtime(SystemText("Solar.LensBrightness", "Lens flare brightness - {0}")),
            Module::Texts::WithDecimalMark(Module::Texts::LanguageOf(CultureCode()), fmt::format("{:.2f}", value))));
}

void SolarSystemView::IsShowOrbits(bool value) {
    PlanetaryOrbitController::SetEnabledOrbits(value);
    MoonOrbitController::SetEnabledOrbits(value);
    // SetOrbitsPosition skips disabled lines, so moons' lines stay where they were while hidden.
    // They must be enabled first and then redrawn about their planets.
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
    // Must follow SetActive, since PlacePanelTop asks whether the debug panel is active.
    PlacePanelTop();
}

void SolarSystemView::HideDebugPanel() {
    if (IsDebugSettingsToggle) IsDebugSettingsToggle->SetOn(false);
}

void SolarSystemView::IsShowEntireSystem(bool value) {
    DataModel& data = Data();
    // Set before SetPlanetaryScale, which picks the planets' orbital radius by it.
    data.EntireMode = value;
    const bool a = !value;
    if (IsShowActeroidBeltToggle) {
        // Leaving the mode turns the belt, the animation and the outline on, whatever they were
        // before it. The orbits toggle keeps its value and is only locked.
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
    // Puts each planet's progress back to 0 and sets isPlayAnimation in both directions of the
    // switch.
    PlanetController::RestartAnimationPlanets();
    PlanetController::SetEntireScalePlanets(value);
    PlanetaryOrbitController::SetOrbitsScale(value);
    PlanetController::SetPlanetaryScale();
    CameraController::ShowAllSolarSystem();
    data.IsAllVisible = false;
    ApplicationController::IsShowAll();
}

void SolarSystemView::SetPanelWidth(float width) {
    if (!PanelUI) return;
    const float was = PanelUI->Size().x;
    if (was == width) return;
    PanelUI->SetWidth(width);
    // It waits beyond the left edge and stands out by its width when open.
    if (Data().isOpenUIPanel) PanelUI->SetAnchoredPosition(PanelUI->AnchoredPosition() + Vector2(width - was, 0));
    KeepPictureClearOfPanel();
}

void SolarSystemView::SetPanelTopUnderLight(float top) {
    _panelTopUnderLight = top;
    PlacePanelTop();
}

void SolarSystemView::PlacePanelTop() {
    if (!PanelUI) return;
    // The panel's own top is read once, before the first move; read later, it could be the lowered
    // one. OffsetMax().y is negative below the upper edge, so -80 is kept as a top of 80.
    if (!_panelTop) _panelTop = -PanelUI->OffsetMax().y;
    // The lowered top applies only while the debug panel is active and SetPanelTopUnderLight has
    // given a value.
    const bool isUnderLight = DebugPanel && DebugPanel->IsActiveSelf() && _panelTopUnderLight;
    const float top = isUnderLight ? *_panelTopUnderLight : *_panelTop;
    if (PanelUI->OffsetMax().y != -top) PanelUI->SetOffsetMax({PanelUI->OffsetMax().x, -top});
    KeepPictureClearOfPanel();
}

void SolarSystemView::TogglePanelUI() {
    UIController::TogglePanelUI();
}

void SolarSystemView::KeyboardInput() {
    DataModel& data = Data();
    const Input& input = Service<Input>();
    const auto camera = CameraSystem();
    if (!data.isOpenUIPanel && input.IsHeld(Key::LeftShift)) {
        const auto zoom = [&](float sign) {
            CameraController::DontOrbitingCamera();
            // Each call with the key held moves the camera by half the selected body's RealSize,
            // so the pace suits large and small bodies alike. With a RealSize of 4 the step is 2,
            // and a distance of 1 stops at 0, not -1.
            if (camera)
                camera->distance = std::max(0.0f, camera->distance + sign * 0.5f * data.SelectedObject.RealSize);
        };
        if (input.IsHeld(Key::Up) || input.IsHeld(Key::W)) {
            zoom(-1);
        } else if (input.IsHeld(Key::Down) || input.IsHeld(Key::S)) {
            // Zooming goes on while the key is held, but the description answers to the press
            // alone, or it would flicker open and shut.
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
            // One press is enough: several keys at once still speak the focused label a single
            // time.
            break;
        }
    }
    constexpr std::array Digits{Key::Digit0, Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4,
                                Key::Digit5, Key::Digit6, Key::Digit7, Key::Digit8};
    for (std::size_t digit = 0; digit < Digits.size(); ++digit) {
        if (!input.WasPressed(Digits[digit])) continue;
        if (!DropdownListPlanet || !_isBuilt) return;
        // Key 0 gives entry 1 and key 8 entry 9, so entry 0, which IsShowEntireSystem selects, has
        // no key.
        const int index = digit == 0 ? 1 : static_cast<int>(digit) + 1;
        // As a click on another body does, so that the card does not describe the last one beside this one.
        if (index != DropdownListPlanet->GetValue() && index < static_cast<int>(DropdownListPlanet->Options().size()) &&
            data.IsActiveDescription)
            DescriptionController::SetActiveDescription(false);
        DropdownListPlanet->SetValue(index);
        return;
    }
    if (input.IsHeld(Key::Escape)) CloseModule();
}

} // namespace VRK::SolarSystem
