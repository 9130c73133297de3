/*
 * Runs the choosing of a part within each half of a compare, and the view that grows over the half
 * to show it. An entry in `_selections` lasts from `InitMultimodelPart` until the back button or
 * `DestroyMode`, and it owns the listeners of the half's panel. Selection changes arrive at
 * `SelectModelPart`, which drops those on layers without an entry. `ApplyPart` opens the part
 * view, and `DestroyMultipartView` folds it up and gives the half its controls back.
 */
#include "viewer/compare/content_multimodel_part_view_mediator.h"

#include "viewer/compare/viewport_rect_presets.h"
#include "viewer/highlighting/object_highlighter.h"

namespace VRK::Views {

namespace {

/// From a half's layer to that of its part view.
constexpr int PartLayerOffset = 2;
// How long the apply button stays dead after a press, whether or not a part was chosen.
constexpr RealSeconds ApplyPause{1};

/// Lowers the view onto its bottom edge, where it is destroyed.
void Collapse(const MultiView& view) {
    const Ref<Camera> camera = view.MultipartView->RenderCamera;
    const Rect area = camera->Viewport();
    view.MultipartView->SetActiveUI(false);
    TweenViewport(camera, {area.x, area.y, area.width, 0}).OnComplete(&view.Object(), &SceneObject::Destroy);
}

} // namespace

void ContentMultimodelPartViewMediator::Initialize() {
    ObjectHighlighter::SelectModelPart().Add(this, &ContentMultimodelPartViewMediator::SelectModelPart);
}

void ContentMultimodelPartViewMediator::Tick() {
    LayerMask layers = 0;
    // The mask stays 0 while no half is choosing, and the tooltip then looks for nothing.
    for (const auto& [layer, selection] : _selections) layers |= Layers::MaskOf(layer);
    _toolTip.Update(layers);
}

void ContentMultimodelPartViewMediator::InitMultimodelPart(const CompareHalf& half) {
    half.Labels().SetAllLabelActive(false);
    half.ShowPartPanel(true);

    // A reference into a `std::map` holds until its own entry is erased, so the listeners below
    // may keep one while the other half comes and goes.
    Selection& selection = _selections.try_emplace(half.Stage().Layer(), half).first->second;
    ShowSelectedText(selection);
    const RenderView& block = half.Block();
    block.MultiModelPartBackButton->Clicked.Add(&selection, [this, &half] { DisposeMultimodelPart(half); });
    block.MultiModelPartClearButton->Clicked.Add(&selection, [&half] { half.Labels().SetAllLabelActive(false); });
    block.MultiModelPartApplyButton->Clicked.Add(&selection, [this, &selection] { ApplyPart(selection); });
}

void ContentMultimodelPartViewMediator::DestroyMode() {
    for (const auto& [layer, selection] : _selections) {
        if (selection.view) Collapse(*selection.view);
    }
    _selections.clear();
}

void ContentMultimodelPartViewMediator::SelectModelPart(bool isSelected, const Ref<ObjectHighlighter>& part) {
    const auto found = _selections.find(part->Object().Layer());
    if (found == _selections.end()) return;

    Selection& selection = found->second;
    // Only one part per half. If the old toggle reports back here, it clears `part` for a moment,
    // and the next line then puts the new one in.
    if (selection.part && selection.part != part) selection.part->GetMyToggle()->SetOn(false);
    selection.part = isSelected ? part : nullptr;
    ShowSelectedText(selection);
}

void ContentMultimodelPartViewMediator::ShowSelectedText(const Selection& selection) const {
    const std::string culture = selection.half.Culture();
    const Ref<ObjectHighlighter>& part = selection.part;
    selection.half.Block().MultiModelPartSelectedText->SetText(
        part ? _viewer.texts.GetTranslationsForItem(part->ID, part->Object().Name(), culture)
             : _viewer.texts.GetSystemTranslations(culture, LocalizationConstants::SelectPartsKey));
}

void ContentMultimodelPartViewMediator::DisposeMultimodelPart(const CompareHalf& half) {
    // The entry goes first, so a deselection set off by the next line finds no selection to
    // update.
    _selections.erase(half.Stage().Layer());
    half.Labels().SetAllLabelActive(false);
    half.ShowPartPanel(false);
}

void ContentMultimodelPartViewMediator::ApplyPart(Selection& selection) {
    const RenderView& halfBlock = selection.half.Block();
    halfBlock.MultiModelPartApplyButton->SetInteractable(false);
    Defer(this, ApplyPause, [apply = halfBlock.MultiModelPartApplyButton] {
        if (apply) apply->SetInteractable(true);
    });
    if (!selection.part) return;

    // The half's controls are about to be covered, where the keyboard could still reach them.
    halfBlock.SetActiveUI(false);
    const ModelStage& stage = selection.half.Stage();
    // With halves on layers n and n + 1, the part views get n + 2 and n + 3, clear of the halves
    // and of each other.
    selection.view =
        CreatePartView(_viewer, _multiViews, stage.Layer() + PartLayerOffset, stage, selection.part->Object());

    RenderView& block = *selection.view->MultipartView;
    block.CloseScreen->Clicked.Add(&selection, [this, &selection] { DestroyMultipartView(selection); });
    const Rect area = halfBlock.RenderCamera->Viewport();
    block.RenderCamera->SetDepth(halfBlock.RenderCamera->Depth() + 1);
    block.RenderCamera->SetViewport({area.Center().x, area.Center().y, 0, 0});
    // `CreatePartView` fitted the part before the view had this area, so it is fitted again on
    // arrival.
    TweenViewport(block.RenderCamera, area).OnComplete(&block, [this, &block] { FitPart(_viewer, block); });
}

void ContentMultimodelPartViewMediator::DestroyMultipartView(Selection& selection) const {
    selection.half.Labels().SetAllLabelActive(false);
    // Emptied at once, so that a `DestroyMode` during the fold does not collapse the same view
    // twice.
    Collapse(*std::exchange(selection.view, {}));
    // Not at once, since the next part view would share its layer with this one.
    Defer(&selection, Seconds{ViewportTweenTime}, [&selection] { selection.half.Block().SetActiveUI(true); });
}

} // namespace VRK::Views
