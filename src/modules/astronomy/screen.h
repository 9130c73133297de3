#pragma once

#include <map>

#include "content/fwd.h"
#include "modules/astronomy/data_keeper.h"
#include "platform/device/fwd.h"
#include "platform/scene/routine.h"
#include "platform/ui/controls/date_time_picker.h"
#include "platform/ui/text/label.h"
#include "platform/ui/ui_component.h"

namespace VRK::Astronomic {

class LocalizedText;

/// Leads the eye to the selected object: an arrow on the screen that turns towards it.
class ArrowTarget final : public Component {
public:
    std::string targetName;
    Ref<SceneObject> target;

    void TurnOn();

protected:
    void OnUpdate() override;

    VRK_COMPONENT(ArrowTarget, Component)
};

/// A frame that sits on the selected object, facing the camera.
class TargetObject final : public Component {
public:
    float scale = 0.15f;
    std::string targetName;
    Ref<SceneObject> target;

    void TurnOn();

protected:
    void OnUpdate() override;

    VRK_COMPONENT(TargetObject, Component, scale)
};

/// `Astronomy.MakesWay: {_for: [/SkyScreen/Panel_Map]}` on a notice: while one of those cards is shown over a part of
/// it, as they are on a phone on its side, the notice steps out of the card's way, faded out and letting taps through,
/// and it comes back when the card goes. A notice that was put away stays away.
class MakesWay final : public UiComponent {
private:
    void OnUpdate() override;

    std::vector<Ref<RectTransform>> _for;

    VRK_COMPONENT(MakesWay, UiComponent, _for)
};

/// The sky view's screen: the notice of an unreliable position, the name of what is aimed at, the description of what
/// is selected, the find buttons, the moment and the place that the sky is shown for.
class UIController final : public Component {
public:
    static Ref<UIController> Instance();

    void Inject(Models::LocalizationModel& localization, ILocationService& location);

    // Set in the scene.
    Ref<SceneObject> descriptionPanel;
    Ref<Label> descriptionName;
    std::vector<Ref<LocalizedText>> descriptionText;
    Ref<ArrowTarget> arrow;
    Ref<TargetObject> targetObject;
    Ref<SceneObject> gpsInfoPanel;
    Ref<Label> gpsInfoText;
    Ref<SceneObject> findButtonContainer;
    std::string findButtonTemplate = "AstronomyFindButton";
    Ref<SceneObject> findPanel;
    Ref<Label> aimUIText;
    float aimUITextLifeTime = 1.0f;
    Ref<DateTimePicker> datePicker;

    float aimTimer = 0;

    void AndroidGpsInfo();
    void AimUI(const CelestialBody& celestialBody);
    void TurnOnArrowAndTargetObject();
    void ApllyDescription(const CelestialBody& body);
    void ClearSelectedBody();
    void GenerateFindUiButton();
    void RecalculatePosition();
    void DropDownSelectLocationFrom(int index);
    /// The sky stands over that place now. The notice tells of the device's position, so it steps aside while the sky
    /// is seen from an address that the user found, and comes back with the device's position, unless it was put away.
    void ShowSkyFrom(LocationFrom from);

    /// "Sirius (Canis Major)" for a star, the name alone for anything else, each in the texts' language.
    static std::string TitleOf(const CelestialBody& body);

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    Models::LocalizationModel* _localization = nullptr;
    ILocationService* _location = nullptr;
    bool _isGpsInfoAside = false;

    VRK_COMPONENT(UIController, Component, descriptionPanel, descriptionName, descriptionText, arrow, targetObject,
                  gpsInfoPanel, gpsInfoText, findButtonContainer, findButtonTemplate, findPanel, aimUIText,
                  aimUITextLifeTime, datePicker, ClearSelectedBody, RecalculatePosition, DropDownSelectLocationFrom)
};

namespace Languages {
inline constexpr char ENGLISH[] = "en-US";
inline constexpr char NORWEGIAN[] = "nb-NO";
inline constexpr char NYNORSK[] = "nn-NO";
enum class LanguageName { English = 0, Norwegian = 1 };
std::string GetLangugeName(LanguageName languageName);
/// The table for the application's language: each of its three languages has one, anything else reads English.
std::string TableFor(std::string_view cultureCode);
} // namespace Languages

/// The sky view's own texts: one JSON table per culture, of keys and texts.
class LocalizationManager final : public Component {
public:
    static Ref<LocalizationManager> Instance();
    static constexpr char missingTextString[] = "Localized text not found";

    void Inject(Models::LocalizationModel& localization);

    /// The folder of the tables, in the resources; each is named after its culture.
    std::string localizationTextAssets = "astronomy/texts";
    std::string curLanguage = Languages::ENGLISH;

    void LoadLocalizedText();
    std::string GetLocalizedValue(const std::string& key) const;
    bool GetIsReady() const { return _isReady; }
    /// The object's name in the table's language, where the table has one (its data-asset name followed by "Name"),
    /// else as the data names it.
    std::string NameOf(const CelestialBody& body) const;
    static std::string GetTrueCelestialBodies(CelestialBodies celestialBodies);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    std::map<std::string, std::string> _localizedText;
    bool _isReady = false;

    VRK_COMPONENT(LocalizationManager, Component, localizationTextAssets)
};

/// A label of the description panel: the name of a value, or the value, of the selected object.
class LocalizedText final : public Component {
public:
    enum class TypeLocalizedText { ValueName = 0, Value = 1 };

    bool isApplyOnShow = true;
    TypeLocalizedText textType = TypeLocalizedText::ValueName;
    std::string columnKey;
    Ref<Label> text;

    void Apply();
    /// The key of its text for that object.
    std::string KeyFor(const CelestialBody& body) const;

protected:
    void OnEnabled() override;

private:
    Routine Show();
    RoutineHandle _showing;

    VRK_COMPONENT(LocalizedText, Component, isApplyOnShow, textType, columnKey, text)
};

VRK_ENUM(LocalizedText::TypeLocalizedText, ValueName, Value)

} // namespace VRK::Astronomic
