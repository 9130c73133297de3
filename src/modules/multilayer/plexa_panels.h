#pragma once

#include "modules/framework/kit/color_panel.h"
#include "modules/framework/kit/menu_card.h"
#include "modules/multilayer/plexa_gui.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/label.h"
#include "ui/tooltips/tooltip_events.h"
#include "ui/tooltips/tooltip_panel.h"
#include "ui/widgets/hsv_color_picker.h"

/// The multilayer module's background picture, colour picker and tooltip panel, and the labels it puts in the scene.
namespace VRK::Modules::Plexa {

// Background, colour picker and tooltips

class GuiBackgroundController final : public Gui::Core::GuiControllerBase {
public:
    void Inject(Core::ManagerActivityData& data, SignalBus& signals, Models::ContentModel& content);
    void Initialize() override;
    /// Shows the picture only once one is loaded.
    void SetActiveBackground(bool isActive);
    bool HasPicture() const { return _backgroundRawImage && _backgroundRawImage->GetTexture() != nullptr; }

private:
    void Show(std::shared_ptr<Texture> picture, int assetId);

    Core::ManagerActivityData* _activityData = nullptr;
    SignalBus* _signal = nullptr;
    Models::ContentModel* _contentModel = nullptr;
    Ref<Image> _backgroundRawImage;
    bool _isWanted = true;
    VRK_COMPONENT(GuiBackgroundController, GuiControllerBase, _backgroundRawImage)
};

struct UiColorPickerView {
    Ref<Views::HsvColorPicker> ColorPicker;
    Ref<Label> TitleText;
    Ref<Label> CloseText;
    Ref<Label> ActiveText;
    VRK_RECORD(UiColorPickerView, (), ColorPicker, TitleText, CloseText, ActiveText)
};

class UiColorPickerController final : public Gui::Core::UiViewControllerBase<UiColorPickerView> {
public:
    void Inject(GuiScreens& screens, Camera* camera);
    void Initialize() override;
    void Dispose() override;
    void Reset() { _picked.Reset(); }
    void Refresh() const { _picked.Refresh(); }
    void ChangeCameraColor(Color color);
    Color CurrentColor() const { return _picked.Current(); }

private:
    GuiScreens* _screens = nullptr;
    Camera* _backgroundCamera = nullptr;
    Module::Kit::PickedColor _picked{Color::White};
    Module::Kit::ModelBackdrop _backdrop;
    VRK_COMPONENT(UiColorPickerController, UiViewControllerBase)
};

struct GuiColorPickerSimpleView {
    Ref<UiColorPickerController> Content;
    VRK_RECORD(GuiColorPickerSimpleView, (), Content)
};

class GuiColorPickerSimpleController final : public Gui::Core::GuiViewControllerBase<GuiColorPickerSimpleView> {
public:
    void Inject(Core::ManagerLanguage& language) { _managerLanguageListeners = &language; }
    void Initialize() override;

private:
    void Localization(ILanguageHandler& handler);
    Core::ManagerLanguage* _managerLanguageListeners = nullptr;
    VRK_COMPONENT(GuiColorPickerSimpleController, GuiViewControllerBase)
};

struct GuiTooltipView {
    Ref<Views::TooltipPanel> TooltipPanel;
    VRK_RECORD(GuiTooltipView, (), TooltipPanel)
};

class GuiTooltipController final : public Gui::Core::GuiViewControllerBase<GuiTooltipView> {
public:
    const Ref<Views::TooltipPanel>& TooltipPanel() const { return _view.TooltipPanel; }
    VRK_COMPONENT(GuiTooltipController, GuiViewControllerBase)
};

/// A hover hint of the module's controls, in the module's language: `GuiTooltipHelper: {key: HideInterface}`, and for a
/// toggle whose hint changes with it, `onKey: ShowInterface` while it is on.
class GuiTooltipHelper final : public Views::TooltipEvents {
public:
    void Inject(Core::ManagerLanguage& language, GuiScreens& screens);
    std::string GetHint() const override;

protected:
    Ref<Views::TooltipPanel> GetTooltipPanel() const override;

private:
    void Localization(ILanguageHandler& handler);
    GuiScreens* _screens = nullptr;
    std::string _onKey;
    std::string _onHint;
    VRK_COMPONENT(GuiTooltipHelper, TooltipEvents, _onKey)
};

// Labels in the scene

struct ItemElementLabelView {
    Ref<SceneObject> Content;
    Ref<Label> DisplayText;
    Ref<RectTransform> HeaderTransform;
    Ref<RectTransform> BodyTransform;
    Ref<Image> HeaderImage;
    float TextScaleMultiplier = 2.2f;
    Ref<LineRenderer> LineRenderer;
    VRK_RECORD(ItemElementLabelView, (), Content, DisplayText, HeaderTransform, BodyTransform, HeaderImage,
               TextScaleMultiplier, LineRenderer)
};

/// A label's sign beside its part, in the module's language and the label's colour, with a leader line on the PC when
/// label lines are on. Hovering it draws the line through the model.
class ItemElementLabelController final : public Gui::Core::UiViewControllerBase<ItemElementLabelView>,
                                         public IHoverHandler {
public:
    void Inject(Core::ManagerLanguage& language, Core::ILabelListeners& labels, Core::ManagerModel& model,
                Camera* camera);
    void Initialize() override;
    void Initialize(std::shared_ptr<const Core::ActivityData::LabelData> data);
    void RefreshView();

    void SetLabelLineRendererActive(bool value);
    void SetLabelLineSceneObjectActive(bool value, bool overrideActive);
    void SetLabelLineXRayActive(bool value);
    bool IsCameraLookOnLabelFace(float value) const;
    bool IsMouseEnter() const { return _isMouseEnter; }
    bool IsLineCalculated() const { return _isCalculatedLabelLinePosition; }
    bool IsLineShown() const;
    /// Where its sign is in the world, at the size that its template gives it.
    std::array<Vector3, 4> SignCorners() const;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void OnLateUpdate() override;
    /// Grows the sign, never below its template's size, until its text is as tall on the screen as the smallest text
    /// of the screen's panels: a camera that stands back for many signs would leave them too small to read.
    void KeepTextReadable(const Camera& camera);
    void CalculateLabelLinePosition();

    ILanguageHandler* _language = nullptr;
    Core::ManagerModel* _model = nullptr;
    Camera* _backgroundCamera = nullptr;
    std::shared_ptr<const Core::ActivityData::LabelData> _data;
    bool _isActiveLineRender = false;
    bool _isOnLabelLine = false;
    bool _isCalculatedLabelLinePosition = false;
    bool _isLinePending = false;
    bool _isMouseEnter = false;
    /// Where the sign stands when nothing moves it.
    std::optional<Vector3> _signHome;
    /// Where its line meets its part, once that is known.
    std::optional<Vector3> _lineEnd;
    /// The sign's scale in its template, and how much larger it stands now.
    std::optional<Vector3> _designedScale;
    float _growth = 1;
    VRK_COMPONENT(ItemElementLabelController, UiViewControllerBase)
};

} // namespace VRK::Modules::Plexa
