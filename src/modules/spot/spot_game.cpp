/*
 * Starts the spot game and runs it as two states, a menu and a game panel. `ModuleController`
 * fetches the models, builds `UniversalData` from them, loads their bundles into `Main` and then
 * enters the menu. Both states read that shared data through `ModuleController::Instance()`, so it
 * must be complete before the first state is entered. A state wires its panels' listeners in
 * `EnterState` and takes them off in `ExitState`. In the game, one model at a time is visible,
 * chosen by the arrow buttons or by a tap on a spot, and the camera is set back far enough to hold
 * the whole model.
 */
#include "modules/spot/spot_game.h"

#include "content/cache/cache_service.h"
#include "content/catalogue/content_model.h"
#include "content/downloads/download_model.h"
#include "content/localization/localization_model.h"
#include "content/popups/failure_keys.h"
#include "core/services/device_info.h"
#include "core/signals/accessibility_signals.h"
#include "core/signals/popup_signals.h"
#include "core/util/scene_object_extension.h"
#include "modules/framework/utilities/utilities.h"
#include "platform/di/signal_bus.h"
#include "platform/physics/physics.h"
#include "platform/render/screen.h"
#include "platform/scene/component_type.h"
#include "platform/scene/random.h"
#include "platform/scene/routine.h"
#include "platform/ui/canvas/canvas.h"
#include "ui/accessibility/accessibility_model.h"
#include "ui/widgets/hsv_color_picker.h"
#include "viewer/camera/smooth_orbit_cam.h"
#include "viewer/loading/load_asset_command.h"

namespace VRK::Universal {

VRK_REGISTER_COMPONENT(ComponentMainMenu, "Universal.ComponentMainMenu");
VRK_REGISTER_COMPONENT(ComponentUniversalGame, "Universal.ComponentUniversalGame");
VRK_REGISTER_COMPONENT(MainMenuState, "Universal.MainMenuState");
VRK_REGISTER_COMPONENT(UniversalGameState, "Universal.UniversalGameState");

using Module::Kit::TextOf;

namespace Core {

VRK_REGISTER_COMPONENT(ModuleController, "Universal.ModuleController");

void ModuleController::Inject(Models::ContentModel& content, Models::DownloadModel& downloads,
                              Models::LocalizationModel& localization, Services::ICacheService& cache,
                              SignalBus& signals, Models::AccessibilityModel& accessibility) {
    // The controller keeps plain pointers and owns none of these, so they must outlive it.
    // Injection has to come before `Initialize`, since `Start` follows most of the pointers
    // without a check.
    _contentModel = &content;
    _downloads = &downloads;
    _localizationModel = &localization;
    _cacheService = &cache;
    _signals = &signals;
    _accessibilityModel = &accessibility;
}

void ModuleController::HoldFocus(const Ref<CanvasGroup>& popup, bool isHeld) const {
    // Without signals or a popup there is nothing to hold the focus on, and the call does nothing.
    if (_signals && popup)
        _signals->Fire(FocusKeyboardNavigationSignal{.FocusCanvasGroup = popup, .IsOnFocus = isHeld});
}

const Module::Kit::SystemTranslations& ModuleController::SystemTranslations() const {
    return _localizationModel->CurrentSystemTranslations();
}

void ModuleController::Initialize() {
    ModuleControllerBase::Initialize();
    // The start waits for downloads and bundles, so it runs as a routine. `Initialize` can return
    // long before `UniversalData` and `Main` are filled.
    StartRoutine(this, Start());
}

Routine ModuleController::Start() {
    // The module's launch brings only the module asset; its game's models are brought here, one after the other.
    const auto selected = _contentModel->SelectedAsset();
    // Zero stands for no selected asset; the list of models then stays empty too, because it is
    // filled from the selection.
    const int selectedId = selected && selected->Asset ? selected->Asset->Id : 0;
    std::vector<int> models;
    if (selected) {
        const auto& puzzles = selected->Puzzle;
        // A selected item id of 0 takes the first puzzle that is not null; an id of 7 takes the
        // one whose `itemId` is 7. When none matches, nothing is fetched here and the data builder
        // still runs.
        const auto puzzle = std::ranges::find_if(puzzles, [&](const auto& each) {
            return each && (selected->SelectedPuzzleItemId == 0 || each->itemId == selected->SelectedPuzzleItemId);
        });
        if (puzzle != puzzles.end()) {
            for (const auto& entry : (*puzzle)->assetContent) {
                // The launch has already brought the module's own asset, so it is left out if the
                // puzzle lists it among its content.
                if (entry.assetId != selectedId) models.push_back(entry.assetId);
            }
        }
    }
    _fetcher.emplace(*_contentModel, *_downloads, *_localizationModel, *_cacheService, *_signals);
    for (const int id : models) {
        // The flag is shared with the fetch, which reports through it. It begins as false, so a
        // fetch that ends without setting it counts as failed and closes the module before the
        // remaining models are tried.
        const auto isFetched = std::make_shared<bool>(false);
        co_await _fetcher->Fetch(id, isFetched);
        // The user has been told what failed.
        if (!*isFetched) co_return CloseModule();
    }

    // The builder reports unusable content by throwing. The error's key and text go to `Abandon`,
    // and the start ends before a bundle is loaded.
    try {
        UniversalData = Module::Core::Data::ActivityDataBuilder(*_contentModel, *_localizationModel, *_cacheService)
                            .Universal([](int count) { return Random::Range(0, count); });
    } catch (const Module::Core::Data::ActivityDataError& failure) {
        co_return Abandon(failure.Key, failure.what());
    }

    // `files`, `handlers` and `UniversalData.Models` run in parallel: index i means the same model
    // in all three. Reordering or filtering one of them alone would pair a model with another's
    // bundle.
    std::vector<Path> files;
    for (const auto& model : UniversalData.Models) files.push_back(model.FileHash);
    std::vector<std::shared_ptr<Module::Bundle::ICurrentObjectHandler>> handlers;
    co_await Module::Core::Model::ModelControllerBase::LoadHandlers(files, handlers);
    // The bundles are all checked before `InitializeModels`, so one that cannot be loaded ends the
    // start with no model built.
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!handlers[i] || !handlers[i]->AssetBundle()) {
            co_return Abandon(Commands::ModelFailureOf(files[i]),
                              fmt::format("the model {} cannot be loaded", files[i].filename().string()));
        }
    }
    // Without a view model in the scene, the models are placed under the controller's own object.
    const Ref<SceneObject> parent =
        ComponentViewModel ? Ref<SceneObject>(&ComponentViewModel->Object()) : Ref<SceneObject>(&Object());
    Main.InitializeModels(parent, UniversalData.Models, std::move(handlers));
    // The models stand at one place: the menu shows the first, with which the game begins, not all of them through
    // one another.
    for (std::size_t i = 1; i < Main.ModelControllers.size(); ++i) Main.ModelControllers[i]->SetVisible(false);

