/*
 * Ties one block of controls to one model stage for the length of a compare. The constructor fills
 * the label and language lists and then applies the viewer's language through `SetLanguage`, which
 * the dropdown also calls later. A camera reset has two steps: the stage resets at once, and at
 * the end of the frame the camera backs off as far as the labels need.
 */
#include "viewer/compare/compare_half.h"

#include "viewer/labels/label_data.h"
#include "viewer/stage/language_list.h"
#include "viewer/stage/model_placement.h"

namespace VRK::Views {

namespace {

/// How far a label of the usual length reaches beyond its place, in world units.
constexpr float LabelReach = 2.5f;

} // namespace

// `_labels` is built from the member `_block`, since the parameter has been moved from by then;
// `_block` must therefore stay declared before it.
CompareHalf::CompareHalf(ViewerContext& viewer, Ref<RenderView> block, const ModelStage& stage)
    : _viewer(viewer),
      _block(std::move(block)),
      _stage(stage),
      _labels(viewer.texts, _block->LabelsListDropdownToggle, LabelList::Style::SelectAll) {
    _labels.Clear();
    _labels.Add(stage);
    _block->MultiModelPartButton->Object().SetActive(!stage.Parts().empty());
    _block->ResetButton->Clicked.Add(this, &CompareHalf::ResetCamera);
    ShowPartPanel(false);

    CreateLanguagesDropdownToggle(*_block->LanguageListDropdownToggle, viewer.localization, viewer.texts.Culture(),
                                  {this, &CompareHalf::SetLanguage});
    SetLanguage(viewer.texts.Culture());
}

void CompareHalf::Close() {
    _labels.SetAllLabelActive(false);
    _labels.Clear();
    _block->LanguageListDropdownToggle->DropdownListToggle->SetOn(false);
    _block->ColorPickerToggle->SetOn(false);
    _block->SetActiveUI(false);
}

void CompareHalf::ResetCamera() {
    _stage.ResetCamera(true);
    // A 360-degree model is not given room by moving back.
    if (ModelPlacement::Is360Model(*_viewer.content.GetAssetById(_stage.AssetId()))) return;
    Defer(this, EndOfFrame{}, &CompareHalf::MakeRoomForLabels);
}

void CompareHalf::MakeRoomForLabels() const {
    SmoothOrbitCam& orbitCam = *_block->SmoothOrbitCam;
    // Half the width seen at distance 1, so dividing a sideways reach by it gives the distance
    // that shows it. At 0.5, a label at x -1.5 reaches 1.5 + 2.5 = 4 and needs a distance of 8.
    const float reachPerDistance = _block->RenderCamera->ViewSizeAt(1).x / 2;
    for (const ModelStage::Part& part : _stage.Parts()) {
        const float needed = (std::abs(part.label->Object().Position().x) + LabelReach) / reachPerDistance;
        // The difference is negative, which makes `Zoom` move out, up to the rig's own limit. The
        // camera is not brought nearer here, so the label that reaches furthest decides.
        if (needed > orbitCam.distance) orbitCam.Zoom(orbitCam.distance - needed);
    }
}

void CompareHalf::ShowPartPanel(bool isShown) const {
    _block->MultiModelPartPanel->SetActive(isShown);
    _block->MultiModelPartButton->Object().Parent()->SetActive(!isShown);
    _block->CloseScreen->Object().SetActive(!isShown && IsSecondMultiView());
}

void CompareHalf::SetLanguage(const std::string& culture) {
    const int assetId = _stage.AssetId();
    // The layer holds the language of this half, and `Culture` reads it back from there.
    _viewer.view.SetLanguageOnLayer(_stage.Layer(), culture, false);
    _viewer.texts.TranslateTooltips(_block->Object().GetScene().Top(), _stage.Layer(), culture);
    _block->ScreenName->SetText(_viewer.texts.GetAssociatedContentTranslation(assetId, culture));
    _stage.SetLanguage(culture);
    _labels.SetLanguage(culture);
    _viewer.descriptions.SetStudentDescriptionButton(*_block->StudentDescriptionButton, assetId, culture,
                                                     IsSecondMultiView());
    _viewer.descriptions.UpdateDescriptionLanguage(culture, IsSecondMultiView());
}

} // namespace VRK::Views
