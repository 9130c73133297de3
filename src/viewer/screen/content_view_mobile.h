#pragma once

#include "ui/fwd.h"
#include "viewer/screen/content_view_base.h"

namespace VRK::Views {

/// The viewer's screen on phones.
class ContentViewMobile final : public ContentViewBase {
public:
    /// Names one part above the tool bar, beside a stripe of its colour.
    void ShowScreenLabel(const std::string& text, Color color) const;

    Ref<SceneObject> uiPanel;
    Ref<SceneObject> screenLabel;
    Ref<Button> relatedContentButton;
    Ref<CanvasPanel> relatedCanvasPanel;
    Ref<Button> languageButton;
    Ref<CanvasPanel> languageCanvasPanel;
    /// Shows how far the download of an added model has come.
    Ref<Button> cancelLoading;

private:
    void GetReference() override;
    void SetFullScreenMode(bool showsMenus) override { uiPanel->SetActive(showsMenus); }

    VRK_COMPONENT(ContentViewMobile, ContentViewBase, relatedCanvasPanel, languageCanvasPanel)
};

} // namespace VRK::Views
