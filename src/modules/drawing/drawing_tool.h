#pragma once

#include "content/fwd.h"
#include "core/constants/scene_constants.h"
#include "core/fwd.h"
#include "core/screens/module_entry_point.h"
#include "core/signals/module_signals.h"
#include "core/signals/tool_signals.h"
#include "modules/framework/component/component_base.h"
#include "modules/framework/core/controllers.h"
#include "modules/framework/ui/ui_components.h"
#include "modules/fwd.h"
#include "platform/di/command.h"
#include "platform/di/fwd.h"
#include "platform/scene/fwd.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/label.h"
#include "ui/fwd.h"
#include "viewer/fwd.h"

/// The drawing tool: brush strokes and text over a still picture of what was on the screen, saved as a picture, and a
/// recording of the screen meanwhile.
namespace VRK::DrawingTool {

namespace Constants::Data {
inline constexpr int BRUSH_SIZE_1 = 16;
inline constexpr int BRUSH_SIZE_2 = 21;
inline constexpr int BRUSH_SIZE_3 = 26;
inline constexpr int BRUSH_SIZE_4 = 31;
inline constexpr int BRUSH_SIZE_5 = 36;
inline constexpr int TEXT_SIZE_1 = 20;
inline constexpr int TEXT_SIZE_2 = 25;
inline constexpr int TEXT_SIZE_3 = 30;
inline constexpr int TEXT_SIZE_4 = 35;
inline constexpr int TEXT_SIZE_5 = 40;
} // namespace Constants::Data

/// Where the drawing tool was opened from, so that closing it goes back there.
struct DrawingToolOrigin {
    std::optional<WindowConstants> Window;
};

/// Loads the drawing tool's scene over what is shown, and gives its tooltips their texts once it is there.
class StartDrawingToolModuleCommand final : public ICommandWithParameters<StartDrawingToolModuleCommandSignal> {
public:
    StartDrawingToolModuleCommand(Models::LocalizationModel& localization, SignalBus& signal, World& world,
                                  Services::WindowService& windows, DrawingToolOrigin& origin)
        : _localizationModel(localization), _signal(signal), _world(world), _windows(windows), _origin(origin) {}

    void Execute(const StartDrawingToolModuleCommandSignal& signal) override;

private:
    void OnLoaded(const Ref<Scene>& scene, const std::string& cultureCode) const;

    Models::LocalizationModel& _localizationModel;
    SignalBus& _signal;
    World& _world;
    Services::WindowService& _windows;
    DrawingToolOrigin& _origin;
};

struct ComponentBackgroundView {
    Ref<Image> BackgroundImage;
    VRK_RECORD(ComponentBackgroundView, (), BackgroundImage)
};

class ComponentBackgroundController final : public Module::Core::ComponentControllerBase<ComponentBackgroundView> {
public:
    /// Nothing for none; else the picture over the whole panel.
    void SetBackground(std::shared_ptr<Texture> texture) const;
};

class ComponentBackground final
    : public Module::Core::ComponentVCBase<ComponentBackgroundView, ComponentBackgroundController> {
    VRK_COMPONENT(ComponentBackground, ComponentVCBase)
};

/// The still picture and the board over it, as one page. It keeps the size that it has when it is first laid out, in
/// the shape of the screen that the picture was taken of, and is scaled evenly to stand whole in the middle of the
/// sheet whatever shape the screen turns to afterwards: the picture is never stretched, and the strokes and texts on
/// the board stay where they were drawn on it.
class PageFit final : public Component {
protected:
    void OnUpdate() override;

private:
    /// In the sheet's units; none until the sheet has been laid out.
    std::optional<Vector2> _size;

    VRK_COMPONENT(PageFit, Component)
};

struct ComponentControlElementsView {
    Module::Core::UIComponent::ComponentButton CloseButton;
    Module::Core::UIComponent::ComponentButton SaveButton;
    Module::Core::UIComponent::ComponentButton CloudButton;
    Module::Core::UIComponent::ComponentButton RecorderButton;
    Module::Core::UIComponent::ComponentButton BrushSizeButton;
    Module::Core::UIComponent::ComponentButton TextSizeButton;
    Module::Core::UIComponent::ComponentButton ColorButton;
    Module::Core::UIComponent::ComponentButton UndoButton;
    Ref<CanvasGroup> FrameCanvasGroup;
    Ref<CanvasGroup> BrushSizePanelCanvasGroup;
    Ref<Label> BrushSizeTitleText;
    Module::Core::UIComponent::ComponentButton BrushSize1Button;
    Module::Core::UIComponent::ComponentButton BrushSize2Button;
    Module::Core::UIComponent::ComponentButton BrushSize3Button;
    Module::Core::UIComponent::ComponentButton BrushSize4Button;
    Module::Core::UIComponent::ComponentButton BrushSize5Button;
    Ref<CanvasGroup> TextSizePanelCanvasGroup;
    Ref<Label> TextSizeTitleText;
    Module::Core::UIComponent::ComponentButton TextSize1Button;
    Module::Core::UIComponent::ComponentButton TextSize2Button;
    Module::Core::UIComponent::ComponentButton TextSize3Button;
    Module::Core::UIComponent::ComponentButton TextSize4Button;
    Module::Core::UIComponent::ComponentButton TextSize5Button;
    Ref<CanvasGroup> ColorPanelCanvasGroup;
    Ref<Image> ColorIconImage;
    Ref<Label> ColorTitleText;
    Ref<Views::HsvColorPicker> ColorPicker;

