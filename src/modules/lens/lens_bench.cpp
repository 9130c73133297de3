/*
 * Runs the lens bench: it fills the lists of models, puts the chosen one on the bench, moves the
 * side panel and connects the controls. ApplicationView is the entry. Its Initialize resets the
 * shared DataModel and copies the scene's references into it, and the controllers then work on
 * that through Data(), so the copying has to come before they are used. A picked list entry goes
 * from ObjectItemView to SceneController::SetObject, which replaces the object on the bench; the
 * other controls reach the handlers that WireControls connects. OnUpdate drives the camera once
 * the start has succeeded.
 */
#include "modules/lens/lens_bench.h"

#include "content/localization/localization_model.h"
#include "content/popups/failure_keys.h"
#include "core/signals/accessibility_signals.h"
#include "modules/framework/utilities/utilities.h"
#include "modules/lens/lens_helpers.h"
#include "platform/render/renderer.h"
#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "platform/templates/templates.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/text/icon.h"
#include "viewer/camera/smooth_orbit_cam.h"

namespace VRK::Lens {

VRK_REGISTER_COMPONENT_NAMED(ObjectItemView, "Lens.ObjectItemView");
VRK_REGISTER_COMPONENT_NAMED(ApplicationView, "Lens.ApplicationView");

// The list

void ObjectItemView::Set(std::string path, std::string name) {
    _path = std::move(path);
    _name = std::move(name);
}

// The handler reads `_path` and `_name` when the click comes, not now, so SetListObjets can add
// the component first and call Set afterwards.
void ObjectItemView::OnCreated() {
    if (const auto button = Object().Find<Button>()) {
        // False keeps the new object where the present one stands.
        button->Clicked.Add(this, [this] { SceneController::SetObject(_path, _name, false); });
    }
}

// The scene

void SceneController::SetListObjets() {
    DataModel& data = Data();
    // MoveUIPanel flips this flag, so it needs a known start.
    data.IsOpenUIPanel = false;
    // Emptied first, so that filling the lists again does not double their entries.
    ScleanChildObjects(data.ContentStandart);
    ScleanChildObjects(data.ContentOther);
    const auto primitives = BuiltIn::MeshNames("Primitives");
    data.DefaultNameModels = primitives.empty() ? "" : primitives.front();
    // Ends in a slash because SetObject joins path and name without adding one.
    data.DefaultPathModels = "Models/Primitives/";
    for (const auto& [group, content] : {std::pair{std::string("Primitives"), data.ContentStandart},
                                         std::pair{std::string("Other"), data.ContentOther}}) {
        // A scene may lack one of the two lists; the other is still filled.
        if (!content) continue;
        const auto names = BuiltIn::MeshNames(group);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto item = Instantiate(Service<Templates>().Get(data.ItemObjectTemplate), content);
            item->SetName(data.ItemObjectTemplate + std::to_string(i));
            item->SetLocalScale(Vector3(1));
            const std::string path = "Models/" + group + "/" + names[i];
            if (const auto icon = item->FindInChildren<Icon>(Inactive::Include)) {
                // A model without an icon of its own gets the question mark.
                icon->SetName(BuiltIn::IconOf(path).value_or("help_outline"));
            }
            if (const auto text = item->FindChild("Text")) {
                // When there is no word for the mesh in the current language, its own name serves
                // as the text.
                text->Get<Label>()->SetText(Word(names[i]).empty() ? names[i] : Word(names[i]));
                text->SetActive(false);
            }
            // Kept in two parts, the folder with its slash and the bare name, as SetObject takes
            // them.
            item->GetOrAdd<ObjectItemView>()->Set("Models/" + group + "/", names[i]);
        }
    }
}

// Tells the object on the bench by its MeshDeformerView, so other children of the parent are
// passed over. Empty when there is no parent or no such child.
Ref<SceneObject> SceneController::CurrentObject() {
    const auto& sources = Data().SourceObjects;
    if (!sources) return nullptr;
    for (const auto& child : sources->Children()) {
        if (child && child->Find<MeshDeformerView>()) return child;
    }
    return nullptr;
}

void SceneController::ScleanChildObjects(const Ref<SceneObject>& parent) {
    if (!parent) return;
    // Walks a copy of the list, since destroying a child changes the list that it is taken from.
    for (const auto& child : std::vector(parent->Children())) child->DestroyImmediately();
}

void SceneController::CleanDictionarys() {
    // Everything is kept by the object, and goes with it.
    Data().Objects.clear();
}

