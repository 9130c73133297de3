#pragma once

#include "content/fwd.h"
#include "platform/ui/controls/slider.h"

/// What tells the spoken interface more about an object than its texts do.
namespace VRK::Views {

/// `silent`: nothing is said for this object.
class TextToSpeechDontSayAnythingState final : public Component {
    VRK_COMPONENT(TextToSpeechDontSayAnythingState, Component)
};

/// `silentState`: the toggle on this object is named, but not said to be on or off.
class TextToSpeechDontSayToggleState final : public Component {
    VRK_COMPONENT(TextToSpeechDontSayToggleState, Component)
};

/// `spoken: {key: Close}`: names a control that has neither a text nor a tooltip.
class TextToSpeechItemWithNoText : public Component {
public:
    void Inject(Models::LocalizationModel& localization) { _localization = &localization; }

    /// Empty when the key has no text.
    virtual std::string GetTranslation() const;

private:
    std::string _key;
    const Models::LocalizationModel* _localization = nullptr;

    VRK_COMPONENT(TextToSpeechItemWithNoText, Component, _key)
};

/// `spokenSlider: {key: Volume}`: names a slider, and adds its value to one decimal.
class TextToSpeechSlider final : public TextToSpeechItemWithNoText {
public:
    std::string GetTranslation() const override;

private:
    /// Without one, that on its object.
    Ref<Slider> _slider;

    VRK_COMPONENT(TextToSpeechSlider, TextToSpeechItemWithNoText, _slider)
};

/// Notes the culture of its object's text.
class TextLanguage final : public Component {
public:
    const std::string& GetLanguage() const { return _language; }
    void SetLanguage(std::string language) { _language = std::move(language); }

private:
    std::string _language;

    VRK_COMPONENT(TextLanguage, Component, _language)
};

/// A component of a list entry that shows no text, but can be named and said to be on or off.
class ISpokenListItem {
public:
    virtual ~ISpokenListItem() = default;
    virtual std::string DisplayLabel() const = 0;
    virtual bool IsActiveItem() const = 0;
};

/// The language of each of the 3D viewer's views.
class ILayerLanguages {
public:
    virtual ~ILayerLanguages() = default;
    virtual std::string GetLanguageOnLayer(int layer) const = 0;
};

} // namespace VRK::Views
