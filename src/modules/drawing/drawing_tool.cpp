/*
 * Opens the drawing scene over what is showing, connects its bar to the drawing board, the
 * recorder and the file services, and restores the screens on closing. The start command notes the
 * window to return to and loads the scene. The module controller then disables the canvases of
 * other module scenes and enters the drawing state, which ties its subscriptions to an owner that
 * lasts for one entry. The board's start and stop events hide the bar during a stroke and bring it
 * back afterwards. Panels are switched through their canvas groups, with at most one opened at a
 * time.
 */
#include "modules/drawing/drawing_tool.h"

#include "content/localization/localization_model.h"
#include "content/popups/failure_keys.h"
#include "content/popups/notifier.h"
#include "core/constants/content_constants.h"
#include "core/screens/window_service.h"
#include "core/services/file_manager.h"
#include "core/signals/popup_signals.h"
#include "modules/drawing/draw_script.h"
#include "modules/drawing/scene_frame_manager.h"
#include "platform/di/signal_bus.h"
#include "platform/scene/component_type.h"
#include "platform/scene/world.h"
#include "ui/tooltips/tooltip_panel.h"
#include "ui/widgets/hsv_color_picker.h"
#include "viewer/tools/capture/screen_recorder_manager.h"

namespace VRK::DrawingTool {

VRK_REGISTER_COMPONENT(ComponentBackground, "DrawingTool.ComponentBackground");
VRK_REGISTER_COMPONENT(ComponentControlElements, "DrawingTool.ComponentControlElements");
VRK_REGISTER_COMPONENT(StateDrawing, "DrawingTool.StateDrawing");
VRK_REGISTER_COMPONENT(PageFit, "DrawingTool.PageFit");

using namespace Constants::Data;

namespace {

void SetGroup(const Ref<CanvasGroup>& group, bool isShown) {
    if (!group) return;
    // All three are set together, because a group that is merely transparent could still take
    // clicks meant for the board beneath it.
    group->SetAlpha(isShown ? 1 : 0);
    group->SetInteractable(isShown);
    group->SetBlocksPointer(isShown);
}

bool IsShown(const Ref<CanvasGroup>& group) {
    // A group counts as shown only if it can be both seen and used. One that is visible but does
    // not react is treated as hidden, so `SwitchPanel` opens it fully.
    return group && group->Alpha() > 0.1f && group->IsInteractable() && group->BlocksPointer();
}

} // namespace

// Opening

void StartDrawingToolModuleCommand::Execute(const StartDrawingToolModuleCommandSignal& signal) {
    // Over a module, the window service's current screen is the one hidden behind it, which must stay so.
    const bool isOverModule = std::ranges::any_of(_world.Scenes(), [&](const Ref<Scene>& scene) {
        return scene && scene.Get() != &_world.PersistentScene() && scene->Name() != SceneNameConstants::Main;
    });
    // An empty value tells `StateDrawing::Close` to leave the windows as they are.
    _origin.Window = isOverModule ? std::nullopt : _windows.GetCurrentWindow();
    _signal.Fire(PopupOverlaySignal{
        .Active = true, .Message = _localizationModel.GetCurrentSystemTranslations(LocalizationConstants::LoadingKey)});
    // The culture code is copied into the callback, since the signal is only a reference and may
    // be gone when the scene has loaded.
    _world.LoadScene(
        SceneNameConstants::ModuleDrawingTool,
        {this, [this, cultureCode = signal.CultureCode](const Ref<Scene>& scene) { OnLoaded(scene, cultureCode); }});
}

void StartDrawingToolModuleCommand::OnLoaded(const Ref<Scene>& scene, const std::string& cultureCode) const {
    // A null scene means that the load failed; the loading overlay is taken down so that it does
    // not stay over the old screen.
    if (!scene) return _signal.Fire(PopupOverlaySignal{.Active = false});
    const auto panel = scene->Top().FindInChildren<Views::TooltipPanel>(Inactive::Include);
    const auto& tables = _localizationModel.AllSystemTranslations;
    // A culture without a translation table leaves the tooltips as they are.
    if (const auto table = tables.find(cultureCode); panel && table != tables.end())
        panel->FeedTooltipEvents(cultureCode, table->second);
}

// Panels

void ComponentBackgroundController::SetBackground(std::shared_ptr<Texture> texture) const {
    // A missing texture leaves the present background untouched, colours included.
    if (!texture || !View().BackgroundImage) return;
    // The picture as it was, without the stage that the panel shows while it has none.
    View().BackgroundImage->SetColor(Color::White);
    View().BackgroundImage->SetEndColor(std::nullopt);
    View().BackgroundImage->SetTexture(std::move(texture));
}

void PageFit::OnUpdate() {
    const Ref<RectTransform> rect = Object().Find<RectTransform>();
    if (!rect) return;
    const Vector2 sheet = rect->ParentRect().Size();
    // Before the layout has run, the sheet may have no size. Going on would fix the page at zero
    // and divide by it below.
    if (sheet.x <= 0 || sheet.y <= 0) return;
    if (!_size) {
        // The first usable size is kept for good. From then on only the scale changes, so whatever
        // lies on the page keeps its local coordinates and its place on the picture.
        _size = sheet;
        rect->SetAnchors(Vector2(0.5f), Vector2(0.5f));
        rect->SetPivot(Vector2(0.5f));
        rect->SetSizeDelta(*_size);
        rect->SetAnchoredPosition({});
    }
    // The smaller ratio keeps the whole page inside the sheet without distortion: a page of 1600
    // by 900 on a sheet of 800 by 900 gets the scale 0.5 and covers 800 by 450.
    const float scale = std::min(sheet.x / _size->x, sheet.y / _size->y);
    if (Object().LocalScale() != Vector3(scale, scale, 1)) Object().SetLocalScale({scale, scale, 1});
}

void ComponentControlElementsController::Initialize() {
    ComponentControllerBase::Initialize();
    const auto& view = View();
    SetRecordingFrame(false);
    HideAllPanel();
    // The three buttons wired below are left out, since they switch panels themselves and need to
    // know whether theirs was open.
    for (const auto* button : {&view.CloseButton, &view.SaveButton, &view.CloudButton, &view.UndoButton})
        button->AddListener(this, &ComponentControlElementsController::HideAllPanel);
    view.BrushSizeButton.AddListener(this, &ComponentControlElementsController::SwitchActiveBrushSizePanel);
    view.TextSizeButton.AddListener(this, &ComponentControlElementsController::SwitchActiveTextSizePanel);
    view.ColorButton.AddListener(this, &ComponentControlElementsController::SwitchActiveColorPanel);
    if (view.ColorPicker) {
        view.ColorPicker->OnValueChanged.Add(this, &ComponentControlElementsController::ChangeColor);
        // The picker and its icon show the brush's own colour from the start.
        view.ColorPicker->AwakeColor = StartColor;
        view.ColorPicker->ResetColor(StartColor);
    }
    // Called directly as well, so the icon gets its colour even when the scene has no picker.
    ChangeColor(StartColor);
}

void ComponentControlElementsController::Release() {
    if (View().ColorPicker) View().ColorPicker->OnValueChanged.RemoveAllOf(this);
    ComponentControllerBase::Release();
}

void ComponentControlElementsController::HideAllPanel() const {
    for (const auto& panel :
         {View().BrushSizePanelCanvasGroup, View().TextSizePanelCanvasGroup, View().ColorPanelCanvasGroup})
        SetGroup(panel, false);
}

void ComponentControlElementsController::SwitchPanel(const Ref<CanvasGroup>& panel) const {
    // Read before everything is hidden; afterwards it would always be false, and a second click
    // could not close the panel.
    const bool wasShown = IsShown(panel);
    HideAllPanel();
    if (!wasShown) SetGroup(panel, true);
}

void ComponentControlElementsController::SetRecordingFrame(bool isActive) const {
    if (const auto& frame = View().FrameCanvasGroup) {
        frame->SetAlpha(isActive ? 1 : 0);
        // The frame never blocks the pointer, even when visible, so drawing goes on while a
        // recording runs.
        frame->SetBlocksPointer(false);
    }
}

void ComponentControlElementsController::ChangeColor(Color color) const {
    if (View().ColorIconImage) View().ColorIconImage->SetColor(color);
}

// The state

void StateDrawing::Inject(SceneFrameManager& frames, Services::ScreenRecorderManager& recorder,
                          Services::FileManager& files, SignalBus& signal, Services::Notifier& notifier,
                          Services::WindowService& windows, DrawingToolOrigin& origin) {
    // Only addresses are kept, so these objects must outlive the state.
    _sceneFrameManager = &frames;
    _screenRecorderManager = &recorder;
    _fileManager = &files;
    _signal = &signal;
    _notifier = &notifier;
    _windows = &windows;
    _origin = &origin;
}

void StateDrawing::Initialize() {
    StateControllerBase::Initialize();
    CBackground = Module().Get<ComponentBackground>();
    CControlElements = Module().Get<ComponentControlElements>();
    // Failing here lets `EnterState` and the handlers use both components without checking them.
    if (!CBackground || !CControlElements) throw Error("The drawing tool's scene lacks its background or its bar");
}

void StateDrawing::EnterState() {
    StateControllerBase::EnterState();
    CBackground->ShowComponent();
    // Without a stored frame the background stays as the scene has it.
    CBackground->Controller().SetBackground(_sceneFrameManager->GetFrameOfTexture2dFromCache());
    CControlElements->ShowComponent();

    // Handlers are registered under this owner rather than the state itself, so entering the state
    // again does not leave each button with two of them.
    _entry = std::make_unique<Owner>();
    Owner* entry = _entry.get();
    const auto& view = CControlElements->View();
    view.CloseButton.AddListener(entry, [this] { Close(); });
    view.SaveButton.AddListener(entry, [this] { SaveTextureToFolder(); });
    view.CloudButton.AddListener(entry, [this] { SaveTextureToCloud(); });
    view.RecorderButton.AddListener(entry, [this] { OnRecorder(); });
    // This click also switches the size panel, through the listener added in the controls'
    // `Initialize`. Here it selects the tool; the text size button works the same way.
    view.BrushSizeButton.AddListener(entry, [this] { UseBrushToolAndSetBrushSize(BRUSH_SIZE_1); });
    view.TextSizeButton.AddListener(entry, [this] { UseTextToolAndSetBrushSize(TEXT_SIZE_1); });
    const std::pair<const Module::Core::UIComponent::ComponentButton*, int> sizes[] = {
        {&view.BrushSize1Button, BRUSH_SIZE_1}, {&view.BrushSize2Button, BRUSH_SIZE_2},
        {&view.BrushSize3Button, BRUSH_SIZE_3}, {&view.BrushSize4Button, BRUSH_SIZE_4},
        {&view.BrushSize5Button, BRUSH_SIZE_5}, {&view.TextSize1Button, TEXT_SIZE_1},
        {&view.TextSize2Button, TEXT_SIZE_2},   {&view.TextSize3Button, TEXT_SIZE_3},
        {&view.TextSize4Button, TEXT_SIZE_4},   {&view.TextSize5Button, TEXT_SIZE_5},
    };
    for (const auto& [button, size] : sizes) {
        // Each handler copies its number, because the table is local and is gone once this method
        // returns.
        button->AddListener(entry, [this, value = size] { SetBrushSizeAndHidePanel(value); });
    }
    if (view.ColorPicker) view.ColorPicker->OnValueChanged.Add(entry, [this](Color color) { OnColor(color); });
    view.UndoButton.AddListener(entry, [] {
        if (const auto board = DrawScript::Instance()) board->Undo();
    });
    // The board is looked up once per entry for its events, so it must already exist here for the
    // bar to hide during strokes.
    if (const auto board = DrawScript::Instance()) {
        board->EventStartDrawing.AddListener(entry, [this] { OnStartDrawing(); });
        board->EventStopDrawing.AddListener(entry, [this] { OnStopDrawing(); });
    }
    _signal->Subscribe<VideoRecordingStateSignal>(
        entry, [this](const VideoRecordingStateSignal& signal) { OnChangeRecordingState(signal); });
    _screenRecorderManager->VideoRecorded.Add(entry, [this](const Path& path) { MoveVideoToFolder(path); });
}

void StateDrawing::ExitState() {
    // Panels are closed along with the bar, so none is still open at the next entry.
    if (CControlElements) CControlElements->Controller().HideAllPanel();
    CBackground->HideComponent();
    CControlElements->HideComponent();
    // Every handler of this entry goes with it.
    _entry.reset();
    StateControllerBase::ExitState();
}

void StateDrawing::OnStartDrawing() const {
    // Closed before the bar is hidden, so the bar comes back after the stroke without an open
    // panel.
    CControlElements->Controller().HideAllPanel();
    CControlElements->HideComponent();
}

void StateDrawing::OnStopDrawing() const {
    CControlElements->ShowComponent();
}

void StateDrawing::OnColor(Color color) const {
    // Only the board is told; the colour icon follows through the controls' own listener on the
    // picker.
    if (const auto board = DrawScript::Instance()) board->SetBrushColor(color);
}

void StateDrawing::SaveTextureToFolder() {
    const auto frame = _sceneFrameManager->GetFrameOfTexture2d(true);
    try {
        _fileManager->SaveTextureToMyPictures(frame->GetPicture(), "Screenshot", true);
    } catch (const std::exception& failure) {
        // Not a word was said of a picture that could not be saved; now the user is told.
        _notifier->Report(fmt::format("The drawing could not be saved: {}", failure.what()));
        // The text of the exception goes into the report, while the message for the user is chosen
        // by key.
        _notifier->ShowMessage(FailureKeys::SaveCapture);
    }
}

void StateDrawing::OnRecorder() {
    // One button serves both ways: in any state other than `StartRecording`, a click starts a
    // recording.
    if (_screenRecorderManager->GetCurrentState() == RecordingState::StartRecording) {
        _screenRecorderManager->StopRecording();
    } else {
        _screenRecorderManager->StartRecording();
    }
}

void StateDrawing::MoveVideoToFolder(const Path& path) const {
    _fileManager->MoveVideoToMyVideos(path);
}

void StateDrawing::OnChangeRecordingState(const VideoRecordingStateSignal& signal) {
    // The frame follows the recorder's signal and not the button, so it also changes when a
    // recording ends by other means, as in `Close`.
    CControlElements->Controller().SetRecordingFrame(signal.State == RecordingState::StartRecording);
}

void StateDrawing::UseBrushToolAndSetBrushSize(int value) const {
    const auto board = DrawScript::Instance();
    if (!board) return;
    // The board holds one size for both tools, so it is reset only when coming from the text tool.
    // Pressing the button again with the brush active keeps the chosen size: after `BRUSH_SIZE_3`
    // it stays at that.
    if (board->IsUseTextTool()) board->SetBrushSize(value);
    board->UseBrushTool();
}

void StateDrawing::UseTextToolAndSetBrushSize(int value) const {
    const auto board = DrawScript::Instance();
    if (!board) return;
    // Tested before `UseTextTool` sets the flag; in the other order the size would never be reset
    // on a change of tool.
    if (!board->IsUseTextTool()) board->SetBrushSize(value);
    board->UseTextTool();
}

void StateDrawing::SetBrushSizeAndHidePanel(int value) const {
    // The tool is not changed here; the button that opened the panel has already selected it.
    if (const auto board = DrawScript::Instance()) board->SetBrushSize(value);
    CControlElements->Controller().HideAllPanel();
}

void StateDrawing::Close() {
    // Called whether or not a recording runs, so that none goes on after the tool is closed.
    _screenRecorderManager->StopRecording();
    if (_origin && _origin->Window) _windows->ShowWindow(*_origin->Window);
    if (ModuleEntryPoint) {
        // The entry point unloads the module when there is one; otherwise the scene is unloaded
        // directly.
        ModuleEntryPoint->UnloadSceneModule();
    } else {
        Object().GetScene().Unload();
    }
}

namespace Core {

VRK_REGISTER_COMPONENT(ModuleController, "DrawingTool.ModuleController");

void ModuleController::Initialize() {
    ModuleControllerBase::Initialize();
    const World& world = Service<World>();
    for (const Ref<Scene>& scene : world.Scenes()) {
        // The main scene's screens follow the windows, and its popups must stay in front.
        if (scene.Get() == &Object().GetScene() || scene.Get() == &world.PersistentScene() ||
            scene->Name() == SceneNameConstants::Main)
            continue;
        for (const Ref<Canvas>& canvas : scene->Top().FindAllInChildren<Canvas>()) {
            // Canvases that are already off are not recorded, so `Release` does not turn on
            // something that was hidden before the tool opened.
            if (!canvas->IsRoot() || !canvas->IsEnabled()) continue;
            canvas->SetEnabled(false);
            _hiddenCanvases.push_back(canvas);
        }
    }
    // Entered last, when the canvases of the other modules are already off.
    ActiveState<StateDrawing>();
}

void ModuleController::Release() {
    // The list is emptied as it is taken, so a second release turns nothing on again.
    for (const Ref<Canvas>& canvas : std::exchange(_hiddenCanvases, {})) {
        // A canvas may have gone with its scene while the tool was open.
        if (canvas) canvas->SetEnabled(true);
    }
    ModuleControllerBase::Release();
}

} // namespace Core

} // namespace VRK::DrawingTool