// Swaps the object on the bench for the named mesh. Position and mesh are both fetched before
// anything is removed: the old position goes with the old object, and a mesh that cannot be loaded
// leaves the bench as it was.
void SceneController::SetObject(const std::string& path, const std::string& name, bool defaultPosition) {
    DataModel& data = Data();
    if (!data.SourceObjects || !data.MirrorObjects) return;
    const auto current = CurrentObject();
    // An empty bench has no position to keep, so the default one is used even when
    // `defaultPosition` is false.
    const Vector3 kept = current ? current->Position() : Vector3(0, 0, 10);
    const auto mesh = BuiltIn::LoadMesh(path + name);
    if (!mesh) return;
    ScleanChildObjects(data.SourceObjects);
    ScleanChildObjects(data.MirrorObjects);
    // The records belong to the objects just destroyed, and the rays were drawn for them, so both
    // go before the new object is built.
    CleanDictionarys();
    RaysController::RemoveAllLine();

    const auto object = Instantiate(Service<Templates>().Get(data.MeshObjectTemplate), data.SourceObjects);
    object->SetName(data.ItemObjectTemplate);
    object->SetPosition(defaultPosition ? Vector3(0, 0, 10) : kept);
    const auto renderer = object->GetOrAdd<MeshRenderer>();
    renderer->SetMesh(mesh);
    // Needs a material to colour; a renderer without one is left as it is. OwnMaterial is used so
    // that the colour is not set on the shared one.
    if (const auto color = BuiltIn::MaterialColorOf(path + name); color && !renderer->SharedMaterials().empty()) {
        renderer->OwnMaterial()->Set("_Color", *color);
    }
    // From here on CurrentObject finds the new object. The mesh is already set on the renderer
    // when Init runs.
    const auto view = object->GetOrAdd<MeshDeformerView>();
    view->Init();
    view->Recalculate();
    CameraController::SetDefaultTarget();
}

// The side panel

void UIController::TogglePanelUI() {
    if (Data().IsOpenUIPanel) {
        ClosePanelUI();
    } else {
        OpenPanelUI();
    }
}

void UIController::OpenPanelUI() {
    // MoveUIPanel flips the flag, so a call on an open panel must stop here or it would mark the
    // panel closed.
    if (Data().IsOpenUIPanel) return;
    // The change is also announced in speech, through the bus of the running view; without a view
    // the panel still moves.
    if (const auto view = ApplicationView::Instance()) {
        view->Signal().Fire(AccessibilityTTSPlayCommandSignal{.Text = Word("PanelOpened")});
    }
    MoveUIPanel(false);
}

void UIController::ClosePanelUI() {
    if (!Data().IsOpenUIPanel) return;
    if (const auto view = ApplicationView::Instance()) {
        view->Signal().Fire(AccessibilityTTSPlayCommandSignal{.Text = Word("PanelClosed")});
    }
    MoveUIPanel(true);
}

// `isOpen` is the state that the panel is leaving: OpenPanelUI passes false, which gives a
// vertical pivot of 0 and live controls, and ClosePanelUI passes true, which gives 1 and dead
// ones. The argument has to match the flag in the data, which is flipped and not set from it, so
// go through the two callers that check it.
void UIController::MoveUIPanel(bool isOpen) {
    DataModel& data = Data();
    // The panel is as tall as what it holds, which changes when the phone turns: it stands on the screen's bottom edge
    // while it is up and hangs from it, out of sight, while it is down, whatever its height. Out of sight, its controls
    // are out of the keys' reach too, so that Tab goes round those on the screen.
    if (const auto rect = data.PanelUI ? data.PanelUI->Find<RectTransform>() : nullptr) {
        rect->SetPivot({rect->Pivot().x, isOpen ? 1.0f : 0.0f});
        rect->Object().GetOrAdd<CanvasGroup>()->SetInteractable(!isOpen);
    }
    data.IsOpenUIPanel = !data.IsOpenUIPanel;
}

bool UIController::IsPointerOverUIObject() {
    const auto hit = Service<EventSystem>().HitTest(ColliderPointer::Current().position);
    // A hit on the IgnoreRays layer counts as no hit, so the pointer works on the bench through
    // such objects.
    return hit && hit->Layer() != Layers::IgnoreRays;
}

// The entry

void ApplicationView::Inject(Models::LocalizationModel& localization, SignalBus& signals) {
    _localizationModel = &localization;
    _signal = Ref<SignalBus>(&signals);
}

