#pragma once

#include "platform/ui/canvas/canvas_group.h"
#include "ui/popups/popup_progress.h"
#include "viewer/fwd.h"
#include "viewer/screen/content_view_base.h"

namespace VRK::Views {

/// The viewer's screen on tablets and Chromebooks.
class ContentViewPC final : public ContentViewBase {
public:
    void ConnectControls() override;
    void CloseView() override;
    /// Closes its lists, shows its menus and switches its tools off, for another asset.
    void ClearView() const;

    /// Hides, or brings back, all of the main view's menus, for a mode that has its own.
    void SetMenusShown(bool areShown) const;

    Ref<CanvasGroup> ContentMainCanvasGroup;
    Ref<CanvasGroup> ContentSearchModelCanvasGroup;

    Ref<SceneObject> topLeftMenuPanel;
    Ref<Button> screenshotButton;
    Ref<Button> helpVideoRecordingButton;

    Ref<SceneObject> topRightMenuPanel;
    Ref<Button> homeButton;
    Ref<Toggle> rightMenuToggle;

    Ref<SceneObject> rightMenuPanel;
    /// For the second model in augmented reality.
    Ref<DropdownToggle> labelListSecondAsset;
    Ref<DropdownToggle> languagesDropdownToggle;
    Ref<DropdownToggle> relatedContentsDropdownToggle;
    Ref<Button> DescriptionButton;
    Ref<Button> multipartButton;
    Ref<SceneObject> paintView;

    Ref<SceneObject> bottomLeftMenu;
    Ref<Button> zoomPlusButton;
    Ref<Button> zoomMinusButton;

    /// Holds the model's name, the notes button and the feedback panels.
    Ref<SceneObject> bottomRightMenu;
    Ref<ModuleFeedbackView> feedback;

    Ref<SceneObject> multipartPanel;
    Ref<Button> multipartCloseButton;
    Ref<Label> selectedPartText;
    Ref<Button> clearAllSelectedPart;
    Ref<Button> startViewSelectedPart;
    Ref<SceneObject> showMultipartPanel;
    Ref<Button> showMultipartCloseButton;
    Ref<SceneObject> multipartCameraViewPanel;
    Ref<SceneObject> multimodelRenderView;

    Ref<PopupProgress> popupProgressFactory;

private:
    void GetReference() override;
    void FindMenus(const SceneObject& main);
    void FindMultipartPanels(const SceneObject& main);
    void SetFullScreenMode(bool showsMenus) override { ShowToolBars(showsMenus); }
    void ShowToolBars(bool areShown) const;

    VRK_COMPONENT(ContentViewPC, ContentViewBase, ContentMainCanvasGroup, ContentSearchModelCanvasGroup)
};

} // namespace VRK::Views
