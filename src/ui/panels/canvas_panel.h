#pragma once

#include "platform/di/factory.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/text/label.h"
#include "ui/fwd.h"

namespace VRK::Views {

/// The phone's menu: a title, some content and two buttons. It grows into view when it is activated, and deactivates
/// itself when it has been closed. The template "PhonePanel" has one.
class CanvasPanel : public Component {
public:
    using Factory = ViewFactory<CanvasPanel>;

    void ShowAnimation();
    /// It takes no input on its way out.
    void HideAnimation();
    void CloseCanvasPanel() { HideAnimation(); }
    void DisableCanvasPanel() const { _canvasPanel->Object().SetActive(false); }

    void SetPanelName(const std::string& title) const;
    void SetLeftButtonName(const std::string& caption) const;
    void SetRightButtonName(const std::string& caption) const;
    void EnableLeftButton(bool isShown) const { leftButton->Object().SetActive(isShown); }
    void EnableRightButton(bool isShown) const { rightButton->Object().SetActive(isShown); }

    Ref<Button> leftButton;
    Ref<Button> rightButton;
    Ref<ContentPanel> contentPanel;

    WiredEvent<> onEnable;
    /// It has faded in.
    WiredEvent<> onShow;
    /// It has faded out and been deactivated: the time for what was chosen in it.
    WiredEvent<> onHide;
    WiredEvent<> onDisable;

private:
    void OnEnabled() override;
    void OnDisabled() override { onDisable.Fire(); }

    Ref<CanvasGroup> _canvasPanel;
    Ref<SceneObject> _mainPanel;
    Ref<Label> _panelName;
    bool _playShowAnimationOnEnable = true;
    float _showDuration = 0.3f;
    float _hideDuration = 0.3f;

    VRK_COMPONENT(CanvasPanel, Component, _canvasPanel, _mainPanel, _panelName, leftButton, rightButton, contentPanel,
                  _playShowAnimationOnEnable, _showDuration, _hideDuration, onEnable, onShow, onHide, onDisable,
                  CloseCanvasPanel)
};

} // namespace VRK::Views
