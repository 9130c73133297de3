#pragma once

#include "content/fwd.h"
#include "platform/scene/routine.h"
#include "platform/ui/events/handlers.h"
#include "platform/ui/text/label.h"
#include "ui/fwd.h"

namespace VRK::Views {

/// Shows a hint while the mouse is over its object, and names the object for the spoken interface: `tooltip: {key:
/// Close}`. The hint is the key's text in the current language, until code sets another.
class TooltipEvents : public UiComponent, public IHoverHandler {
public:
    void Inject(Models::LocalizationModel* localization) { _localization = localization; }

    const std::string& GetKey() const { return _key; }
    virtual std::string GetHint() const { return HintOr(_hint, _key); }
    /// Empty unless one was set with the hint.
    const std::string& GetLanguage() const { return _language; }
    /// Whether a toggle is spoken of as off while it is on.
    bool GetSpeechInvertedResult() const { return _toggleToSpeechInvertedResult; }

    virtual void SetHint(std::string hint) { _hint = std::move(hint); }
    virtual void SetHintAndLanguage(std::string hint, std::string language);
    /// Sets every hint that has a key to its text in a culture, which need not be the current one.
    virtual void Translate(const std::string& cultureCode);

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) final { Hide(); }

protected:
    void OnDisabled() override { Hide(); }
    virtual Ref<TooltipPanel> GetTooltipPanel() const;

    std::string HintOr(const std::optional<std::string>& hint, const std::string& key) const;
    /// None without a key.
    std::optional<std::string> TextOf(const std::string& key, const std::string& cultureCode) const;

private:
    void Hide();
    /// Keeps the panel on the present hint until the pointer has left.
    Routine Watch(Ref<TooltipPanel> panel);

    std::string _key;
    bool _toggleToSpeechInvertedResult = false;
    std::optional<std::string> _hint;
    std::string _language;
    /// Where the pointer counts as inside. Without one, the object's own rectangle.
    Ref<RectTransform> _rectTransform;
    const Models::LocalizationModel* _localization = nullptr;
    RoutineHandle _watch;

    VRK_COMPONENT(TooltipEvents, UiComponent, _key, _toggleToSpeechInvertedResult, _hint, _language, _rectTransform)
};

/// `toggleTooltip: {trueKey: Pause, falseKey: Play}`: a hint for each state of the toggle on its object.
class ToggleTooltipEvents final : public TooltipEvents {
public:
    const std::string& GetTrueKey() const { return _trueKey; }
    const std::string& GetFalseKey() const { return _falseKey; }
    void SetTrueHint(std::string hint) { _trueHint = std::move(hint); }
    void SetFalseHint(std::string hint) { _falseHint = std::move(hint); }

    std::string GetHint() const override;
    void Translate(const std::string& cultureCode) override;

private:
    std::string _trueKey;
    std::string _falseKey;
    std::optional<std::string> _trueHint;
    std::optional<std::string> _falseHint;

    VRK_COMPONENT(ToggleTooltipEvents, TooltipEvents, _trueKey, _falseKey, _trueHint, _falseHint)
};

/// `textTooltip: {}`: the whole text of a label, which may be cut short where it stands.
class TextTooltipEvents final : public TooltipEvents {
public:
    std::string GetHint() const override;
    void SetHint(std::string) override {}
    void SetHintAndLanguage(std::string, std::string) override {}

private:
    /// Without one, the first on or below its object.
    Ref<Label> _textLabel;

    VRK_COMPONENT(TextTooltipEvents, TooltipEvents, _textLabel)
};

/// For an entry that is cloned at run time, and gets its hint from the code that fills it.
class DynamicTooltipEvents final : public TooltipEvents {
    VRK_COMPONENT(DynamicTooltipEvents, TooltipEvents)
};

} // namespace VRK::Views