    FollowScreenOrientation();
    _isStarted = true;
    // Entering the menu comes after the data and the models, because its `EnterState` reads the
    // activity's name and the model list, and the game can be opened from there at once.
    ActiveState<MainMenuState>();
    // The game's texts follow the chosen text size, as every module's do.
    if (_accessibilityModel) {
        Module::Core::Utilities::Text::ChangeFontSize(Object().GetScene().Top(),
                                                      _accessibilityModel->ModulesFontSizeScaler,
                                                      Module::Core::Utilities::Text::WholeSizes::OfPlainTexts);
    }
}

void ModuleController::Release() {
    Main.Dispose();
    ModuleControllerBase::Release();
}

} // namespace Core

// The menu

void ComponentMainMenuController::Localize(const Module::Kit::SystemTranslations& translations,
                                           const std::string& activityName) const {
    if (View().CloseText) View().CloseText->SetText(TextOf(translations, "Quiz.Menu.Close"));
    if (View().TitleText) View().TitleText->SetText(activityName);
}

// Gives one line for each model: "Heart" and "Lung" become "- Heart", a line break and "- Lung",
// with the last break taken off. Even an unnamed model adds three characters, so the size test
// fails just for an empty list, which stays empty.
std::string MainMenuState::GetModelList(const std::vector<Module::Core::Data::UniversalModelData>& models) {
    std::string list;
    for (const auto& model : models) list += "- " + model.ModelName + "\n";
    if (list.size() > 2) list.pop_back();
    return list;
}

void MainMenuState::Initialize() {
    StateControllerBase::Initialize();
    CMainMenu = Module().Get<ComponentMainMenu>();
    CPopup = Module().Get<ComponentPopup>();
    // The other methods use both components without checking them, so a scene lacking either is
    // refused here.
    if (!CMainMenu || !CPopup) throw Error("The spot game's scene has no menu or no popup");
}