void ApplicationView::Initialize() {
    ModuleControllerBase::Initialize();
    // Nothing of an earlier run: the lens, the rays and the grid start as the controls do.
    DataModel::Reset();
    // Must follow the reset, which would wipe the references, and precede the controllers that
    // read them.
    CopySceneReferences();
    try {
        // The words have to be loaded before the lists and the labels, which both ask for them.
        LocalizationController::Init(_localizationModel->CurrentLanguageCultureCode(),
                                     ReadFile(InstallFolder() / LanguageFile));
    } catch (const std::exception& failure) {
        // Leaves `_isStarted` false, so OnUpdate stays idle after a failed start.
        return Abandon(FailureKeys::Module, failure.what());
    }
    SceneController::SetListObjets();
    SetTexts();
    BuildGrid();
    if (MirrorObjects) {
        // Negating x and y turns the mirrored group half a turn about the z axis: a scale of (1,
        // 1, 1) becomes (-1, -1, 1), so the image stands upside down and with its sides exchanged.
        const Vector3 scale = MirrorObjects->LocalScale();
        MirrorObjects->SetLocalScale({-scale.x, -scale.y, scale.z});
    }
    // The controls start as a fresh bench is.
    if (DynamicGridToggle) DynamicGridToggle->SetOn(true);
    if (ShowGridToggle) ShowGridToggle->SetOn(true);
    if (ShowRaysToggle) ShowRaysToggle->SetOn(true);
    GridController::VisibilityGrid(true);
    RaysController::VisibilityRays(true);
    LensController::SetActiveInputFocus(false);
    WireControls();

    LensController::ChangeFocus();
    SetDefaultSettings();
    // Set last, so that no update works on a half-built bench.
    _isStarted = true;
}

void ApplicationView::CopySceneReferences() {
    DataModel& data = Data();
    data.MainCamera = MainCamera;
    data.SmoothOrbitCamera = OrbitCam;
    data.LensObject = LensObject;
    data.MarksF = MarksF;
    data.Marks2F = Marks2F;
    data.MarksF_Mirror = MarksF_Mirror;
    data.Marks2F_Mirror = Marks2F_Mirror;
    data.LineMarks = LineMarks;
    data.MirrorObjects = MirrorObjects;
    data.SourceObjects = SourceObjects;
    data.RaysObjectsTran = RaysObjects;
    data.Grid = Grid;
    data.NumbersGrid = NumbersGrid;
    // The view refers to the panel's component, while the data keeps the object that carries it.
    data.PanelUI = PanelUI ? Ref<SceneObject>(&PanelUI->Object()) : nullptr;
    data.SliderFocus = SliderFocus;
    data.InputFocus = InputFocus;
    data.FocusProblem = FocusProblem;
    data.InputFocusParent = InputFocusParent;
    data.FocusText = FocusText;
    data.TextTypeLens = TextTypeLens;
    data.ContentStandart = ContentStandart;
    data.ContentOther = ContentOther;
    data.RoutineHost = this;
    data.ConvexLensMesh = BuiltIn::LoadMesh("convexLens");
    data.ConcaveLensMesh = BuiltIn::LoadMesh("concaveLens");
    // Noted at the start, before the bench's controls are wired, so that it is the scene's own
    // camera placement that is remembered.
    if (MainCamera) {
        data.DefaultCameraPosition = MainCamera->Object().Position();
        data.DefaultCameraRotation = MainCamera->Object().Rotation();
    }
}

void ApplicationView::SetTexts() {
    // The helper passes over an empty label, so a layout may leave out some of these texts.
    Module::Core::Utilities::Component::SetText(DynamicGridToggleText, Word("DynamicGrid"));
    Module::Core::Utilities::Component::SetText(ShowGridToggleText, Word("ShowGrid"));
    Module::Core::Utilities::Component::SetText(ShowRaysToggleText, Word("ShowRays"));
    Module::Core::Utilities::Component::SetText(TextContentStandart, Word("Primitives"));
    Module::Core::Utilities::Component::SetText(TextContentOther, Word("Other"));
    Module::Core::Utilities::Component::SetText(TextTitle, Word("SelectModelFromTheList"));
    Module::Core::Utilities::Component::SetText(ResetText, Word("Reset"));
    Module::Core::Utilities::Component::SetText(TextBackground, Word("Background"));
}

