#pragma once

#include "platform/scene/routine.h"
#include "platform/ui/text/label.h"

namespace VRK::Views {

/// A hint that shows for a while when it is enabled, or as soon after that as it has a text.
class PopupBubble final : public Component {
public:
    /// The translation key of its text.
    const std::string& GetKey() const { return _key; }
    void SetText(const std::string& text);

    /// Unless it is shown only once, and has been.
    void StartShow();
    void Show();

private:
    void OnEnabled() override { StartShow(); }

    std::string _key;
    float _timeout = 10;
    Ref<SceneObject> _panel;
    Ref<Label> _label;
    bool _showOnce = true;

    bool _canShow = false;
    bool _isWaitingForText = false;
    bool _isShowed = false;
    RoutineHandle _hiding;

    VRK_COMPONENT(PopupBubble, Component, _key, _timeout, _panel, _label, _showOnce, SetText, StartShow, Show)
};

} // namespace VRK::Views