void MainMenuState::EnterState() {
    StateControllerBase::EnterState();
    CMainMenu->SetStateComponent(true);
    CPopup->SetStateComponent(true);
    const auto& view = CMainMenu->View();
    view.CloseButton.AddListener(this, &MainMenuState::CloseModule);
    view.SelectSpotButton.AddListener(this, &MainMenuState::ActiveGame);
    view.SelectZoomButton.AddListener(this, &MainMenuState::ActiveMenu);

    const auto module = Core::ModuleController::Instance();
    CMainMenu->Controller().Localize(module->SystemTranslations(), module->UniversalData.ActivityName);
    auto& popup = CPopup->Controller();
    popup.Reset();
    popup.Localize(module->SystemTranslations());
    // The list of models is an introduction. `_isTutorial` is cleared in the callback alone, so if
    // the menu is left before the callback runs, the list is shown again on the next entry.
    if (_isTutorial) {
        popup.ShowInfo(GetModelList(module->UniversalData.Models), [this] {
            _isTutorial = false;
            HoldFocusOnList(false);
        });
        HoldFocusOnList(true);
    }
    _modelBesideCard.Show(view.ComponentContent, MainCamera, SmoothOrbitCam, Backdrop);
}

void MainMenuState::ExitState() {
    // Gives the focus back while the popup is still switched on. It can be called whether or not
    // the list was shown, as `HoldFocusOnList` ignores a repeated state.
    HoldFocusOnList(false);
    CMainMenu->SetStateComponent(false);
    CPopup->SetStateComponent(false);
    const auto& view = CMainMenu->View();
    view.CloseButton.RemoveListener(this, &MainMenuState::CloseModule);
    view.SelectSpotButton.RemoveListener(this, &MainMenuState::ActiveGame);
    view.SelectZoomButton.RemoveListener(this, &MainMenuState::ActiveMenu);
    _modelBesideCard.Hide();
    StateControllerBase::ExitState();
}

void MainMenuState::HoldFocusOnList(bool isHeld) {
    // `exchange` stores the new state and yields the old one, so a signal goes out just when the
    // two differ. From false to false nothing is sent; from true to false the focus is released
    // once.
    if (std::exchange(_isListHoldingFocus, isHeld) == isHeld) return;
    const auto module = Core::ModuleController::Instance();
    if (const auto& info = CPopup->View().InfoView; module && info) module->HoldFocus(info->Group(), isHeld);
}

void MainMenuState::CloseModule() {
    Module().CloseModule(ModuleEntryPoint);
}

void MainMenuState::ActiveGame() {
    ActiveState<UniversalGameState>();
}

void MainMenuState::ActiveMenu() {
    ActiveState<MainMenuState>();
}

// The game panel

std::string ModelProgressController::ModelInfo() const {
    const std::string& name = Model->Record().ModelName;
    // The pattern is a translation, so it is parsed at run time: "Model: {}" with "Heart" gives
    // "Model: Heart". A malformed pattern makes fmt throw, and is then shown as it stands instead
    // of ending the game.
    try {
        return fmt::format(fmt::runtime(_selectedModel), name);
    } catch (const fmt::format_error&) {
        return _selectedModel;
    }
}

// Begins a round on the first model. The label's pattern is read from `_systemTranslations`, which
// is why the game state calls `Localize` first. The pointers must not be null, and the models must
// live until `ReleaseState`, because the progress controllers refer to them. With no models,
// nothing is selected.
void ComponentUniversalGameController::InitializeState(const std::vector<ModelMainController*>& models) {
    ModelProgressControllers.clear();
    const std::string selectedModel = TextOf(_systemTranslations, "Puzzle.Common.SelectedModel");
    for (ModelMainController* model : models) ModelProgressControllers.emplace_back(*model, selectedModel);
    View().ModelSelectPrevButton.AddListener(this, &ComponentUniversalGameController::ModelSelectPrevAction);
    View().ModelSelectNextButton.AddListener(this, &ComponentUniversalGameController::ModelSelectNextAction);
    if (!ModelProgressControllers.empty()) SelectAt(0);
}

