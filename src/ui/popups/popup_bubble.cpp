/*
 * Shows a hint for a limited time once two things have come together, in either order: the start
 * and the text.
 */
#include "ui/popups/popup_bubble.h"

#include "platform/scene/component_type.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(PopupBubble);

void PopupBubble::SetText(const std::string& text) {
    _label->SetText(text);
    _canShow = true;
    if (_isWaitingForText) StartShow();
}

void PopupBubble::StartShow() {
    _isWaitingForText = !_canShow;
    if (_isWaitingForText || (_showOnce && _isShowed)) return;
    _isShowed = true;
    Show();
}

void PopupBubble::Show() {
    _panel->SetActive(true);
    // Otherwise the timer of an earlier show would hide this one too soon.
    _hiding.Stop();
    _hiding = Defer(this, RealSeconds{_timeout}, [this] { _panel->SetActive(false); });
}

} // namespace VRK::Views
