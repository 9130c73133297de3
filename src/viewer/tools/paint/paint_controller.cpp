/*
 * Turns the paint bar's controls into canvases and keeps those canvases in step with the bar.
 * Switching painting on places a canvas, just before the model or at a fixed depth over a video,
 * and makes it `_current`; switching it off cancels a pending placement and empties `_current`.
 * Tool changes go through `ApplyTools`, which pushes the bar's whole state to the canvases in
 * `_canvases`.
 */
#include "viewer/tools/paint/paint_controller.h"

#include "core/util/find_component_extension.h"
#include "core/util/mesh_extension.h"
#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/runtime.h"
#include "platform/templates/templates.h"
#include "platform/ui/canvas/canvas.h"
#include "viewer/highlighting/object_highlighter.h"
#include "viewer/mediator/content_view_mediator_base.h"
#include "viewer/posing/relocator_view.h"

namespace VRK::Views {

namespace {

// Taken off the straight distance from eye to vertex, before that is projected on the view
// direction.
constexpr float GapToModel = 0.25f;
/// For a model that surrounds the camera.
constexpr float MinDepth = 0.5f;
constexpr float DepthOverVideo = 6;
constexpr int OrderOverVideo = 100;

} // namespace

VRK_REGISTER_COMPONENT(PaintController);

void PaintController::Inject(SignalBus& signals, const UIElementTemplates& templates) {
    _canvasTemplate = templates.PaintCanvas3D;
    _view = Object().Get<PaintView>();

    signals.Subscribe<ContentPaint3DStateChangedSignal>(this, &PaintController::ContentPaint3DStateChanged);
    ContentViewMediatorBase::InitializeModuleAction().Add(this,
                                                          [this] { ContentPaint3DStateChanged({.IsClearAll = true}); });

    _view->paint3DToggle->ValueChanged.Add(this, &PaintController::PaintStateChanged);
    _view->paint3DClearAllButton->Clicked.Add(this, &PaintController::ClearAll);
    _view->paint3DBrushColorPiker->OnValueChanged.Add(this, &PaintController::OnColorChanged);
    _view->paint3DBrushSizeSlider->ValueChanged.Add(this, &PaintController::ApplyTools);
    // It does not matter which control changed, because `ApplyTools` reads them all again.
    for (const auto& tool : {_view->paintEraseToggle, _view->paint3DTextToggle, _view->paint3DAllTextToggle}) {
        tool->ValueChanged.Add(this, &PaintController::ApplyTools);
    }
}

void PaintController::ContentPaint3DStateChanged(const ContentPaint3DStateChangedSignal& signal) {
    _view->paint3DToggle->SetOn(signal.IsOnState);
    if (signal.IsClearAll) ClearAll();
}

void PaintController::PaintStateChanged(bool isOn) {
    const bool isOverModel = _view->paintViewType == PaintViewType::ContentView;
    // Comes before the search for a place, which spans frames: the user can then neither orbit
    // away from the eye position it uses nor move parts while drawing.
    if (isOverModel) SetModelInteractable(!isOn);
    if (isOn) return isOverModel ? AddCanvasBeforeModel() : AddCanvas(DepthOverVideo);

    // Dropping the owner ends a search still under way; otherwise a canvas could appear after
    // painting was switched off.
    _placing.reset();
    _current = nullptr;
    for (const auto& tool : _view->paintEraseToggle->Object().Parent()->Children()) {
        if (const auto toggle = tool->Find<Toggle>()) toggle->SetOn(false);
    }
    // With `_current` empty, this leaves no canvas with a tool.
    ApplyTools();
}

void PaintController::SetModelInteractable(bool isInteractable) const {
    using FindComponentExtension::GetAllInScene;
    _view->smoothOrbitCam->interactable = isInteractable;
    for (const auto& handle : GetAllInScene<IK::RelocatorView>(Object())) handle->isInteractable = isInteractable;
    for (const auto& part : GetAllInScene<ObjectHighlighter>(Object())) part->interactable = isInteractable;
}

void PaintController::AddCanvasBeforeModel() {
    const Vector3 eye = _view->camera->Object().Position();
    const Vector3 forward = _view->camera->Object().Forward();
    // Replaces any earlier search. Both callbacks below are bound to this owner, and they copy
    // what they use because they can run after this method has returned.
    Owner* const search = &_placing.emplace();

    const auto addCanvas = [=, this](Vector3 nearest) {
        // A vertex 2 away and 60 degrees off the view direction gives (2 - 0.25) * 0.5 = 0.875.
        // One behind the camera gives a negative depth, which `MinDepth` then replaces.
        const float depth = (glm::distance(nearest, eye) - GapToModel) * glm::dot(forward, Normalized(nearest - eye));
        AddCanvas(std::max(depth, MinDepth));
    };
    const auto findNearest = [=](const MeshExtension::Positions& vertices) {
        MeshExtension::GetClosestPositionTo(vertices, eye, {search, addCanvas});
    };
    MeshExtension::GetAllVertexPosition(*_view->model, true, {search, findNearest});
}

void PaintController::AddCanvas(float depth) {
    // Canvases that were never used are dropped here, so toggling without drawing does not pile
    // them up. The destruction must be immediate, because the returned test relies on the
    // reference having become empty.
    std::erase_if(_canvases, [](const Ref<PaintManagerVarnek>& canvas) {
        if (canvas->IsBlank()) canvas->Object().DestroyImmediately();
        return !canvas;
    });

    const Ref<SceneObject> canvas = Instantiate(Service<Templates>().Get(_canvasTemplate), Object().GetScene().Top());
    _current = _canvases.emplace_back(canvas->Get<PaintManagerVarnek>());
    _current->Place(_view->camera, depth);
    if (_view->paintViewType == PaintViewType::VideoView) canvas->Get<Canvas>()->SetSortingOrder(OrderOverVideo);
    // Equips the new canvas and, as `_current` has moved on, takes the tool from the preceding
    // one.
    ApplyTools();
}

void PaintController::ApplyTools() const {
    using Tool = PaintManagerVarnek::Tool;
    const bool isWriting = _view->paint3DTextToggle->IsOn();
    const bool editsAllTexts = isWriting && _view->paint3DAllTextToggle->IsOn();
    const Brush brush{.mode = _view->paintEraseToggle->IsOn() ? PaintMode::Erase : PaintMode::Paint,
                      .color = _view->paint3DBrushColorPiker->ColorValue(),
                      .size = _view->paint3DBrushSizeSlider->GetValue()};

    for (const auto& canvas : _canvases) {
        canvas->SetBrush(brush);
        canvas->SetTool(canvas != _current ? Tool::None : isWriting ? Tool::Text : Tool::Brush);
        for (const auto& text : canvas->Texts()) {
            // On the current canvas the text tool alone unlocks texts; on earlier ones the
            // all-texts toggle must be on as well, and the text must face the camera at this
            // moment. Locking a text can destroy it if it is empty, which `Texts()` allows for by
            // returning its own list.
            text->SetInteractable(canvas == _current ? isWriting : editsAllTexts && text->IsVisible());
        }
    }
}

void PaintController::OnColorChanged(Color color) const {
    // Updates the brush first, so that later texts get the colour too; existing texts change only
    // while selected.
    ApplyTools();
    for (const auto& canvas : _canvases) {
        for (const auto& text : canvas->Texts()) {
            if (text->IsSelected()) text->SetTextColor(color);
        }
    }
}

// While painting, the current canvas is emptied but kept, so that drawing can go on. Otherwise
// `_current` is empty and every canvas is destroyed.
void PaintController::ClearAll() {
    for (const auto& canvas : std::exchange(_canvases, {})) {
        if (canvas != _current) canvas->Object().Destroy();
    }
    if (_current) _canvases.emplace_back(_current)->Clear();
}

} // namespace VRK::Views
