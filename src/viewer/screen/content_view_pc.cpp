/*
 * Looks up the controls of the larger screen and decides which of its menu panels are visible.
 * GetReference finds the menus first, since the list of bars at its end is built from panels that
 * FindMenus has stored. Three things decide on a tool bar: SetMenusShown for the whole view, the
 * full-screen toggle, and for the right-hand panel its own toggle as well. ShowToolBars is where
 * they meet, whether the call comes from a mode or from full-screen mode.
 */
#include "viewer/screen/content_view_pc.h"

#include "platform/scene/component_type.h"
#include "ui/widgets/hsv_color_picker.h"
#include "viewer/feedback/module_feedback_view.h"
#include "viewer/labels/label_data.h"
#include "viewer/scene/viewer_signals.h"

namespace VRK::Views {

namespace {

constexpr float ZoomStep = 0.5f;

} // namespace

VRK_REGISTER_COMPONENT(ContentViewPC);

// ContentMainCanvasGroup must be set before this runs, because the whole main view is searched
// from its object. The search panel and the progress popup are searched from the screen's own
// object instead.
void ContentViewPC::GetReference() {
    const SceneObject& main = ContentMainCanvasGroup->Object();
    FindMenus(main);
    FindMultipartPanels(main);

    const Ref<SceneObject> search = Object().Child("Content.SearchModel/X_SearchModel_Panel/Panel");
    SearchGoButton = search->Get<Button>("SearchPanel/btn_SearchModel_Go");
    NoSearchResultsFound = search->Get<Label>("NoSearchResultsPanel/NoSearchResultsText");
    popupProgressFactory = Object().Get<PopupProgress>("Overlay/X_PopupProgress");
    std::vector<Ref<RectTransform>> bars;
    // The title's card, not the row that holds it, which spans the screen.
    const Ref<SceneObject> title = bottomRightMenu->Child("panel_Main");
    // The drawing tools open beside the right-hand bar, over the model.
    const Ref<SceneObject> paintTools = paintView->Child("X_Panel_Paint3D/List_Container");
    for (const Ref<SceneObject>& bar :
         {topLeftMenuPanel, topRightMenuPanel, rightMenuPanel, bottomLeftMenu, title, paintTools}) {
        // A null bar is left out, and the others still count. That can concern only the title and
        // the paint tools, as FindMenus has already used the other four.
        if (bar) bars.push_back(bar->Find<RectTransform>());
    }
    LabelData::AddScreenBars(bars);
}

// Each panel is found once and its controls relative to it, so a panel that moves in the scene
// needs only its own path changed. GetReference goes on to use bottomRightMenu and paintView,
// which are set here.
void ContentViewPC::FindMenus(const SceneObject& main) {
    topLeftMenuPanel = main.Child("Panel_Top/Panel_TopLeft");
    backButton = topLeftMenuPanel->Get<Button>("btn_Back");
    returnButton = topLeftMenuPanel->Get<Button>("Button_Return");
    fullscreenToggle = topLeftMenuPanel->Get<Toggle>("tgl_Fullscreen");
    recorderToggle = topLeftMenuPanel->Get<Toggle>("Toggle_Recorder");
    screenshotButton = topLeftMenuPanel->Get<Button>("Button_ScreenshotTool");
    helpVideoRecordingButton = topLeftMenuPanel->Get<Button>("Button_Help");

    topRightMenuPanel = main.Child("Panel_Top/Panel_TopRight");
    homeButton = topRightMenuPanel->Get<Button>("Button_Home");
    rightMenuToggle = topRightMenuPanel->Get<Toggle>("Toggle_RightMenu");

    rightMenuPanel = main.Child("Panel_Right");
    labelsListDropdownToggle = rightMenuPanel->Get<DropdownToggle>("Toggle_LabelList");
    labelListSecondAsset = rightMenuPanel->Get<DropdownToggle>("Toggle_LabelList_2");
    languagesDropdownToggle = rightMenuPanel->Get<DropdownToggle>("Toggle_Languages");
    relatedContentsDropdownToggle = rightMenuPanel->Get<DropdownToggle>("Toggle_RelatedContents");
    DescriptionButton = rightMenuPanel->Get<Button>("Button_Description");
    multipartButton = rightMenuPanel->Get<Button>("Button_Multipart");
    multimodelSearchButton = rightMenuPanel->Get<DropdownToggle>("Button_Multimodel");
    paintView = rightMenuPanel->Child("PaintView");

    bottomLeftMenu = main.Child("Panel_Bot/Panel_BotLeft");
    FindTools(*bottomLeftMenu);
    zoomPlusButton = bottomLeftMenu->Get<Button>("btn_ZoomPlus");
    zoomMinusButton = bottomLeftMenu->Get<Button>("btn_ZoomMinus");
    colorPicker = bottomLeftMenu->Get<HsvColorPicker>("X_UIColorPicker");
    placeModelAR = bottomLeftMenu->Child("tgl_ARPlaceModel");
    placeModelAR_2 = bottomLeftMenu->Child("tgl_ARPlaceModel_2");

    bottomRightMenu = main.Child("Panel_Bot/Panel_BotRight");
    modelNameLabel = bottomRightMenu->Get<Label>("panel_Main/Text");
    studentNoteButton = bottomRightMenu->Get<Button>("panel_Main/btn_Note");
    feedback = bottomRightMenu->Get<ModuleFeedbackView>();
}

void ContentViewPC::FindMultipartPanels(const SceneObject& main) {
    multipartPanel = main.Child("X_MultipartPanel_Top");
    multipartCloseButton = multipartPanel->Get<Button>("Panel_TopLeft/btn_MultipartBack");
    selectedPartText = multipartPanel->Get<Label>("Panel_Middle/SelectedPart Text");
    clearAllSelectedPart = multipartPanel->Get<Button>("Panel_Middle/btn_ClearMultipart");
    startViewSelectedPart = multipartPanel->Get<Button>("Panel_Middle/btn_ApplyMultipart");

    showMultipartPanel = main.Child("X_MultipartPanel_ShowPart");
    showMultipartCloseButton = showMultipartPanel->Get<Button>("Panel_TopLeft/btn_BackToSelectPart");
    // These two belong to the canvas below the model's camera, not to the main view, so
    // model3DCamera must have been found before GetReference is called.
    multipartCameraViewPanel = model3DCamera->Object().Child("Canvas/X_Multipart_Panel");
    multimodelRenderView = model3DCamera->Object().Child("Canvas/X_Multimodel_Panel");
}

void ContentViewPC::ConnectControls() {
    // The signal goes out before the base class or this one attaches a listener.
    Signals().Fire(SubscribeOnContentViewSignal{});
    ContentViewBase::ConnectControls();
    zoomPlusButton->Clicked.Add(this, [this] { smoothOrbitCam->Zoom(ZoomStep); });
    zoomMinusButton->Clicked.Add(this, [this] { smoothOrbitCam->Zoom(-ZoomStep); });
    // The new value goes straight into the panel's SetActive. ShowToolBars reads the same toggle
    // again, so the panel comes back from full-screen mode open or closed, as the user left it.
    rightMenuToggle->ValueChanged.Add(rightMenuPanel.Get(), &SceneObject::SetActive);
}

void ContentViewPC::CloseView() {
    feedback->CloseFeedbackWindow();
    ContentViewBase::CloseView();
}

void ContentViewPC::ClearView() const {
    ResetTools();
    feedback->CloseFeedbackWindow();
    // On stands for menus that are shown, so this leaves full-screen mode.
    fullscreenToggle->SetOn(true);
    for (const auto& list : {languagesDropdownToggle, labelsListDropdownToggle, relatedContentsDropdownToggle}) {
        list->DropdownListToggle->SetOn(false);
    }
}

void ContentViewPC::SetMenusShown(bool areShown) const {
    topLeftMenuPanel->SetActive(areShown);
    bottomRightMenu->SetActive(areShown);
    // The full-screen toggle still has its say when a mode ends. If it is off, SetMenusShown(true)
    // brings back the top-left panel and the title, but the tool bars stay hidden.
    ShowToolBars(areShown && fullscreenToggle->IsOn());
}

// Leaves the top-left panel alone, because the full-screen toggle sits in it and has to stay
// within reach. With `areShown` true and rightMenuToggle off, the top-right and bottom-left bars
// appear and the right-hand panel does not.
void ContentViewPC::ShowToolBars(bool areShown) const {
    topRightMenuPanel->SetActive(areShown);
    rightMenuPanel->SetActive(areShown && rightMenuToggle->IsOn());
    bottomLeftMenu->SetActive(areShown);
}

} // namespace VRK::Views
