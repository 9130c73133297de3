/*
 * Brings the module up in steps, applies panel signals to the phone's control bar and takes the
 * module down again. Initialize builds the activity data, then the Start routine waits for the
 * asset bundle and builds the model, layers, labels and screens before it sets the first state. A
 * step that fails in a foreseen way goes to Abandon with a key and a message, and _isStarted is
 * not set. States and commands share the GuiScreens object that Start fills, and test a screen for
 * null before using it, since a phone gets ControlElementsMulti and other devices
 * ControlElementsSimple.
 */
#include "modules/multilayer/plexa_module.h"

#include "content/popups/failure_keys.h"
#include "core/services/async_processor_service.h"
#include "core/services/device_info.h"
#include "modules/framework/utilities/utilities.h"
#include "platform/render/screen.h"
#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "viewer/camera/smooth_orbit_cam.h"
#include "viewer/labels/label_data.h"
#include "viewer/loading/load_asset_command.h"

namespace VRK::Modules::Plexa {

VRK_REGISTER_COMPONENT(ModulePlexaSOInstaller);
VRK_REGISTER_COMPONENT(ModulePlexaInstaller);

using Module::Core::Utilities::Component::SetActiveCanvasGroup;

namespace {

// Turns an unbound screen into a null object, so callers can list the screens of both kinds of
// device without asking which one is running.
Ref<SceneObject> ObjectOf(const auto& screen) {
    return screen ? Ref<SceneObject>(&screen->Object()) : nullptr;
}

/// The cards of the lists and of the colour card, which open over the model.
std::vector<Ref<RectTransform>> OpeningCards(const GuiScreens& screens) {
    std::vector<Ref<RectTransform>> cards;
    for (const Ref<SceneObject>& panel : {ObjectOf(screens.Languages), ObjectOf(screens.Labels),
                                          ObjectOf(screens.Layers), ObjectOf(screens.ColorPicker)}) {
        // A screen that is not bound, or has no child named \"Card\", adds nothing, so the result
        // holds at most four entries.
        if (const Ref<SceneObject> card = panel ? panel->Child("Card") : nullptr)
            cards.push_back(card->Find<RectTransform>());
    }
    return cards;
}

} // namespace

namespace States {

void FsmStatePlexa::EnterState() {
    FsmState::EnterState();
}

void FsmStatePlexaMainMobile::EnterState() {
    FsmStatePlexa::EnterState();
    if (!_screens.ControlElementsMulti) return;
    // The reset is handed to the async processor instead of running inside EnterState. The bar is
    // tested again in the callback because it may be gone by then.
    _async.Wait(0, this, [this] {
        if (_screens.ControlElementsMulti) _screens.ControlElementsMulti->ResetButton.Invoke(true);
    });
}

void FsmStatePlexaMainStandalone::EnterState() {
    FsmStatePlexa::EnterState();
    const auto& bar = _screens.ControlElementsSimple;
    if (!bar) return;
    // The toggle is set on at once, while its action and the scene reset wait for the callback
    // below.
    bar->PanelAdditional()->View().LayersToggle.SetIsOn(true);
    _async.Wait(0, this, [this] {
        // Reads the screen afresh; the outer reference is not captured, only this.
        const auto& bar = _screens.ControlElementsSimple;
        if (!bar) return;
        bar->PanelAdditional()->View().LayersToggle.Invoke();
        bar->PanelScene()->View().ResetButton.Invoke();
    });
}

VRK_FSM_STATE(FsmStatePlexaMainMobile, IFsmStatePlexa)
VRK_FSM_STATE(FsmStatePlexaMainStandalone, IFsmStatePlexa)

} // namespace States

namespace Commands {

// Serves three signals with one handler: As gives null for a signal of another kind, so the first
// match decides, and an unknown signal changes nothing. Without the phone's bar there is nothing
// to do.
void ControlElementsMultiCommand::Execute(const AnySignal& signal) {
    const auto& bar = _screens.ControlElementsMulti;
    if (!bar) return;
    const MultiToggle* groups[] = {&bar->LanguagesToggles, &bar->LabelsToggles, &bar->LayersToggles,
                                   &bar->ColorPickerToggles};
    if (signal.As<Signal::ControlElementsHideAllPanelsCommandSignal>()) {
        for (const MultiToggle* group : groups) group->SetIsOn(false);
    } else if (const auto* except = signal.As<Signal::ControlElementsHideAllPanelsExceptCommandSignal>()) {
        // Sets all four groups, not only those to be closed. If the toggle belongs to
        // LabelsToggles, Labels goes on and the other three go off; a toggle found in no group
        // turns all four off.
        for (const MultiToggle* group : groups) group->SetIsOn(group->Contains(except->Toggle));
    } else if (const auto* hide = signal.As<Signal::ControlElementsHidePanelCommandSignal>()) {
        for (const MultiToggle* group : groups) {
            // Only the group that owns the toggle is switched off; the other panels stay as they
            // are.
            if (group->Contains(hide->Toggle)) group->SetIsOn(false);
        }
    }
}

void FullscreenCommand::Execute(const Signal::FullscreenCommandSignal& signal) {
    const auto& bar = _screens.ControlElementsMulti;
    if (!bar) return;
    bar->FullscreenToggles.SetIsOn(signal.IsActive);
    const auto& view = bar->View();
    // Both orientations are set, not just the visible one, so that turning the phone during
    // fullscreen does not bring the panels back.
    for (const auto& group :
         {view.ContentLandscape->View().PanelTopCanvasGroup, view.ContentPortrait->View().PanelTopCanvasGroup,
          view.ContentLandscape->View().PanelCenterCanvasGroup, view.ContentPortrait->View().PanelCenterCanvasGroup}) {
        SetActiveCanvasGroup(group, !signal.IsActive);
    }
    const std::pair<Ref<Gui::Core::UiControllerBase>, const MultiToggle*> panels[] = {
        {_screens.Languages, &bar->LanguagesToggles},
        {_screens.Labels, &bar->LabelsToggles},
        {_screens.Layers, &bar->LayersToggles},
        {_screens.ColorPicker, &bar->ColorPickerToggles},
    };
    for (const auto& [panel, toggles] : panels) {
        // The toggles are read but not changed, so they remember what was open. With Labels on and
        // Layers off, entering fullscreen hides both, and leaving it brings back Labels alone.
        if (panel) panel->SetStateComponent(!signal.IsActive && toggles->isOn());
    }
}

} // namespace Commands

void ModulePlexaInstaller::Inject(Core::ManagerActivityData& data, Core::ManagerModel& model,
                                  Core::ManagerLanguage& language, Core::ManagerLayer& layers,
                                  Core::ManagerLabel& labels, Gui::Core::Fsm::FsmService& fsm, GuiScreens& screens,
                                  GuiTemplates& templates, GuiItemTemplates& items, SmoothOrbitCam* camera) {
    // The only dependency taken as a pointer: it may be null, and the code that uses the camera
    // tests it first.
    _camera = camera;
    _data = &data;
    _model = &model;
    _language = &language;
    _layers = &layers;
    _labels = &labels;
    _fsm = &fsm;
    _screens = &screens;
    _templates = &templates;
    _items = &items;
}

void ModulePlexaInstaller::Initialize() {
    ModuleControllerBase::Initialize();
    try {
        // Runs before the routine starts because Start takes the file hash and its failure
        // messages from _data. On a start error the routine is never launched.
        _data->Build();
    } catch (const Core::PlexaStartError& failure) {
        return Abandon(failure.Key, failure.what());
    }
    StartRoutine(this, Start());
}

// A coroutine, so each early exit is a co_return after Abandon. The order matters: the model needs
// the loaded bundle, and the screens are bound only after the layers and labels that their lists
// read have been built.
Routine ModulePlexaInstaller::Start() {
    co_await Module::Bundle::CurrentObjectController::ConnectCurrentObjectHandler(_data->FileHash, _handler);
    // Covers both a missing handler and a handler that came without a bundle; the failure key is
    // looked up by the file hash.
    if (!_handler || !_handler->AssetBundle()) {
        Abandon(VRK::Commands::ModelFailureOf(_data->FileHash), _data->GetAssetMessage("the model cannot be loaded"));
        co_return;
    }
    // The exchange passes the handler on and leaves _handler null, so the module does not keep
    // using what the model has taken over.
    _model->Build(std::exchange(_handler, nullptr));
    if (!_model->HasModel()) {
        Abandon(FailureKeys::Model, _data->GetAssetMessage("the model cannot be shown"));
        co_return;
    }
    try {
        _layers->Build();
        _labels->Build(*this);

        GuiScreens& screens = *_screens;
        screens.Background = GuiBind<GuiBackgroundController>(_templates->GuiBackground, PATH_TO_BACKDROP);
        const bool isPhone = DeviceInfo::GetUI() == DeviceUI::Mobile;
        // Exactly one of the two control bars is bound, from the same template field but with a
        // different controller type. The phone's bar is created before the lists and the other one
        // after them, so keep the two branches apart.
        if (isPhone) {
            screens.ControlElementsMulti =
                GuiBind<GuiControlElementsMultiController>(_templates->GuiControlElements, PATH_TO_CANVAS_OVERLAY);
        }
        screens.Languages =
            GuiBind<GuiScrollbarLanguagesSimpleController>(_templates->GuiScrollbarLanguages, PATH_TO_CANVAS_OVERLAY);
        screens.Labels =
            GuiBind<GuiScrollbarLabelsSimpleController>(_templates->GuiScrollbarLabels, PATH_TO_CANVAS_OVERLAY);
        screens.Layers =
            GuiBind<GuiScrollbarLayersSimpleController>(_templates->GuiScrollbarLayers, PATH_TO_CANVAS_OVERLAY);
        if (!isPhone) {
            screens.ControlElementsSimple =
                GuiBind<GuiControlElementsSimpleController>(_templates->GuiControlElements, PATH_TO_CANVAS_OVERLAY);
        }
        screens.ColorPicker =
            GuiBind<GuiColorPickerSimpleController>(_templates->GuiColorPicker, PATH_TO_CANVAS_OVERLAY);
        screens.Tooltip = GuiBind<GuiTooltipController>(_templates->GuiTooltip, PATH_TO_CANVAS_OVERLAY);

        // Has to follow the binds above: it collects the bars and cards from the screens, and one
        // not yet bound would be left out.
        KeepSignsClearOfTheBars(screens);
        if (_camera) {
            _clearOfLists.emplace(_camera->Object().FindInChildren<Camera>(), OpeningCards(screens));
            KeepSignsInView(*_camera, *_labels->ComponentVisibility());
            // A phone turned upright narrows the view, and the signs beside the model need the camera further back.
            Service<Screen>().Resized.Add(this, [this](Vector2Int) {
                // A resize can come long after Start, so the camera is tested again here.
                if (_camera) KeepSignsInView(*_camera, *_labels->ComponentVisibility());
            });
        }
        // The states are registered before one is set, and after the screens are bound, since
        // entering a state reads the control bar and does nothing if it is null.
        _fsm->RegisterStates<States::IFsmStatePlexa>();
        if (isPhone) {
            _fsm->SetState<States::FsmStatePlexaMainMobile>();
        } else {
            _fsm->SetState<States::FsmStatePlexaMainStandalone>();
        }
    } catch (const std::exception& failure) {
        // A std::exception from any step between building the layers and setting the first state
        // ends up here, so a missing template abandons the start with its own message.
        Abandon(FailureKeys::Module, failure.what());
        co_return;
    }
    // Reached only when every step has succeeded; the three early exits above all skip it.
    _isStarted = true;
}

void ModulePlexaInstaller::KeepSignsClearOfTheBars(const GuiScreens& screens) {
    std::vector<Ref<RectTransform>> bars;
    const auto add = [&](const Ref<SceneObject>& top, std::initializer_list<std::string_view> paths) {
        for (const std::string_view path : paths) {
            // Paths that lead nowhere are skipped. On a phone the simple bar is null and its four
            // paths add nothing, which leaves up to four bars of the multi bar and up to four
            // cards.
            if (const Ref<SceneObject> bar = top ? top->Child(path) : nullptr)
                bars.push_back(bar->Find<RectTransform>());
        }
    };
    add(ObjectOf(screens.ControlElementsSimple), {"Content/Panel_Application", "Content/Panel_Scene",
                                                  "Content/Panel_Additional", "Content/Panel_Informational"});
    add(ObjectOf(screens.ControlElementsMulti),
        {"Landscape/Top", "Landscape/Bottom", "Portrait/Top", "Portrait/Bottom"});
    // The lists and the colour card, while they are open.
    const auto cards = OpeningCards(screens);
    bars.insert(bars.end(), cards.begin(), cards.end());
    // An object may have been found without a RectTransform, so null entries are removed before
    // LabelData gets the list.
    std::erase_if(bars, [](const Ref<RectTransform>& bar) { return !bar; });
    Views::LabelData::AddScreenBars(bars);
}

// Copies a template under a named group of the scene and returns the controller found on the copy.
// It never returns null: a missing parent, template or controller throws, with a message that
// names what was not found. The parent and the template are checked before anything is copied.
template <class T>
Ref<T> ModulePlexaInstaller::GuiBind(const std::string& templateName, std::string_view parentGroup) {
    const Ref<SceneObject> parent = Object().GetScene().Top().FindChild(parentGroup);
    if (!parent) throw Error("The scene has no \"{}\"", parentGroup);
    const auto original = Module::Core::Utilities::Resources::GetSceneObject(templateName);
    if (!original) throw Error("There is no template \"{}\"", templateName);
    const Ref<SceneObject> copy = Instantiate(*original, parent);
    const auto controller = copy->Find<T>();
    if (!controller) throw Error("The template \"{}\" has no {}", templateName, typeid(T).name());
    return controller;
}

Ref<SceneObject> ModulePlexaInstaller::MakeLabel(const std::shared_ptr<const Core::ActivityData::LabelData>& record,
                                                 const Ref<SceneObject>& parent) {
    const auto original = Module::Core::Utilities::Resources::GetSceneObject(_items->ItemSceneElementLabel);
    if (!original) throw Error("There is no template \"{}\"", _items->ItemSceneElementLabel);
    const Ref<SceneObject> copy = Instantiate(*original, parent);
    // Seen by the module's camera, as the model is.
    for (const auto& each : copy->Subtree()) each->SetLayer(parent->Layer());
    // The controller is optional here, unlike in GuiBind: a template without one still gives a
    // label object, only without the record applied.
    if (const auto element = copy->Find<ItemElementLabelController>()) element->Initialize(record);
    return copy;
}

void ModulePlexaInstaller::Release() {
    // The resize callback captured this, so it is removed before the things it works with are
    // taken down. If Start never subscribed, there is nothing to remove.
    Service<Screen>().Resized.RemoveAllOf(this);
    _clearOfLists.reset();
    _model->Dispose();
    ModuleControllerBase::Release();
}

} // namespace VRK::Modules::Plexa