void ComponentUniversalGameController::ReleaseState() {
    View().ModelSelectPrevButton.RemoveListener(this, &ComponentUniversalGameController::ModelSelectPrevAction);
    View().ModelSelectNextButton.RemoveListener(this, &ComponentUniversalGameController::ModelSelectNextAction);
    ModelProgressControllers.clear();
    // The index must go together with the list, or `Selected` would reach into an empty vector.
    _selected.reset();
}

// Hides the whole list before showing one model, since the models stand at the same place. The
// index must be below the list's size; it is not checked here.
void ComponentUniversalGameController::SelectAt(std::size_t index) {
    for (const auto& each : ModelProgressControllers) each.SetActiveModel(false);
    _selected = index;
    const ModelProgressController& selected = ModelProgressControllers[index];
    selected.SetActiveModel(true);
    if (View().SelectedModelText) View().SelectedModelText->SetText(selected.ModelInfo());
}

void ComponentUniversalGameController::SelectModel(const ModelMainController* model) {
    // Compares the models by address. One that is not in the list leaves the selection as it was.
    const auto found = std::ranges::find(ModelProgressControllers, model, &ModelProgressController::Model);
    if (found != ModelProgressControllers.end())
        SelectAt(static_cast<std::size_t>(found - ModelProgressControllers.begin()));
}

void ComponentUniversalGameController::ModelSelectPrevAction() {
    if (!_selected || ModelProgressControllers.empty()) return;
    // Wraps round at the start: of three models, the step back from 0 goes to 2. The case of 0 is
    // apart because the index is unsigned and cannot go below it.
    SelectAt(*_selected == 0 ? ModelProgressControllers.size() - 1 : *_selected - 1);
}

void ComponentUniversalGameController::ModelSelectNextAction() {
    if (!_selected || ModelProgressControllers.empty()) return;
    // Wraps round at the end: of three models, index 2 gives 2 + 1 == 3 and goes to 0. A single
    // model selects itself again.
    SelectAt(*_selected + 1 == ModelProgressControllers.size() ? 0 : *_selected + 1);
}

// Null while nothing is selected. The pointer leads into the vector, so it must not be kept past
// `ReleaseState` or a new `InitializeState`.
const ModelProgressController* ComponentUniversalGameController::Selected() const {
    return _selected ? &ModelProgressControllers[*_selected] : nullptr;
}

// The game

void UniversalGameState::Initialize() {
    StateControllerBase::Initialize();
    CUniversalGame = Module().Get<ComponentUniversalGame>();
    CControlInputs = Module().Get<ComponentControlInputs>();
    CControlElements = Module().Get<ComponentControlElements>();
    CColorPicker = Module().Get<ComponentColorPicker>();
    if (!CUniversalGame || !CControlInputs || !CControlElements || !CColorPicker)
        throw Error("The spot game's scene lacks one of the game's panels");
}

void UniversalGameState::EnterState() {
    StateControllerBase::EnterState();
    CUniversalGame->SetStateComponent(true);
    CControlInputs->SetStateComponent(true);
    CControlElements->SetStateComponent(true);

    const auto module = Core::ModuleController::Instance();
    auto& game = CUniversalGame->Controller();
    game.Localize(module->SystemTranslations());
    std::vector<ModelMainController*> models;
    for (const auto& each : module->Main.ModelControllers) models.push_back(each.get());
    game.InitializeState(models);
    // The arrows have two listeners each: the panel's controller, wired in `InitializeState`,
    // changes the model, and this one frames it with the camera.
    game.View().ModelSelectPrevButton.AddListener(this, &UniversalGameState::FocusModel);
    game.View().ModelSelectNextButton.AddListener(this, &UniversalGameState::FocusModel);

    if (const auto& picker = CColorPicker->View().ColorPicker) {
        picker->OnValueChanged.Add(this, &UniversalGameState::ChangeCameraColor);
        // When the picker is switched off, its colour is withdrawn from the background too.
        picker->ActivationChanged.Add(this, [this](bool isOn) {
            if (!isOn) _background.ShowColor(MainCamera, std::nullopt);
        });
    }
    const auto& bar = CControlElements->View();
    bar.CloseButton.AddListener(this, &UniversalGameState::ActiveMenu);
    bar.ModelHandlerColorPickerToggle.AddListener(this, &UniversalGameState::ShowColorPicker);
    bar.ModelHandlerColorPickerToggle.SetIsOn(false);
    if (bar.ModelHandlerZoomPlusButton)
        bar.ModelHandlerZoomPlusButton->OnPointerClickEvent.Add(this, &UniversalGameState::ZoomIn);
    if (bar.ModelHandlerZoomMinusButton)
        bar.ModelHandlerZoomMinusButton->OnPointerClickEvent.Add(this, &UniversalGameState::ZoomOut);
    bar.ModelHandlerResetButton.AddListener(this, &UniversalGameState::FocusModel);

    if (const auto& input = CControlInputs->View().PointerHandler) {
        input->AddPointerClickListener(this, &UniversalGameState::HitPart);
        // The camera follows the pointer only while it is pressed on the 3D view.
        input->PointerUpEvent.AddListener(
            this, [] { VRK::SmoothOrbitCam::OnBlockUser(); }, this);
        input->PointerDownEvent.AddListener(
            this, [] { VRK::SmoothOrbitCam::OnUnblockUser(); }, this);
    }
    CColorPicker->Controller().Reset();
    // Frames the model at once. `PlaceHint` does so again at the end of the frame, when the hint's
    // size is known, but it does nothing at all if the scene lacks the hint's parts.
    FocusModel();
    PlaceHint(true);
    // A phone turned upright narrows the view, and the model with its spot needs the camera further back.
    Service<Screen>().Resized.Add(this, [this](Vector2Int) {
        KeepFramed();
        PlaceHint(false);
    });
}

