/*
 * Gives a view a camera that draws one layer alone, and shows copies of parts or models on it.
 * `Construct` has to come first, since each copy takes its layer from `RenderLayer`. `ShowCopy`
 * does the work for both kinds, and `ShowPart` then centres the result.
 */
#include "viewer/compare/multi_view.h"

#include "core/util/scene_object_extension.h"
#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "viewer/highlighting/object_highlighter.h"
#include "viewer/posing/ik_view.h"
#include "viewer/stage/model_placement.h"

namespace VRK::Views {

namespace {

constexpr Vector2 ScreenReference{1920, 1080};
/// Below this share of the screen's width, the controls shrink with the view.
constexpr float NarrowestShare = 0.33f;

void MakeInert(const SceneObject& copy) {
    for (const auto& part : copy.FindAllInChildren<ObjectHighlighter>(Inactive::Include)) {
        // A chosen part can be copied with its highlight on, and once the highlighter is gone
        // nothing would take that off.
        part->OffHighlightMaterial(true);
        part->DestroyImmediately();
    }
    for (const auto& handle : copy.FindAllInChildren<IK::RelocatorView>(Inactive::Include)) {
        handle->Object().DestroyImmediately();
    }
    if (const auto posing = copy.Find<IKView>()) posing->DestroyImmediately();
}

} // namespace

VRK_REGISTER_COMPONENT(MultiView);

void MultiView::Construct(int renderLayerIndex, MultiViewType type) {
    TransformExtension::SetLayer(Object(), renderLayerIndex);
    _canvas->GetCamera()->SetCullingMask(Layers::MaskOf(renderLayerIndex));
    MultimodelView->SetActiveUI(type == MultiViewType::Multimodel);
    MultipartView->SetActiveUI(type == MultiViewType::Multipart);
}

void MultiView::OnLateUpdate() {
    const Rect share = _canvas->GetCamera()->Viewport();
    // At half the screen's width the reference is 960 by 1080, which keeps the scale of a full
    // screen. At a share of 0.2 the limit of 0.33 counts instead, giving about 634 by 1080.
    _canvas->SetReferenceSize(ScreenReference * Vector2(std::max(share.width, NarrowestShare), 1));
    _frame->SetActive(share.x > 0);
}

void MultiView::ShowPart(const SceneObject& part, Quaternion orientation) const {
    ModelPlacement::SetPivotPoint(*ShowCopy(part, orientation));
}

void MultiView::ShowModel(const SceneObject& model, Quaternion orientation) const {
    ShowCopy(model, orientation);
}

Ref<SceneObject> MultiView::ShowCopy(const SceneObject& original, Quaternion orientation) const {
    // At once, or the camera would be fitted to the old and the new together.
    for (const auto& shown : std::vector(RenderLayer->Children())) shown->DestroyImmediately();
    RenderLayer->SetRotation(orientation);

    const Ref<SceneObject> copy = Instantiate(original, RenderLayer);
    copy->SetLocalRotation({});
    // The copy leaves the original's parents behind, so their scale goes into its own. A part at
    // 0.5 under a parent at 2 gets 1.
    copy->SetLocalScale(original.WorldScale());
    TransformExtension::SetLayer(*copy, RenderLayer->Layer());
    MakeInert(*copy);
    return copy;
}

} // namespace VRK::Views
