#pragma once

#include "content/fwd.h"
#include "core/screens/module_entry_point.h"
#include "modules/framework/bundle/model_fetcher.h"
#include "modules/framework/core/controllers.h"
#include "modules/framework/kit/color_panel.h"
#include "modules/framework/kit/control_bar.h"
#include "modules/framework/kit/menu_card.h"
#include "modules/framework/kit/popups.h"
#include "modules/framework/ui/ui_components.h"
#include "modules/spot/spot_models.h"
#include "platform/di/fwd.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/rect_transform.h"
#include "ui/fwd.h"
#include "viewer/fwd.h"

/// The spot game: the models of a puzzle activity shown one at a time and linked in a ring, where tapping a model's
/// one marker sphere shows the next model. A menu names the activity and lists the models once.
namespace VRK::Universal {

namespace Constants::Data {
inline constexpr float ZOOM_PLUS_VALUE = 0.1f;
inline constexpr float ZOOM_MINUS_VALUE = -0.1f;
} // namespace Constants::Data

using GameElements::ModelMainController;

namespace Core {

/// The root of the spot game's scene. It brings the details and files of the game's models that are not yet here,
/// builds the ring, loads the models off the main thread and opens the menu. A game that cannot be had (no puzzle on
/// the asset, a model without labels or without a puzzle of its own, a model that cannot be loaded) is told to the
/// user, and the module goes home.
class ModuleController final : public Module::Core::ModuleControllerBase {
public:
    static Ref<ModuleController> Instance() { return ConnectInstance<ModuleController>(); }

    void Inject(Models::ContentModel& content, Models::DownloadModel& downloads,
                Models::LocalizationModel& localization, Services::ICacheService& cache, SignalBus& signals,
                Models::AccessibilityModel& accessibility);

    void Initialize() override;
    void Release() override;

    const Module::Kit::SystemTranslations& SystemTranslations() const;
    /// Whether the models are there and the menu has been entered.
    bool IsStarted() const { return _isStarted; }
    /// A popup that is shown holds the keyboard's focus, as every popup of the application does, until it is hidden.
    void HoldFocus(const Ref<CanvasGroup>& popup, bool isHeld) const;

    Module::Core::Data::UniversalDataObject UniversalData;
    GameElements::ModelMainManager Main;

    // Set in the scene.
    Ref<Module::Core::UIComponent::ComponentObjectVisibility> ComponentViewModel;

private:
    Routine Start();

    Models::ContentModel* _contentModel = nullptr;
    Models::DownloadModel* _downloads = nullptr;
    Models::LocalizationModel* _localizationModel = nullptr;
    Services::ICacheService* _cacheService = nullptr;
    SignalBus* _signals = nullptr;
    Models::AccessibilityModel* _accessibilityModel = nullptr;
    /// Brings the models, each with a way to give the game up while it is on its way.
    std::optional<Module::Bundle::ModelFetcher> _fetcher;
    bool _isStarted = false;

    VRK_COMPONENT(ModuleController, ModuleControllerBase, ComponentViewModel)
};

} // namespace Core

struct ComponentMainMenuView {
    Module::Core::UIComponent::ComponentButton CloseButton;
    Module::Core::UIComponent::ComponentButton SelectSpotButton;
    Module::Core::UIComponent::ComponentButton SelectZoomButton;
    Ref<Label> CloseText;
    Ref<Label> TitleText;
    Ref<Label> SelectSpotText;
    Ref<Label> SelectZoomText;
    /// The card, beside which the model is shown.
    Ref<RectTransform> ComponentContent;

    VRK_RECORD(ComponentMainMenuView, (), CloseButton, SelectSpotButton, SelectZoomButton, CloseText, TitleText,
               SelectSpotText, SelectZoomText, ComponentContent)
};

class ComponentMainMenuController final : public Module::Core::ComponentControllerBase<ComponentMainMenuView> {
public:
    void Localize(const Module::Kit::SystemTranslations& translations, const std::string& activityName) const;
};

class ComponentMainMenu final
    : public Module::Core::ComponentVCBase<ComponentMainMenuView, ComponentMainMenuController> {
    VRK_COMPONENT(ComponentMainMenu, ComponentVCBase)
};

/// One model of the game panel, with the line that names it.
class ModelProgressController {
public:
    ModelProgressController(ModelMainController& model, std::string selectedModel)
        : Model(&model), _selectedModel(std::move(selectedModel)) {}

    void SetActiveModel(bool isActive) const { Model->SetVisible(isActive); }
    std::string ModelInfo() const;

    ModelMainController* Model;

private:
    std::string _selectedModel;
};

struct ComponentUniversalGameView {
    Ref<Label> PartInfoText;
    Ref<Label> SelectedModelText;
    Ref<Label> ProgressModelText;
    Module::Core::UIComponent::ComponentButton ModelSelectPrevButton;
    Module::Core::UIComponent::ComponentButton ModelSelectNextButton;