void UniversalGameState::ExitState() {
    // Resizing and routines are cut off first: either could otherwise frame the camera or narrow
    // the view again after the lines below have restored them.
    Service<Screen>().Resized.RemoveAllOf(this);
    StopRoutines(this);
    CUniversalGame->SetStateComponent(false);
    CControlInputs->SetStateComponent(false);
    CControlElements->SetStateComponent(false);
    CColorPicker->SetStateComponent(false);

    auto& game = CUniversalGame->Controller();
    game.View().ModelSelectPrevButton.RemoveListener(this, &UniversalGameState::FocusModel);
    game.View().ModelSelectNextButton.RemoveListener(this, &UniversalGameState::FocusModel);
    game.ReleaseState();
    if (const auto& picker = CColorPicker->View().ColorPicker) {
        picker->OnValueChanged.RemoveAllOf(this);
        // This listener was added as a lambda, which has no name to remove it by, so it is removed
        // through its owner.
        picker->ActivationChanged.RemoveAllOf(this);
    }
    // The picker's listener that would withdraw the colour has just been removed, so it is
    // withdrawn directly.
    _background.ShowColor(MainCamera, std::nullopt);
    const auto& bar = CControlElements->View();
    bar.CloseButton.RemoveListener(this, &UniversalGameState::ActiveMenu);
    bar.ModelHandlerColorPickerToggle.RemoveListener(this, &UniversalGameState::ShowColorPicker);
    // The toggle's listener is already off, so this resets the button alone; the picker's panel
    // was switched off above.
    bar.ModelHandlerColorPickerToggle.SetIsOn(false);
    if (bar.ModelHandlerZoomPlusButton)
        bar.ModelHandlerZoomPlusButton->OnPointerClickEvent.Remove(this, &UniversalGameState::ZoomIn);
    if (bar.ModelHandlerZoomMinusButton)
        bar.ModelHandlerZoomMinusButton->OnPointerClickEvent.Remove(this, &UniversalGameState::ZoomOut);
    bar.ModelHandlerResetButton.RemoveListener(this, &UniversalGameState::FocusModel);
    if (const auto& input = CControlInputs->View().PointerHandler) {
        input->RemovePointerClickListener(this, &UniversalGameState::HitPart);
        input->PointerUpEvent.RemoveListenersOf(this);
        input->PointerDownEvent.RemoveListenersOf(this);
    }
    if (SmoothOrbitCam) SmoothOrbitCam->ResetFocus();
    // Undoes the narrowing made for a hint beside the model, so that the menu does not inherit a
    // cut view.
    _background.Widen();
    if (MainCamera) Module::Core::Utilities::Camera::ResetViewPort(*MainCamera);
    StateControllerBase::ExitState();
}