    VRK_RECORD(ComponentControlElementsView, (), CloseButton, SaveButton, CloudButton, RecorderButton, BrushSizeButton,
               TextSizeButton, ColorButton, UndoButton, FrameCanvasGroup, BrushSizePanelCanvasGroup, BrushSizeTitleText,
               BrushSize1Button, BrushSize2Button, BrushSize3Button, BrushSize4Button, BrushSize5Button,
               TextSizePanelCanvasGroup, TextSizeTitleText, TextSize1Button, TextSize2Button, TextSize3Button,
               TextSize4Button, TextSize5Button, ColorPanelCanvasGroup, ColorIconImage, ColorTitleText, ColorPicker)
};

class ComponentControlElementsController final
    : public Module::Core::ComponentControllerBase<ComponentControlElementsView> {
public:
    /// The colour that the brush starts with, which the picker and its icon show from the start.
    static inline const Color StartColor = Color::Black;

    void Initialize() override;
    void Release() override;

    void HideAllPanel() const;
    void SwitchActiveBrushSizePanel() const { SwitchPanel(View().BrushSizePanelCanvasGroup); }
    void SwitchActiveTextSizePanel() const { SwitchPanel(View().TextSizePanelCanvasGroup); }
    void SwitchActiveColorPanel() const { SwitchPanel(View().ColorPanelCanvasGroup); }
    void SetRecordingFrame(bool isActive) const;
    void ChangeColor(Color color) const;

private:
    void SwitchPanel(const Ref<CanvasGroup>& panel) const;
};

class ComponentControlElements final
    : public Module::Core::ComponentVCBase<ComponentControlElementsView, ComponentControlElementsController> {
    VRK_COMPONENT(ComponentControlElements, ComponentVCBase)
};

/// The tool's one state: it shows the stored frame, wires the bar to the drawing board, and saves and records.
class StateDrawing final : public Module::Core::StateControllerBase {
public:
    void Inject(SceneFrameManager& frames, Services::ScreenRecorderManager& recorder, Services::FileManager& files,
                SignalBus& signal, Services::Notifier& notifier, Services::WindowService& windows,
                DrawingToolOrigin& origin);

    void Initialize() override;
    void EnterState() override;
    void ExitState() override;

    void SaveTextureToFolder();
    void SaveTextureToCloud() const {}
    void OnRecorder();
    void MoveVideoToFolder(const Path& path) const;
    void OnChangeRecordingState(const VideoRecordingStateSignal& signal);
    void UseBrushToolAndSetBrushSize(int value) const;
    void UseTextToolAndSetBrushSize(int value) const;
    void SetBrushSizeAndHidePanel(int value) const;
    /// Stops a recording, and goes back to what was shown when the tool was opened.
    void Close();

    Ref<Module::Common::ModuleEntryPoint> ModuleEntryPoint;

private:
    void OnStartDrawing() const;
    void OnStopDrawing() const;
    void OnColor(Color color) const;

    SceneFrameManager* _sceneFrameManager = nullptr;
    Services::ScreenRecorderManager* _screenRecorderManager = nullptr;
    Services::FileManager* _fileManager = nullptr;
    SignalBus* _signal = nullptr;
    Services::Notifier* _notifier = nullptr;
    Services::WindowService* _windows = nullptr;
    DrawingToolOrigin* _origin = nullptr;

    Ref<ComponentBackground> CBackground;
    Ref<ComponentControlElements> CControlElements;
    /// Dropped with the wiring of one entry.
    std::unique_ptr<Owner> _entry;

    VRK_COMPONENT(StateDrawing, StateControllerBase, ModuleEntryPoint)
};

namespace Core {

/// The tool's root. The tool covers the whole screen: while it is open, the screens of the other module scenes give
/// way to it as their cameras do, and come back when it closes.
class ModuleController final : public Module::Core::ModuleControllerBase {
public:
    static Ref<ModuleController> Instance() { return ConnectInstance<ModuleController>(); }

    void Initialize() override;
    void Release() override;

private:
    std::vector<Ref<Canvas>> _hiddenCanvases;

    VRK_COMPONENT(ModuleController, ModuleControllerBase)
};

} // namespace Core

} // namespace VRK::DrawingTool