// Builds only what the scene does not bring along: a grid that already has a mesh keeps it, and
// numbers already there are not made twice.
void ApplicationView::BuildGrid() {
    if (Grid) {
        if (const auto renderer = Grid->Find<MeshRenderer>(); renderer && !renderer->GetMesh())
            renderer->SetMesh(std::make_shared<Mesh>(BuiltIn::Grid()));
    }
    if (NumbersGrid && NumbersGrid->Children().empty()) {
        // The distances along the axis, every second unit.
        for (int at = -20; at <= 20; at += 2) {
            // Makes 21 labels, from -20 to 20. The same value is the place on the z axis and the
            // text, so a label reads 6 at a local z of 6.
            const auto number = Instantiate(Service<Templates>().Get(Data().NumberTemplate), NumbersGrid);
            number->SetLocalPosition({0, -0.45f, static_cast<float>(at)});
            if (const auto label = number->FindInChildren<Label>(Inactive::Include)) label->SetText(std::to_string(at));
        }
    }
}

// Connects the controls that the scene has; a missing one is left out. Runs once per start, as a
// second run would add the handlers again.
void ApplicationView::WireControls() {
    if (SliderFocus) SliderFocus->ValueChanged.Add(this, &ApplicationView::ChangeFocusSlider);
    if (InputFocus) InputFocus->Submitted.Add(this, &ApplicationView::ChangeFocusText);
    if (DynamicGridToggle) DynamicGridToggle->ValueChanged.Add(this, &ApplicationView::ToggleDynamicGrid);
    if (ShowGridToggle) ShowGridToggle->ValueChanged.Add(this, &ApplicationView::ToggleVisibilityGridToggle);
    if (ShowRaysToggle) ShowRaysToggle->ValueChanged.Add(this, &ApplicationView::ToggleVisibilityRays);
    if (ResetButton) ResetButton->Clicked.Add(this, &ApplicationView::SetDefaultSettings);
    if (BackgroundPicker) BackgroundPicker->OnValueChanged.Add(this, &ApplicationView::SetColorPicker);
    // Both panel buttons toggle, so either can open or close the panel depending on the flag in
    // the data.
    if (PanelButton) PanelButton->Clicked.Add(this, &ApplicationView::TogglePanelUI);
    if (HidePanelButton) HidePanelButton->Clicked.Add(this, &ApplicationView::TogglePanelUI);
    if (FocusButton) FocusButton->Clicked.Add(this, &ApplicationView::ToggleInputFocus);
}

void ApplicationView::Release() {
    // Drops the shared references to this scene's objects before the base class finishes the
    // release.
    DataModel::Reset();
    ModuleControllerBase::Release();
}

void ApplicationView::OnUpdate() {
    if (!_isStarted) return;
    CameraController::SetDefaultSettings();
    CameraController::FollowScreenShape();
    CameraController::ShowGrid();
}

// A typed value is taken over only if it is a number and RefusalOf has no objection. For "abc"
// there is no value, so the slider keeps its place and the reason is shown.
void ApplicationView::ChangeFocusText(const std::string& text) {
    // What is no number, or no focal length, leaves the focal length as it was, says why, and the field shows it again.
    const auto value = LensController::ParseNumber(text);
    const std::string problem = LensController::RefusalOf(value);
    // Set silently, so that ChangeFocusSlider is not called as well and the change is worked
    // through once.
    if (value && problem.empty() && SliderFocus) SliderFocus->SetValueSilently(*value);
    LensController::ChangeFocus();
    LensController::ShowProblem(problem);
}

void ApplicationView::ChangeFocusSlider(float value) {
    // The slider passes 0 on its way from one kind of lens to the other; there is no lens there.
    if (const std::string problem = LensController::RefusalOf(value); !problem.empty() && SliderFocus) {
        // Puts the slider back on the last focal length in use. Silently, because an ordinary set
        // would call this handler again from within itself.
        SliderFocus->SetValueSilently(Data().Focus);
        return LensController::ShowProblem(problem);
    }
    LensController::ChangeFocus();
    // An empty text takes away the message of an earlier refusal.
    LensController::ShowProblem({});
}

// Serves both the start and the reset button: the default focal length first, then the first
// primitive at the default position, whatever was on the bench.
void ApplicationView::SetDefaultSettings() {
    LensController::SetDefaultFocus();
    SceneController::SetObject(Data().DefaultPathModels, Data().DefaultNameModels, true);
}

void ApplicationView::ToggleVisibilityRays(bool value) {
    RaysController::VisibilityRays(value);
    // The distances have no toggle of their own here and follow that of the rays.
    DistanceController::VisibilityDistances(value);
}

void ApplicationView::SetColorPicker(Color value) {
    if (!MainCamera) return;
    // The camera has to clear to a plain colour for the picked background to be seen.
    MainCamera->SetClearMode(ClearMode::Color);
    MainCamera->SetBackgroundColor(value);
}

} // namespace VRK::Lens