// Puts the hint above or beside the model, then fits the camera to what is left. `isFocused`
// frames the model afresh, as on entry; without it the camera only moves back where needed, which
// keeps the user's zoom through a resize.
void UniversalGameState::PlaceHint(bool isFocused) {
    const Ref<Label>& text = CUniversalGame->View().PartInfoText;
    const Ref<SceneObject> pill = text ? text->Object().Parent() : nullptr;
    const Ref<RectTransform> hint = pill ? pill->Find<RectTransform>() : nullptr;
    const Ref<LayoutElement> width = text ? text->Object().Find<LayoutElement>() : nullptr;
    if (!hint || !width) return;
    // The scene's own placement is recorded once, before the first change. Read later, it could be
    // the one set here for a phone on its side, and turning the phone upright would not restore
    // the original.
    if (!_hintPlacement) {
        _hintPlacement = hint->GetPlacement();
        _hintWidth = width->MaxWidth();
    }
    // On its side a phone is too low for a hint above the model, and as wide as a PC: the hint stands beside it, as
    // far from the left edge as the bar above it, and its text keeps to the strip that the model leaves.
    constexpr float Edge = 24;
    constexpr float BesideWidth = 520;
    const Vector2 screen(Service<Screen>().Size());
    // A phone of 2400 by 1080 puts the hint beside the model; at 1080 by 2400, or on a square
    // screen, it keeps the scene's place, as it does on a PC.
    const bool isBeside = DeviceInfo::IsMobile() && screen.x > screen.y;
    if (isBeside) {
        hint->SetAnchor(Anchor::TopLeft);
        hint->SetAnchoredPosition({Edge, _hintPlacement->position.y});
        width->SetMaxWidth(BesideWidth);
    } else {
        // Anchors and position alone: the pill's size follows its text.
        hint->SetAnchors(_hintPlacement->anchorMin, _hintPlacement->anchorMax);
        hint->SetPivot(_hintPlacement->pivot);
        hint->SetAnchoredPosition(_hintPlacement->position);
        width->SetMaxWidth(_hintWidth);
    }
    // The new anchors and width take effect in the layout, so the hint's rectangle is measured at
    // the end of the frame.
    Defer(this, EndOfFrame{}, [this, hint, width, isBeside, isFocused] {
        if (isBeside) {
            // The model stands in the middle of what the hint leaves on its right.
            const Vector2 screen(Service<Screen>().Size());
            // The hint's right edge as a share of the screen: at 600 of 2400 pixels it is 0.25,
            // and the view gets the rectangle from 0.25 with a width of 0.75. The clamp keeps it
            // within the screen.
            const float left = std::clamp(hint->ScreenRect().Max().x / screen.x, 0.0f, 1.0f);
            _background.Narrow(MainCamera, Backdrop, Rect{left, 0, 1 - left, 1});
        } else {
            _background.Widen();
        }
        // Framing follows the change of view, because `FramingDistance` depends on the camera's
        // aspect.
        isFocused ? FocusModel() : KeepFramed();
    });
}

void UniversalGameState::FocusModel() {
    if (!SmoothOrbitCam || !SmoothOrbitCam->target) return;
    const std::optional<float> distance = FramingDistance();
    // Without a camera to measure by, the orbit camera's own focusing is used.
    if (!distance) return SmoothOrbitCam->FocusModel();
    SmoothOrbitCam->ResetFocus();
    SmoothOrbitCam->SetZoomDistance(*distance);
}

void UniversalGameState::KeepFramed() {
    if (!SmoothOrbitCam || !SmoothOrbitCam->target) return;
    // Moves back but never closer: if 6 is needed, a camera at 4 goes to 6, and one that the user
    // has drawn back to 8 stays there.
    if (const std::optional<float> distance = FramingDistance(); distance && *distance > SmoothOrbitCam->distance)
        SmoothOrbitCam->SetZoomDistance(*distance);
}

