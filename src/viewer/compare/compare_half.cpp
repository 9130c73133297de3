#include "viewer/compare/compare_half.h"

#include "viewer/stage/language_list.h"

namespace VRK::Views {

CompareHalf::CompareHalf(ViewerContext& viewer, Ref<RenderView> block, const ModelStage& stage)
    : _viewer(viewer),
      _block(std::move(block)),
      _stage(stage),
      _labels(viewer.texts, _block->LabelsListDropdownToggle, LabelList::Style::SelectAll) {
    _labels.Clear();
    _labels.Add(stage);
    _block->MultiModelPartButton->Object().SetActive(!stage.Parts().empty());
    _block->ResetButton->Clicked.Add(this, [this] { _stage.ResetCamera(true); });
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

void CompareHalf::ShowPartPanel(bool isShown) const {
    _block->MultiModelPartPanel->SetActive(isShown);
    _block->MultiModelPartButton->Object().Parent()->SetActive(!isShown);
    _block->CloseScreen->Object().SetActive(!isShown && IsSecondMultiView());
}

void CompareHalf::SetLanguage(const std::string& culture) {
    const int assetId = _stage.AssetId();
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
