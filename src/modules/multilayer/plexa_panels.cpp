/*
 * Runs the multilayer module's background picture, its colour picker and tooltips, and the signs
 * that name parts of the model. The picture is downloaded on request and gives way to the picked
 * colour while the picker is switched on, so picture and picker meet through the shared screens.
 * Translated texts are set once and again at a change of language. A sign gets its record through
 * the second `Initialize`, after injection; from then on the late update grows it to a readable
 * size, keeps it in its room and redraws its leader line, in that order. The line's far end comes
 * from a request for the part's vertices that is answered later.
 */
#include "modules/multilayer/plexa_panels.h"

#include "content/catalogue/content_model.h"
#include "core/constants/preference_constants.h"
#include "core/services/device_info.h"
#include "core/services/preferences_extension.h"
#include "core/util/mesh_extension.h"
#include "modules/framework/utilities/utilities.h"
#include "modules/multilayer/plexa_module.h"
#include "platform/input/input.h"
#include "platform/scene/component_type.h"
#include "platform/templates/templates.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas/canvas.h"
#include "viewer/labels/label_data.h"
#include "viewer/requests/request_signals.h"

namespace VRK::Modules::Plexa {

VRK_REGISTER_COMPONENT(GuiBackgroundController);
VRK_REGISTER_COMPONENT(UiColorPickerController);
VRK_REGISTER_COMPONENT(GuiColorPickerSimpleController);
VRK_REGISTER_COMPONENT(GuiTooltipController);
VRK_REGISTER_COMPONENT(GuiTooltipHelper);
VRK_REGISTER_COMPONENT(ItemElementLabelController);

using Module::Core::Utilities::Component::SetText;

namespace {

/// In pixels: the smallest text token at the scale of the module's panels.
float SmallestTextPixels(const SceneObject& inScene) {
    // Looked up from the top of the sign's scene; where the panels or their canvas are not found,
    // the token counts at a scale of 1.
    const Ref<SceneObject> panels = inScene.GetScene().Top().FindChild(ModulePlexaInstaller::PATH_TO_CANVAS_OVERLAY);
    const Ref<Canvas> canvas = panels ? panels->Find<Canvas>() : nullptr;
    return Decode<float>(Service<Templates>().Token("small")) * (canvas ? canvas->ScaleFactor() : 1);
}

} // namespace

// Background

void GuiBackgroundController::Inject(Core::ManagerActivityData& data, SignalBus& signals,
                                     Models::ContentModel& content) {
    _activityData = &data;
    _signal = &signals;
    _contentModel = &content;
}

void GuiBackgroundController::Initialize() {
    GuiControllerBase::Initialize();
    const int id = _activityData->AssetId;
    // Hidden until `Show` has a picture to put in it.
    if (_backgroundRawImage) _backgroundRawImage->Object().SetActive(false);
    if (!_contentModel->HasBackground(id)) return SetActiveBackground(false);
    _signal->Fire(DownloadBackgroundCommandSignal{.ID = id, .AssetDownloaded = {this, &GuiBackgroundController::Show}});
}

void GuiBackgroundController::Show(std::shared_ptr<Texture> picture, int assetId) {
    // The answer comes later, so a picture of another asset than the current one is dropped, as is
    // a failed download.
    if (!picture || assetId != _activityData->AssetId || !_backgroundRawImage) return;
    _backgroundRawImage->SetTexture(std::move(picture));
    // The texture has to be set before this, because `HasPicture` looks at it. The stored wish is
    // used rather than true: if the colour picker was opened during the download, the picture is
    // kept but stays hidden until the picker closes.
    SetActiveBackground(_isWanted);
    // Starts transparent, so that the picture fades in instead of popping up.
    _backgroundRawImage->SetColor(Color::White.WithAlpha(0));
    TweenColor(_backgroundRawImage, Color::White, 1);
}

void GuiBackgroundController::SetActiveBackground(bool isActive) {
    // Remembered even while there is no picture, since `Show` reads it when one arrives.
    _isWanted = isActive;
    // A picture that has not come, or that the asset lacks, is never shown as an empty frame.
    if (_backgroundRawImage) _backgroundRawImage->Object().SetActive(isActive && HasPicture());
}

// Colour picker

void UiColorPickerController::Inject(GuiScreens& screens, Camera* camera) {
    _screens = &screens;
    _backgroundCamera = camera;
}

void UiColorPickerController::Initialize() {
    UiViewControllerBase::Initialize();
    if (!_view.ColorPicker) return;
    _picked.Follow(_view.ColorPicker);
    _view.ColorPicker->OnValueChanged.Add(this, &UiColorPickerController::ChangeCameraColor);
    // Picture and colour take turns: switching the picker on hides the picture and shows the
    // colour picked last, switching it off passes no colour and asks for the picture again.
    _view.ColorPicker->ActivationChanged.Add(this, [this](bool isActive) {
        if (_screens->Background) _screens->Background->SetActiveBackground(!isActive);
        _backdrop.ShowColor(Ref<Camera>(_backgroundCamera),
                            isActive ? std::optional<Color>(_picked.Current()) : std::nullopt);
    });
}

void UiColorPickerController::Dispose() {
    _picked.Unfollow();
    if (_view.ColorPicker) _view.ColorPicker->OnValueChanged.Remove(this, &UiColorPickerController::ChangeCameraColor);
    UiViewControllerBase::Dispose();
}

void UiColorPickerController::ChangeCameraColor(Color color) {
    // The picker reports colours only while it is switched on.
    _backdrop.ShowColor(Ref<Camera>(_backgroundCamera), color);
}

void GuiColorPickerSimpleController::Initialize() {
    GuiViewControllerBase::Initialize();
    _managerLanguageListeners->LocalizeEvent.Add(this, &GuiColorPickerSimpleController::Localization);
    // The event covers later changes of language; this call fills the texts without waiting for
    // one.
    _managerLanguageListeners->Invoke([this](ILanguageHandler& handler) { Localization(handler); });
}

void GuiColorPickerSimpleController::Localization(ILanguageHandler& handler) {
    if (!_view.Content) return;
    // The texts belong to the view of the nested picker controller, not to this screen's own view.
    const auto& view = _view.Content->View();
    SetText(view.TitleText, handler.GetCurrentTranslations("BackgroundColor"));
    SetText(view.CloseText, handler.GetCurrentTranslations("Close"));
    SetText(view.ActiveText, handler.GetCurrentTranslations("Activate"));
}

// Tooltips

void GuiTooltipHelper::Inject(Core::ManagerLanguage& language, GuiScreens& screens) {
    _screens = &screens;
    language.LocalizeEvent.Add(this, &GuiTooltipHelper::Localization);
    language.Invoke([this](ILanguageHandler& handler) { Localization(handler); });
}

void GuiTooltipHelper::Localization(ILanguageHandler& handler) {
    // Without a key, the hint that the component already has is left alone.
    if (!GetKey().empty()) SetHint(handler.GetCurrentTranslations(GetKey()));
    if (!_onKey.empty()) _onHint = handler.GetCurrentTranslations(_onKey);
}

std::string GuiTooltipHelper::GetHint() const {
    // The toggle is read at each call, so the hint follows its state. With `key: HideInterface`
    // and `onKey: ShowInterface`, a toggle that is on gives the second text and one that is off
    // the first; a control without a toggle gives the first too.
    const Ref<Toggle> toggle = Object().Find<Toggle>();
    return !_onHint.empty() && toggle && toggle->IsOn() ? _onHint : TooltipEvents::GetHint();
}

Ref<Views::TooltipPanel> GuiTooltipHelper::GetTooltipPanel() const {
    // Falls back to the base's panel before injection, or where the module has no tooltip screen.
    return _screens && _screens->Tooltip ? _screens->Tooltip->TooltipPanel() : TooltipEvents::GetTooltipPanel();
}

// Labels in the scene

void ItemElementLabelController::Inject(Core::ManagerLanguage& language, Core::ILabelListeners& labels,
                                        Core::ManagerModel& model, Camera* camera) {
    _language = &language;
    _model = &model;
    _backgroundCamera = camera;
    language.LocalizeEvent.Add(this, [this] {
        // The language may change before the sign has its record, and `RefreshView` reads the
        // record unchecked.
        if (_data && !_data->LocalNames.empty()) RefreshView();
    });
    labels.OnSwitchGroupWithModelEvent.Add(this, [this](ElementKey id, bool layerActive, bool) {
        // Only the sign's content is switched, and only for the label whose key matches; the third
        // argument plays no part.
        if (_data && id == Core::LabelKey(_data->Id) && _view.Content) _view.Content->SetActive(layerActive);
    });
}

void ItemElementLabelController::Initialize() {
    UiViewControllerBase::Initialize();
}

void ItemElementLabelController::Initialize(std::shared_ptr<const Core::ActivityData::LabelData> data) {
    _data = std::move(data);
    _isOnLabelLine =
        !DeviceInfo::IsMobile() && PreferencesExtension::GetBool(PreferencesKeyConstants::AccessibilityLabelLines);
    // The renderer must be switched before the next call, which asks for the line's position only
    // if the renderer is enabled. With label lines off, or on a phone, the vertices are therefore
    // not requested here.
    SetLabelLineRendererActive(_isOnLabelLine);
    SetLabelLineSceneObjectActive(true, true);
    SetLabelLineXRayActive(false);
    RefreshView();
}

void ItemElementLabelController::RefreshView() {
    SetText(_view.DisplayText, _language->GetCurrentTranslations(_data->LocalNames));
    // The record's own alpha is ignored: header and line are drawn opaque.
    if (_view.HeaderImage) _view.HeaderImage->SetColor(_data->HighlightColor.WithAlpha(1));
    if (_view.LineRenderer) {
        if (const auto& material = _view.LineRenderer->OwnMaterial())
            material->Set("_Color", _data->HighlightColor.WithAlpha(1));
    }
}

void ItemElementLabelController::SetLabelLineRendererActive(bool value) {
    if (_view.LineRenderer) _view.LineRenderer->SetEnabled(value);
}

void ItemElementLabelController::SetLabelLineSceneObjectActive(bool value, bool overrideActive) {
    // The lasting wish changes only with `overrideActive`. The late update passes false, so that
    // turning the camera away hides the line without forgetting that it is wanted.
    if (overrideActive) _isActiveLineRender = value;
    if (!_view.LineRenderer) return;
    if (value && _view.LineRenderer->IsEnabled() && !_isCalculatedLabelLinePosition) CalculateLabelLinePosition();
    // Stays hidden until its ends are known; the answer to the request then shows it.
    _view.LineRenderer->Object().SetActive(value && _isCalculatedLabelLinePosition);
}

std::array<Vector3, 4> ItemElementLabelController::SignCorners() const {
    if (!_view.HeaderTransform)
        return {Object().Position(), Object().Position(), Object().Position(), Object().Position()};
    std::array<Vector3, 4> corners = _view.HeaderTransform->WorldCorners();
    // A grown sign counts at its template's size, about its middle: a camera that stood back for it grown would only
    // grow it further.
    if (_view.Content && _growth != 1) {
        const Vector3 middle = _view.Content->Position();
        // With a growth of 2, a corner 3 units from the middle is reported at 1.5.
        for (Vector3& corner : corners) corner = middle + (corner - middle) / _growth;
    }
    return corners;
}

bool ItemElementLabelController::IsLineShown() const {
    return _view.LineRenderer && _view.LineRenderer->IsEnabled() && _view.LineRenderer->Object().IsActiveInTree();
}

void ItemElementLabelController::SetLabelLineXRayActive(bool value) {
    if (!_view.LineRenderer) return;
    // 8 always passes, so that the line is drawn over the model; 2 lets the model hide it.
    if (const auto& material = _view.LineRenderer->OwnMaterial()) material->Set("_ZTest", value ? 8 : 2);
}

void ItemElementLabelController::CalculateLabelLinePosition() {
    Core::ModelController* part = nullptr;
    // One request at a time: the vertices of a large part take a few frames.
    if (_isLinePending || !_model->TryGetController(Core::LabelKey(_data->Id), part)) return;
    _isLinePending = true;
    MeshExtension::GetAllVertexPosition(
        *part->GetObject(), true,
        {this, [this](const MeshExtension::Positions& vertices) {
             // Cleared before the checks below: an answer without vertices leaves the line
             // uncalculated but lets it be requested anew.
             _isLinePending = false;
             if (!_view.HeaderTransform || vertices.empty()) return;
             // The part's end is chosen first, as the vertex nearest to the label's own position;
             // the sign's end is then the point nearest to that vertex.
             const Vector3 nearest = MeshExtension::GetClosestPositionTo(vertices, Object().Position());
             const auto header = MeshExtension::GetAllVertexPosition(_view.HeaderTransform->Object());
             // A sign of the UI has no mesh: its line starts at its edge, not across its text.
             const Vector3 from = header.empty() ? _view.HeaderTransform->ClosestWorldPoint(nearest)
                                                 : MeshExtension::GetClosestPositionTo(header, nearest);
             // Both ends are world positions, so the line must not take them as relative to its
             // own object.
             _view.LineRenderer->SetWorldSpace(true);
             _view.LineRenderer->SetPoints({from, nearest});
             // Kept for the late update, which moves only the sign's end.
             _lineEnd = nearest;
             // The line's template marks the part's end with a dot.
             if (const Ref<SceneObject> dot = _view.LineRenderer->Object().FindChild("Dot")) dot->SetPosition(nearest);
             _isCalculatedLabelLinePosition = true;
             // Takes the wish as it stands now, as it may have changed while the request was
             // pending.
             _view.LineRenderer->Object().SetActive(_isActiveLineRender);
         }});
}

bool ItemElementLabelController::IsCameraLookOnLabelFace(float value) const {
    if (!_backgroundCamera) return false;
    // Compares the two viewing directions: 1 when the label faces the same way as the camera, 0 at
    // a right angle, negative when seen from behind.
    return glm::dot(Object().Forward(), _backgroundCamera->Object().Forward()) > value;
}

void ItemElementLabelController::OnLateUpdate() {
    // 0.2 is the cosine of about 78 degrees: the line hides once the directions differ by more
    // than that.
    if (_isActiveLineRender && _isOnLabelLine) SetLabelLineSceneObjectActive(IsCameraLookOnLabelFace(0.2f), false);
    // The viewer's signs keep their room so; these do the same.
    if (!_view.Content || !_view.HeaderTransform || !_view.Content->IsActiveInTree()) return;
    const Ref<Canvas> canvas = _view.Content->Find<Canvas>();
    const Ref<Camera> camera = canvas ? canvas->GetCamera() : nullptr;
    if (!camera) return;
    // Taken once, before the sign is first moved below; taken later, a shifted place would pass
    // for its home.
    if (!_signHome) _signHome = _view.Content->LocalPosition();
    // Comes before the room is worked out, because growing changes the space that the sign takes
    // up.
    KeepTextReadable(*camera);
    Views::LabelData::KeepSignInRoom(*camera, *_view.Content, *_signHome, *_view.HeaderTransform,
                                     _view.DisplayText.Get());
    // The line leaves the sign where it stands now.
    if (_lineEnd && IsLineShown())
        _view.LineRenderer->SetPoints({_view.HeaderTransform->ClosestWorldPoint(*_lineEnd), *_lineEnd});
}

void ItemElementLabelController::KeepTextReadable(const Camera& camera) {
    SceneObject& sign = *_view.Content;
    // Taken before the first growth, since each later scale is a multiple of it.
    if (!_designedScale) _designedScale = sign.LocalScale();
    const Vector3 middle = camera.WorldToScreenPoint(sign.Position());
    // Behind the camera a screen position says nothing about size, so the sign keeps its present
    // growth.
    if (!_view.DisplayText || middle.z <= 0) return;
    // A unit of the sign's canvas at its template's size, upright on the screen.
    const Vector3 unit = camera.Object().Up() * (sign.WorldScale().y / _growth);
    const Vector3 above = camera.WorldToScreenPoint(sign.Position() + unit);
    const float pixels = _view.DisplayText->FontSize() * glm::length(Vector2(above) - Vector2(middle));
    const float least = SmallestTextPixels(sign);
    // Text 10 pixels tall against a least of 14 gives a growth of 1.4; text of 14 or more gives 1.
    // A height of zero also gives 1, which avoids dividing by it.
    const float growth = pixels > 0 && pixels < least ? least / pixels : 1;
    // Stores the new growth and writes the scale only when the value differs from the old one.
    if (std::exchange(_growth, growth) != growth) sign.SetLocalScale(*_designedScale * growth);
}

void ItemElementLabelController::OnPointerEnter(const PointerEvent&) {
    // Touches do not count as hovering, and a repeated enter changes nothing.
    if (_isMouseEnter || !Service<Input>().Touches().empty()) return;
    SetLabelLineXRayActive(true);
    _isMouseEnter = true;
}

void ItemElementLabelController::OnPointerExit(const PointerEvent&) {
    // While a finger is down, an exit leaves the hover state and the line as they are.
    if (!Service<Input>().Touches().empty()) return;
    _isMouseEnter = false;
    SetLabelLineXRayActive(false);
}

} // namespace VRK::Modules::Plexa