// The least distance that shows the whole target, or nothing without a camera. Callers must have
// checked the orbit camera and its target. It reckons with a view along the world's z axis,
// however the camera is turned at the moment.
std::optional<float> UniversalGameState::FramingDistance() const {
    const Ref<Camera> camera = SmoothOrbitCam->GetMyCamera();
    if (!camera) return std::nullopt;
    // A spot may stand well off to one side of its model, beside which its label was put: the camera backs off until
    // every corner of the model with its spot is in view, on a narrow screen too, with room for the bars.
    constexpr float Margin = 1.15f;
    const float tangent = std::tan(Radians(camera->FieldOfView() / 2));
    const Bounds bounds = SceneObjectExtension::GetBounds(*SmoothOrbitCam->target);
    const Vector3 pivot = SmoothOrbitCam->target->Position();
    float distance = 0;
    for (const Vector3& corner : bounds.Corners()) {
        const Vector3 p = (corner - pivot) * Margin;
        // A corner lies at depth distance + p.z, where half the view's height is tangent times
        // that depth, and half its width is that times the aspect. Solved for the distance, with a
        // field of 90 degrees, an aspect of 0.5 and p = (1.15, 1.15, -1.15), the width needs 2.3 +
        // 1.15 = 3.45 and the height 2.3, so 3.45 is kept.
        distance =
            std::max({distance, std::abs(p.x) / (tangent * camera->Aspect()) - p.z, std::abs(p.y) / tangent - p.z});
    }
    // The orbit camera's limits take precedence: a model that needs more than `distanceMax` is
    // shown from `distanceMax`.
    return std::clamp(distance, SmoothOrbitCam->distanceMin, SmoothOrbitCam->distanceMax);
}

void UniversalGameState::HitPart(const PointerEvent& event) {
    // `SpotNear` uses the camera without a check of its own, so this test covers it as well.
    if (!MainCamera) return;
    Ref<GameElements::ModelSpotsPartHandler> handler;
    // The collider may sit on a child of the part, so the handler is looked for up the tree. If
    // the ray meets nothing, or something that belongs to no part, the tap is tried against the
    // spots near it.
    if (const auto hit = Physics::Raycast(MainCamera->ScreenPointToRay(event.position)))
        handler = hit->collider->Object().FindInParents<GameElements::ModelSpotsPartHandler>();
    if (!handler) handler = SpotNear(event.position);
    // A part may list several models; the first one is opened. A part with an empty list leaves
    // the selection alone.
    if (handler && handler->Data() && !handler->Data()->ModelIds.empty())
        SelectModel(handler->Data()->ModelIds.front());
}

Ref<GameElements::ModelSpotsPartHandler> UniversalGameState::SpotNear(Vector2 point) const {
    const ModelProgressController* shown = CUniversalGame->Controller().Selected();
    const auto canvas = CUniversalGame->Object().FindInParents<Canvas>();
    if (!shown || !canvas) return nullptr;
    // A spot drawn smaller than a finger, as on a phone, where the whole model must fit, takes a tap as a button would.
    const float reach = SpotTarget * canvas->ScaleFactor() / 2;
    // Looks at the shown model's spots alone and takes the first within reach, in the order of the
    // array. Hidden spots are passed over.
    for (const auto& [data, spot] : shown->Model->SpotDataToControllerArray) {
        const Ref<SceneObject>& sphere = spot->View().Object;
        if (!sphere || !sphere->IsActiveInTree()) continue;
        const Vector3 middle = MainCamera->WorldToScreenPoint(sphere->Position());
        // A point behind the camera can also project onto the screen near the tap; its negative
        // depth rules it out.
        if (middle.z > 0 && glm::distance(Vector2(middle), point) <= reach)
            return sphere->Find<GameElements::ModelSpotsPartHandler>();
    }
    return nullptr;
}

void UniversalGameState::SelectModel(int modelId) {
    const auto* model = Core::ModuleController::Instance()->Main.TryGetModel(modelId);
    // A spot may name a model that this activity does not hold; the selection and the camera then
    // stay as they are.
    if (!model) return;
    CUniversalGame->Controller().SelectModel(model);
    // The arrows' listeners do not run on this path, so the camera is framed here.
    FocusModel();
}

void UniversalGameState::ChangeCameraColor(Color color) {
    _background.ShowColor(MainCamera, color);
}

void UniversalGameState::ActiveMenu() {
    ActiveState<MainMenuState>();
}

void UniversalGameState::ShowColorPicker(bool isOn) {
    CColorPicker->SetStateComponent(isOn);
}

void UniversalGameState::ZoomIn() {
    if (SmoothOrbitCam) SmoothOrbitCam->Zoom(Constants::Data::ZOOM_PLUS_VALUE);
}

void UniversalGameState::ZoomOut() {
    if (SmoothOrbitCam) SmoothOrbitCam->Zoom(Constants::Data::ZOOM_MINUS_VALUE);
}

} // namespace VRK::Universal
