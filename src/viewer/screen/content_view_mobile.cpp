/*
 * Looks up the phone screen's controls by their names and paths in the object tree, and fills the
 * card that names a chosen part. The paths must match the scene, so an object that is renamed
 * there needs its string changed here too. The bars, the colour picker and the search panel all
 * lie below "UI", which is what full-screen mode switches on and off.
 */
#include "viewer/screen/content_view_mobile.h"

#include "platform/scene/component_type.h"
#include "ui/panels/canvas_panel.h"
#include "ui/widgets/hsv_color_picker.h"
#include "viewer/labels/label_data.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(ContentViewMobile);

// A hidden card gets its new text and colour before it is shown, so those of the previous part do
// not flash up.
void ContentViewMobile::ShowScreenLabel(const std::string& text, Color color) const {
    CaptionOf(*screenLabel)->SetText(text);
    screenLabel->Get<Image>("Stripe")->SetColor(color);
    screenLabel->SetActive(true);
}

void ContentViewMobile::GetReference() {
    uiPanel = Object().Child("UI");
    screenLabel = Object().Child("Screen_Label");
    // These three are looked up from the root, not from "UI", so that SetFullScreenMode(false)
    // leaves them in place, among them the toggle that brings the menus back.
    recorderToggle = Object().Get<Toggle>("tgl_VideoRecording");
    fullscreenToggle = Object().Get<Toggle>("tgl_Fullscreen");

    const Ref<SceneObject> top = uiPanel->Child("Panel_Top");
    backButton = top->Get<Button>("btn_Back");
    returnButton = top->Get<Button>("Button_Return");
    modelNameLabel = top->Get<Label>("ModelName_Text");
    relatedContentButton = top->Get<Button>("Button_RelatedContent");
    languageButton = top->Get<Button>("Button_Language");
    studentNoteButton = top->Get<Button>("btn_Notes");

    const Ref<SceneObject> bottom = uiPanel->Child("Panel_Bot");
    FindTools(*bottom);
    labelsListDropdownToggle = bottom->Get<DropdownToggle>("Toggle_LabelList");
    multimodelSearchButton = bottom->Get<DropdownToggle>("Toggle_Multimodel");
    cancelLoading = bottom->Get<Button>("btn_CancelLoading");
    placeModelAR = bottom->Child("Toggle_ARPlaceModel");
    placeModelAR_2 = bottom->Child("Toggle_ARPlaceModel_2");

    colorPicker = uiPanel->Get<HsvColorPicker>("UIColorPicker/ColorPicker 2.0");
    SearchGoButton = uiPanel->Get<Button>("X_Multimodel_Panel/Bot_Panel/Button_Find");
    NoSearchResultsFound = uiPanel->Get<Label>("X_Multimodel_Panel/X_NoSearchResultsText");
    // The card of the label last chosen and the open list of labels stand over the model too.
    LabelData::AddScreenBars({top->Find<RectTransform>(), bottom->Find<RectTransform>(),
                              screenLabel->Find<RectTransform>(), uiPanel->Get<RectTransform>("Label_Panel")});
}

} // namespace VRK::Views
