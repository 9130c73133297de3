/*
 * Builds the view of a single part for both kinds of compare, and names the part under the
 * pointer. `PartTooltip` remembers the name from the last frame, so it only clears the panel after
 * it had a name to show.
 */
#include "viewer/compare/part_views.h"

#include "platform/input/input.h"
#include "platform/scene/runtime.h"
#include "platform/ui/events/event_system.h"
#include "ui/tooltips/tooltip_panel.h"
#include "viewer/highlighting/object_highlighter.h"
#include "viewer/stage/model_placement.h"

namespace VRK::Views {

Ref<MultiView> CreatePartView(ViewerContext& viewer, const MultiView::Factory& views, int layer,
                              const ModelStage& stage, const SceneObject& part) {
    const Ref<MultiView> view = views.Create(layer, MultiViewType::Multipart);
    view->ShowPart(part, stage.Container()->Rotation());

    RenderView& block = *view->MultipartView;
    const std::string culture = viewer.view.GetLanguageOnLayer(stage.Layer());
    viewer.view.SetLanguageOnLayer(layer, culture, false);
    viewer.texts.TranslateTooltips(block.Object(), layer, culture);
    block.ScreenName->SetText(viewer.texts.GetTranslationsForItem(stage.AssetId(), part.Name(), culture));

    // The listener keeps a reference to `viewer`, which must therefore outlive the view.
    block.ResetButton->Clicked.Add(&block, [&viewer, &block] { FitPart(viewer, block); });
    FitPart(viewer, block);
    return view;
}

void FitPart(const ViewerContext& viewer, const RenderView& block) {
    ModelPlacement::ResetCamera(block.SmoothOrbitCam, viewer.cameraSettings, {.autoZoom = true});
}

void PartTooltip::Update(LayerMask layers) {
    const Ref<TooltipPanel> panel = TooltipPanel::Instance();
    if (!panel) return;

    const std::string name = layers != 0 ? PointedName(layers) : "";
    if (!name.empty()) {
        // Checked in every frame and not just when the name changes, so the name returns if the
        // panel has come to show something else.
        if (!panel->IsShowing(name)) panel->SetEnableTooltip(name);
    } else if (!_toolTipText.empty()) {
        // Runs once as the pointer leaves a part, since the remembered name is emptied below.
        // Going straight from one part to another only replaces the text.
        panel->SetSafeDisableTooltip(_toolTipText);
    }
    _toolTipText = name;
}

std::string PartTooltip::PointedName(LayerMask layers) const {
    const Input& input = Service<Input>();
    if (!input.HasPointer() || Service<EventSystem>().IsPointerOverUi()) return "";

    const Ref<SceneObject> object = Service<ColliderPointer>().Pick(input.MousePosition());
    const Ref<ObjectHighlighter> part = object ? object->Find<ObjectHighlighter>() : nullptr;
    // The pick itself is not limited to `layers`, so a part on another layer gives no name, even
    // with a wanted one behind it.
    if (!part || (layers & Layers::MaskOf(object->Layer())) == 0) return "";
    return _viewer.texts.GetTranslationsForItem(part->ID, object->Name(),
                                                _viewer.view.GetLanguageOnLayer(object->Layer()));
}

} // namespace VRK::Views
