#pragma once

#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/image.h"
#include "ui/popups/animated_popup.h"

namespace VRK::Views {

/// Tells the user to mind their surroundings before augmented reality begins.
class PopupWarningARView final : public AnimatedPopup {
public:
    using Factory = ViewFactory<PopupWarningARView>;

    void InitUiComponents() override { _okButton->Clicked.Add(this, &PopupWarningARView::HideView); }

    void SetOkButtonName(const std::string& name) const;
    /// It takes the place of a warning in words.
    void SetWarningSprite(std::shared_ptr<Texture> picture) const;

    /// Called when the popup has gone.
    Callback<> OkCallback;

private:
    void OnShown() override { _okButton->Select(); }
    void OnHidden() override { OkCallback(); }

    Ref<Image> _warningImage;
    Ref<SceneObject> _standIn;
    Ref<Button> _okButton;

    VRK_COMPONENT(PopupWarningARView, AnimatedPopup, _warningImage, _standIn, _okButton)
};

} // namespace VRK::Views
