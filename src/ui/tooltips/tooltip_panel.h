#pragma once

#include "content/localization/localization_model.h"
#include "platform/ui/text/label.h"

namespace VRK::Views {

/// Shows a text beside the pointer, and follows it. It must start active, and hides itself.
class TooltipPanel final : public UiComponent {
public:
    /// The one that all tooltips share, which is the first that was created; empty before that.
    static Ref<TooltipPanel> Instance();

    void SetEnableTooltip(const std::string& text);
    void SetDisableTooltip() { Object().SetActive(false); }
    /// Leaves the panel up if it has gone on to another text.
    void SetSafeDisableTooltip(const std::string& text);
    void SetTooltipText(const std::string& text) { _tooltipText->SetText(text); }
    bool IsShowing(const std::string& text) const { return Object().IsActiveSelf() && _tooltipText->Text() == text; }

    /// Gives each tooltip of the panel's scene the text of its key, if there is one.
    void FeedTooltipEvents(const std::string& cultureCode, const Models::LocalizationModel::Translations& translations);

private:
    void OnCreated() override;
    void OnUpdate() override { SetPosition(); }
    void SetPosition();

    Ref<Label> _tooltipText;
    float _defaultFontSize = 0;

    VRK_COMPONENT(TooltipPanel, UiComponent)
};

} // namespace VRK::Views