    VRK_RECORD(ComponentUniversalGameView, (), PartInfoText, SelectedModelText, ProgressModelText,
               ModelSelectPrevButton, ModelSelectNextButton)
};

class ComponentUniversalGameController final
    : public Module::Core::ComponentControllerBase<ComponentUniversalGameView> {
public:
    void Localize(const Module::Kit::SystemTranslations& translations) { _systemTranslations = translations; }
    void InitializeState(const std::vector<ModelMainController*>& models);
    void ReleaseState();

    /// Shows only that model; nothing for one that the game does not have.
    void SelectModel(const ModelMainController* model);
    void ModelSelectPrevAction();
    void ModelSelectNextAction();
    const ModelProgressController* Selected() const;

    std::vector<ModelProgressController> ModelProgressControllers;

private:
    void SelectAt(std::size_t index);

    Module::Kit::SystemTranslations _systemTranslations;
    std::optional<std::size_t> _selected;
};

class ComponentUniversalGame final
    : public Module::Core::ComponentVCBase<ComponentUniversalGameView, ComponentUniversalGameController> {
    VRK_COMPONENT(ComponentUniversalGame, ComponentVCBase)
};

/// The menu: the activity's name, the way into the game, and the way out.
class MainMenuState final : public Module::Core::StateControllerBase {
public:
    void Initialize() override;
    void EnterState() override;
    void ExitState() override;

    /// "- <name>" a line, without a line break after the last.
    static std::string GetModelList(const std::vector<Module::Core::Data::UniversalModelData>& models);

    Ref<Module::Common::ModuleEntryPoint> ModuleEntryPoint;
    Ref<Camera> MainCamera;
    /// Fits the model into what the card leaves of a phone's screen.
    Ref<VRK::SmoothOrbitCam> SmoothOrbitCam;
    /// Draws the stage behind the whole screen while the model takes only a part of it.
    Ref<Camera> Backdrop;

private:
    void CloseModule();
    void ActiveGame();
    void ActiveMenu();

    /// The list of the models holds the focus while it is shown.
    void HoldFocusOnList(bool isHeld);

    Ref<ComponentMainMenu> CMainMenu;
    Ref<ComponentPopup> CPopup;
    bool _isTutorial = true;
    bool _isListHoldingFocus = false;
    Module::Kit::ModelBesideCard _modelBesideCard;

    VRK_COMPONENT(MainMenuState, StateControllerBase, ModuleEntryPoint, MainCamera, SmoothOrbitCam, Backdrop)
};

/// The game: one model at a time, switched by its spot or by the previous and next buttons.
class UniversalGameState final : public Module::Core::StateControllerBase {
public:
    void Initialize() override;
    void EnterState() override;
    void ExitState() override;

    /// A tap on the 3D view: the model that a hit spot leads to.
    void HitPart(const PointerEvent& event);
    void SelectModel(int modelId);
    void FocusModel();
    /// Backs off where the screen's new shape leaves the model or its spot out of view.
    void KeepFramed();
    /// How far back the camera sees the whole model with its spot; none without a camera.
    std::optional<float> FramingDistance() const;

    Ref<Module::Common::ModuleEntryPoint> ModuleEntryPoint;
    Ref<Camera> MainCamera;
    Ref<VRK::SmoothOrbitCam> SmoothOrbitCam;
    /// Draws the stage behind the whole screen while the hint stands beside the model.
    Ref<Camera> Backdrop;
    /// The side of a tap target, in the units of the game panel's canvas: a tap this near the middle of the shown
    /// model's spot hits it, however small the spot is drawn.
    float SpotTarget = 72;

private:
    void ChangeCameraColor(Color color);
    void ActiveMenu();
    void ShowColorPicker(bool isOn);
    void ZoomIn();
    void ZoomOut();
    /// The spot of the shown model whose tap target holds the screen point; none when none does.
    Ref<GameElements::ModelSpotsPartHandler> SpotNear(Vector2 point) const;
    /// On a phone on its side the hint stands at the left, below the bar, and the model in the middle of what it
    /// leaves of the screen; elsewhere the hint stands above the model, which has the whole screen. At the end of the
    /// frame the camera frames the model anew with `isFocused`, and otherwise only backs off where it must.
    void PlaceHint(bool isFocused);

    Ref<ComponentUniversalGame> CUniversalGame;
    Ref<ComponentControlInputs> CControlInputs;
    Ref<ComponentControlElements> CControlElements;
    Ref<ComponentColorPicker> CColorPicker;
    /// The colour that the picker reports stands behind the model while its toggle is on, the stage while it is off.
    Module::Kit::ModelBackdrop _background;
    /// Where the scene put the hint, and how wide its text may grow there.
    std::optional<RectTransform::Placement> _hintPlacement;
    LayoutElement::Length _hintWidth;

    VRK_COMPONENT(UniversalGameState, StateControllerBase, ModuleEntryPoint, MainCamera, SmoothOrbitCam, Backdrop,
                  SpotTarget)
};

} // namespace VRK::Universal
