/*
 * Runs the sky view's screen and texts around one shared piece of state, the selected body in
 * DataKeeper. The pointers look up that body's scene object when turned on, follow it frame by
 * frame, and switch themselves off once nothing is selected. The description's labels each start a
 * routine that waits for the text table before it reads the selection. Inject has to come before
 * OnCreated, which loads the table and words the position notice from what was injected.
 */
#include "modules/astronomy/screen.h"

#include "content/localization/localization_model.h"
#include "core/diagnostics/debug.h"
#include "core/services/device_info.h"
#include "modules/astronomy/game_controller.h"
#include "modules/astronomy/sky_objects.h"
#include "platform/base/files.h"
#include "platform/device/sensors.h"
#include "platform/render/screen.h"
#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"
#include "platform/serial/json.h"
#include "platform/templates/templates.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/layout/line_layout.h"

namespace VRK::Astronomic {

VRK_REGISTER_COMPONENT_NAMED(ArrowTarget, "Astronomy.ArrowTarget");
VRK_REGISTER_COMPONENT_NAMED(TargetObject, "Astronomy.TargetObject");
VRK_REGISTER_COMPONENT_NAMED(UIController, "Astronomy.UIController");
VRK_REGISTER_COMPONENT_NAMED(MakesWay, "Astronomy.MakesWay");
VRK_REGISTER_COMPONENT_NAMED(LocalizationManager, "Astronomy.LocalizationManager");
VRK_REGISTER_COMPONENT_NAMED(LocalizedText, "Astronomy.LocalizedText");

namespace {

/// The selected object's object in the sky, if it has one.
Ref<SceneObject> SelectedObject(std::string& name) {
    // With nothing selected the name stays as it was; a selected body without an object in the sky
    // still has its name written, but gives null.
    const auto keeper = DataKeeper::Instance();
    if (!keeper || !keeper->selectedCelestialBody) return nullptr;
    name = keeper->selectedCelestialBody->bodyName;
    const auto found = keeper->allCelestialObjects.find(name);
    return found == keeper->allCelestialObjects.end() ? nullptr : found->second;
}

bool IsSelected() {
    const auto keeper = DataKeeper::Instance();
    return keeper && keeper->selectedCelestialBody;
}

} // namespace

void ArrowTarget::TurnOn() {
    target = SelectedObject(targetName);
}

void ArrowTarget::OnUpdate() {
    const auto keeper = DataKeeper::Instance();
    // IsSelected also vouches for the keeper, so it is tested before the camera is read through
    // it.
    if (!IsSelected() || !target || !keeper->mainCamera) {
        Object().SetActive(false);
        return;
    }
    const SceneObject& eye = keeper->mainCamera->Object();
    const float angle = Angle(target->Position() - eye.Position(), eye.Forward());
    const Vector3 onScreen = keeper->mainCamera->WorldToScreenPoint(target->Position());
    // The arrow is on the screen's overlay, whose places are pixels already.
    const Vector2 arrow = Vector2(Object().Position());
    // Behind the camera the screen point is mirrored, and the arrow turns round.
    const float turn =
        (angle > 90 ? 270.0f : 450.0f) + glm::degrees(std::atan2(arrow.y - onScreen.y, arrow.x - onScreen.x));
    // For a target level with the arrow and 100 pixels to its right, atan2(0, -100) gives 180
    // degrees: in front of the camera the turn is 630, the same as 270, and behind it 450, the
    // same as 90, half a turn away.
    Object().SetLocalEulerAngles({0, 0, turn});
}

void TargetObject::TurnOn() {
    target = SelectedObject(targetName);
}

void TargetObject::OnUpdate() {
    const auto keeper = DataKeeper::Instance();
    if (!IsSelected() || !target || !keeper->mainCamera) {
        Object().SetActive(false);
        return;
    }
    Object().SetPosition(target->Position());
    const Vector3 size = target->LocalScale();
    // The x size alone picks the factor. With the default scale, a body of size 20 gets a frame of
    // 3, and one of size 0.5 a frame of 0.75.
    Object().SetLocalScale(size * (size.x > 1 ? scale : 1.5f));
    Object().LookAt(keeper->mainCamera->Object().Position());
}

Ref<UIController> UIController::Instance() {
    return InstanceSlot<UIController>();
}

void UIController::Inject(Models::LocalizationModel& localization, ILocationService& location) {
    _localization = &localization;
    _location = &location;
}

void UIController::OnCreated() {
    TakeSlot(this);
    AndroidGpsInfo();
}

void UIController::OnDestroyed() {
    LeaveSlot(this);
}

// Hides the notice only for an enabled service with a receiver. A missing service counts as not
// enabled, and that case is worded first, whether or not there is a receiver.
void UIController::AndroidGpsInfo() {
    if (!gpsInfoPanel) return;
    // A device with a receiver of its own tells a reliable position; a desktop stands where it has been told, which
    // is no positioning from the internet.
    const bool isEnabled = _location && _location->IsEnabledByUser();
    const bool hasReceiver = _location && _location->HasReceiver();
    gpsInfoPanel->SetActive(!(hasReceiver && isEnabled));
    if (hasReceiver && isEnabled) return;
    if (gpsInfoText) {
        gpsInfoText->SetText(_localization->GetCurrentSystemTranslations(
            !isEnabled ? "Astronomy.GpsNone" : (hasReceiver ? "Astronomy.GpsInternet" : "Astronomy.GpsGiven")));
    }
}

std::string UIController::TitleOf(const CelestialBody& body) {
    const auto texts = LocalizationManager::Instance();
    const std::string name = texts ? texts->NameOf(body) : body.bodyName;
    return body.bodyType == CelestialBodies::Star && !body.constellationName.empty()
               ? name + " (" + body.constellationName + ")"
               : name;
}

// Each call restarts the countdown, so the name stays while calls keep coming and goes once
// aimUITextLifeTime has passed without one.
void UIController::AimUI(const CelestialBody& celestialBody) {
    if (!aimUIText) return;
    aimTimer = aimUITextLifeTime;
    aimUIText->Object().Parent()->SetActive(true);
    aimUIText->SetText(TitleOf(celestialBody));
}

void UIController::OnUpdate() {
    if (!aimUIText || !aimUIText->Object().Parent()->IsActiveSelf()) return;
    if (aimTimer <= 0) {
        aimUIText->Object().Parent()->SetActive(false);
    } else {
        aimTimer -= Time::Delta();
        // The last step can overshoot: 0.01 seconds left less a frame of 0.016 is below zero,
        // hence the clamp. The label is then hidden by the next update.
        Runtime::Current().WakeIn(std::max(aimTimer, 0.0f));
    }
}

// Call it after the selection is set, since TurnOn reads it. Both objects deactivate themselves
// when they lose their target, so they are activated here for each new one.
void UIController::TurnOnArrowAndTargetObject() {
    if (arrow) {
        arrow->Object().SetActive(true);
        arrow->TurnOn();
    }
    if (targetObject) {
        targetObject->Object().SetActive(true);
        targetObject->TurnOn();
    }
}

void MakesWay::OnUpdate() {
    const Rect own = GetRect().ScreenRect();
    const bool isCovered = std::ranges::any_of(_for, [&](const Ref<RectTransform>& card) {
        return card && card->Object().IsActiveInTree() && card->ScreenRect().Overlaps(own);
    });
    // Fading leaves the active flag alone, so that flag still tells whether the notice was put
    // away, and this update keeps running to bring the notice back.
    const Ref<CanvasGroup> group = Object().GetOrAdd<CanvasGroup>();
    group->SetAlpha(isCovered ? 0 : 1);
    group->SetBlocksPointer(!isCovered);
    group->SetInteractable(!isCovered);
}

void UIController::ApllyDescription(const CelestialBody& body) {
    Module::Debug::Log(body.name);
    if (descriptionName) descriptionName->SetText(TitleOf(body));
    if (descriptionPanel) {
        descriptionPanel->SetActive(true);
        // Each body's text starts at its beginning, where the card has no room for all of it.
        for (const auto& scroll : descriptionPanel->FindAllInChildren<ScrollView>()) scroll->SetVerticalPosition(1);
    }
    // The labels take the body from DataKeeper, not from the argument, so the same body has to be
    // selected there first. An open panel is not enabled anew by a change of selection, so the
    // labels are applied here as well as on show.
    for (const auto& text : descriptionText) {
        if (text) text->Apply();
    }
}

// The arrow and the frame notice this at their next update and switch off; the description panel
// is left as it is.
void UIController::ClearSelectedBody() {
    DataKeeper::Instance()->selectedCelestialBody = nullptr;
}

// Adds one button per body, in the data's order, and removes none, so a second call would add a
// second set.
void UIController::GenerateFindUiButton() {
    if (!findButtonContainer) return;
    const SceneObject& original = Service<Templates>().Get(findButtonTemplate);
    for (const CelestialBodyRef& body : DataKeeper::Instance()->celestialBodyDB.group) {
        const Ref<SceneObject> button = Instantiate(original, findButtonContainer, [&](SceneObject& copy) {
            copy.SetName(body->bodyName);
            copy.SetLocalScale(Vector3(1));
        });
        if (const auto label = button->FindInChildren<Label>(Inactive::Include)) {
            const auto texts = LocalizationManager::Instance();
            label->SetText(texts ? texts->NameOf(*body) : body->bodyName);
        }
        if (const auto control = button->Find<Button>()) {
            control->Clicked.Add(this, [this, body] {
                GameController::Instance()->SelectCelestialBody(body);
                if (findPanel) findPanel->SetActive(false);
            });
        }
    }
}

void UIController::RecalculatePosition() {
    const auto keeper = DataKeeper::Instance();
    // The keeper has to hold the chosen moment before the bodies are placed anew; without a picker
    // it keeps the one it has.
    if (datePicker) keeper->dateTimeUTC = datePicker->Value();
    CelestialBodyGroupController::Instance()->RecalculatePositionCelestialBody();
    // Without an address found the sky has not gone there, and the notice stays as it is.
    if (keeper->useLocationFrom == LocationFrom::GPS || keeper->HasAddress()) ShowSkyFrom(keeper->useLocationFrom);
}

void UIController::ShowSkyFrom(LocationFrom from) {
    if (!gpsInfoPanel) return;
    if (from == LocationFrom::Address) {
        // Remembers that the notice was hidden here and not by the user. A second call for an
        // address finds it hidden already, and the "or" keeps the earlier true. The way back to
        // GPS clears the flag, so a notice that was put away before is not shown again.
        _isGpsInfoAside |= gpsInfoPanel->IsActiveSelf();
        gpsInfoPanel->SetActive(false);
    } else if (std::exchange(_isGpsInfoAside, false)) {
        gpsInfoPanel->SetActive(true);
    }
}

// Records the choice alone; the sky follows at the next RecalculatePosition.
void UIController::DropDownSelectLocationFrom(int index) {
    DataKeeper::Instance()->useLocationFrom = index == 0 ? LocationFrom::GPS : LocationFrom::Address;
}

std::string Languages::GetLangugeName(LanguageName languageName) {
    return languageName == LanguageName::Norwegian ? NORWEGIAN : ENGLISH;
}

std::string Languages::TableFor(std::string_view cultureCode) {
    // Tested first because LanguageName has no value for it: "nn-NO" and "nb-NO" give themselves,
    // while "sv-SE" gives "en-US".
    if (cultureCode == NYNORSK) return NYNORSK;
    return GetLangugeName(cultureCode == NORWEGIAN ? LanguageName::Norwegian : LanguageName::English);
}

Ref<LocalizationManager> LocalizationManager::Instance() {
    return InstanceSlot<LocalizationManager>();
}

void LocalizationManager::Inject(Models::LocalizationModel& localization) {
    // The sky speaks the application's language.
    curLanguage = Languages::TableFor(localization.CurrentLanguageCultureCode());
}

void LocalizationManager::OnCreated() {
    TakeSlot(this);
    LoadLocalizedText();
}

void LocalizationManager::OnDestroyed() {
    LeaveSlot(this);
}

void LocalizationManager::LoadLocalizedText() {
    const Path table = ResourceFolder() / localizationTextAssets / (curLanguage + ".json");
    // A missing table leaves the earlier texts and _isReady untouched. On a first load that means
    // not ready, and the labels stay empty while Show waits.
    if (!std::filesystem::exists(table)) {
        Module::Debug::LogError(this, "Texts", "there is no table for " + curLanguage);
        return;
    }
    _localizedText.clear();
    const Value texts = ParseJson(ReadFile(table));
    for (const auto& [key, value] : texts.Entries()) _localizedText[key] = value.AsText();
    Module::Debug::Log(fmt::format("Data loaded, dictionary contains: {} entries", _localizedText.size()));
    _isReady = true;
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key) const {
    const auto found = _localizedText.find(key);
    return found == _localizedText.end() ? missingTextString : found->second;
}

std::string LocalizationManager::NameOf(const CelestialBody& body) const {
    // Looked up directly, not through GetLocalizedValue, whose placeholder for a missing key would
    // then be shown as a name.
    const auto found = _localizedText.find(body.name + "Name");
    return found == _localizedText.end() || found->second.empty() ? body.bodyName : found->second;
}

std::string LocalizationManager::GetTrueCelestialBodies(CelestialBodies celestialBodies) {
    switch (celestialBodies) {
        case CelestialBodies::Star: return "Star";
        case CelestialBodies::Sun: return "Sun";
        case CelestialBodies::Moon: return "Moon";
        // The planets share one word, and so one set of value captions in the table.
        case CelestialBodies::Planet:
        case CelestialBodies::Mercury:
        case CelestialBodies::Venus:
        case CelestialBodies::Mars:
        case CelestialBodies::Jupiter:
        case CelestialBodies::Saturn:
        case CelestialBodies::Uranus:
        case CelestialBodies::Neptune:
        case CelestialBodies::Pluto: return "Planet";
        default: return "";
    }
}

void LocalizedText::OnEnabled() {
    if (isApplyOnShow) Apply();
}

// With the columnKey "Mass", a planet whose record is named "Mars" gives "key_PlanetMass" for the
// caption and "MarsMass" for the value.
std::string LocalizedText::KeyFor(const CelestialBody& body) const {
    return textType == TypeLocalizedText::ValueName
               ? "key_" + LocalizationManager::GetTrueCelestialBodies(body.bodyType) + columnKey
               : body.name + columnKey;
}

void LocalizedText::Apply() {
    if (!text) text = Object().Find<Label>();
    // Ends a routine that may still be waiting, so that one at most writes to the label.
    _showing.Stop();
    _showing = StartRoutine(this, Show());
}

Routine LocalizedText::Show() {
    if (!text) co_return;
    // Emptied before the wait, so the previous object's text does not linger; it stays empty if
    // nothing is selected.
    text->SetText("");
    while (!LocalizationManager::Instance() || !LocalizationManager::Instance()->GetIsReady()) co_await NextFrame{};
    // Read after the wait, so the text is that of the body selected by then.
    const auto keeper = DataKeeper::Instance();
    if (!keeper || !keeper->selectedCelestialBody) co_return;
    text->SetText(LocalizationManager::Instance()->GetLocalizedValue(KeyFor(*keeper->selectedCelestialBody)));
}

} // namespace VRK::Astronomic
