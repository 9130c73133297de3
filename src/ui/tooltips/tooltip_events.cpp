/*
 * Shows a hint on a shared panel while the mouse stays over an object. OnPointerEnter starts the
 * Watch routine, which puts the hint up, compares it with GetHint every frame and takes it down at
 * the end; Hide cuts that routine short when the pointer exits or the object is disabled. As
 * several objects share one panel, Watch remembers its text and changes or hides the panel later
 * only while that text is still up. Derived types can supply their own hint through GetHint.
 */
#include "ui/tooltips/tooltip_events.h"

#include "core/services/device_info.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/ui/controls/toggle.h"
#include "ui/tooltips/tooltip_panel.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(TooltipEvents, "tooltip");
VRK_REGISTER_COMPONENT(ToggleTooltipEvents, "toggleTooltip");
VRK_REGISTER_COMPONENT(TextTooltipEvents, "textTooltip");
VRK_REGISTER_COMPONENT(DynamicTooltipEvents, "dynamicTooltip");

namespace {

/// A finger gets no hints: it would cover them, and leave them behind when it is lifted.
bool IsMousePointing() {
    const Input& input = Service<Input>();
    return input.HasPointer() && input.Touches().empty() && !DeviceInfo::IsMobile();
}

} // namespace

void TooltipEvents::SetHintAndLanguage(std::string hint, std::string language) {
    _hint = std::move(hint);
    _language = std::move(language);
}

void TooltipEvents::Translate(const std::string& cultureCode) {
    // When the culture has no text for the key, the present hint and language stay.
    if (const auto text = TextOf(_key, cultureCode)) SetHintAndLanguage(*text, cultureCode);
}

void TooltipEvents::OnPointerEnter(const PointerEvent&) {
    const Ref<TooltipPanel> panel = GetTooltipPanel();
    if (!panel || !IsMousePointing() || GetHint().empty()) return;
    _watch.Stop();
    _watch = StartRoutine(this, Watch(panel));
}

Ref<TooltipPanel> TooltipEvents::GetTooltipPanel() const {
    return TooltipPanel::Instance();
}

std::string TooltipEvents::HintOr(const std::optional<std::string>& hint, const std::string& key) const {
    // A hint that was set wins over the key even when empty, and OnPointerEnter then shows
    // nothing.
    if (hint) return *hint;
    return _localization && !key.empty() ? _localization->GetCurrentSystemTranslations(key) : "Hint";
}

std::optional<std::string> TooltipEvents::TextOf(const std::string& key, const std::string& cultureCode) const {
    if (!_localization || key.empty()) return {};
    return _localization->GetSystemTranslations(cultureCode, key);
}

void TooltipEvents::Hide() {
    // Once Watch has ended by itself, the panel may be showing another object's hint, so it is
    // left alone.
    if (!_watch.IsRunning()) return;
    _watch.Stop();
    if (const Ref<TooltipPanel> panel = GetTooltipPanel()) panel->SetDisableTooltip();
}

Routine TooltipEvents::Watch(Ref<TooltipPanel> panel) {
    std::string shown = GetHint();
    panel->SetEnableTooltip(shown);
    const Ref<RectTransform> area = _rectTransform ? _rectTransform : GetRect();
    const Input& input = Service<Input>();
    while (IsMousePointing() && area->ContainsScreenPoint(input.MousePosition())) {
        co_await EndOfFrame{};
        // A press is answered by what it opens, which the hint would cover; the hint comes back on the next visit.
        if (input.WasPressed(Key::MouseLeft) || input.WasPressed(Key::MouseRight)) break;
        // The panel may have been destroyed during the wait.
        if (!panel) co_return;
        if (const std::string hint = GetHint(); hint != shown) {
            if (panel->IsShowing(shown)) panel->SetEnableTooltip(hint);
            // Updated even when the panel shows another text, so that the closing call compares
            // with the latest hint.
            shown = hint;
        }
    }
    panel->SetSafeDisableTooltip(shown);
}

std::string ToggleTooltipEvents::GetHint() const {
    return Object().Get<Toggle>()->IsOn() ? HintOr(_trueHint, _trueKey) : HintOr(_falseHint, _falseKey);
}

void ToggleTooltipEvents::Translate(const std::string& cultureCode) {
    TooltipEvents::Translate(cultureCode);
    if (const auto text = TextOf(_trueKey, cultureCode)) _trueHint = text;
    if (const auto text = TextOf(_falseKey, cultureCode)) _falseHint = text;
}

std::string TextTooltipEvents::GetHint() const {
    // Read afresh on each call, so Watch picks up a label that changes under the pointer.
    return (_textLabel ? _textLabel : Object().FindInChildren<Label>(Inactive::Include))->Text();
}

} // namespace VRK::Views
