/*
 * Decides what is said for an object and in which language. FindSpokenText asks for the object's
 * own words, falls back to the first label shown below it, lets a list item name itself if there
 * is still no text, and last adds the on or off state. LanguageOf gives the language of the words,
 * which also picks the translation of the state.
 */
#include "ui/speech/spoken_text.h"

#include "core/constants/scene_constants.h"
#include "platform/scene/resolver.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/text/input_field.h"
#include "ui/speech/speech_markers.h"
#include "ui/texts/click_text_event.h"
#include "ui/tooltips/tooltip_events.h"

namespace VRK::Views {

namespace {

std::string TextOf(const Label& label) {
    const Ref<InputField> field = label.Object().FindInParents<InputField>();
    // Only the label that shows a secret field's content is withheld, and the placeholder is read
    // in its place; other labels in the field are read as they are.
    if (!field || !field->HoldsSecret() || field->TextLabel().Get() != &label) return label.PlainText();
    return field->Placeholder() ? field->Placeholder()->PlainText() : "";
}

// The first component found decides, even if its text is empty: a blank label keeps both the
// tooltip and the labels below from being used.
std::optional<std::string> OwnText(const SceneObject& object) {
    if (const auto label = object.Find<Label>()) return TextOf(*label);
    if (const auto tooltip = object.Find<TooltipEvents>()) return tooltip->GetHint();
    if (const auto name = object.Find<TextToSpeechItemWithNoText>()) return name->GetTranslation();
    if (const auto button = object.Find<SelectableButtonTextEvent>()) return button->DisplayText;
    return {};
}

/// A plain label counts only where there is no other.
Ref<Label> FirstShownLabel(const SceneObject& object) {
    auto labels = object.FindAllInChildren<Label>();
    std::erase_if(labels, [](const Ref<Label>& label) { return !label->IsActiveAndEnabled(); });
    std::ranges::stable_partition(labels, [](const Ref<Label>& label) { return !label.As<PlainLabel>(); });
    return labels.empty() ? nullptr : labels.front();
}

} // namespace

SpokenText FindSpokenText(const SceneObject& object, const Models::LocalizationModel& localization) {
    if (object.Find<TextToSpeechDontSayAnythingState>()) return {};

    SpokenText spoken{.language = LanguageOf(object, localization)};
    if (const auto own = OwnText(object)) {
        spoken.text = *own;
    } else if (const Ref<Label> label = FirstShownLabel(object)) {
        // The language is replaced along with the text, since the label's object may have a
        // different one.
        spoken = {TextOf(*label), LanguageOf(label->Object(), localization)};
    }

    std::optional<bool> isOn;
    if (const auto item = object.Find<ISpokenListItem>()) {
        if (spoken.text.empty()) spoken.text = item->DisplayLabel();
        isOn = item->IsActiveItem();
    } else if (const auto toggle = object.Find<Toggle>(); toggle && !object.Find<TextToSpeechDontSayToggleState>()) {
        isOn = toggle->IsOn();
    }

    if (isOn && !spoken.text.empty()) {
        const Ref<TooltipEvents> tooltip = object.Find<TooltipEvents>();
        // Inversion swaps the two: a toggle that is on, with an inverting tooltip, is said to be
        // disabled.
        const bool isSaidToBeOn = *isOn != (tooltip && tooltip->GetSpeechInvertedResult());
        spoken.text += localization.GetSystemTranslations(
            spoken.language, isSaidToBeOn ? "AccessibilityIsEnabled" : "AccessibilityIsDisabled");
    }
    return spoken;
}

std::string LanguageOf(const SceneObject& object, const Models::LocalizationModel& localization) {
    const Scene& scene = object.GetScene();
    // In this scene the layer alone decides, and a tooltip's language is not looked at.
    if (scene.Name() == SceneNameConstants::Module3DModel) {
        return scene.Resolver()->Resolve<ILayerLanguages>().GetLanguageOnLayer(object.Layer());
    }
    const Ref<TooltipEvents> tooltip = object.Find<TooltipEvents>();
    const bool isPinned = tooltip && !tooltip->GetLanguage().empty();
    return isPinned ? tooltip->GetLanguage() : localization.CurrentLanguageCultureCode();
}

} // namespace VRK::Views
