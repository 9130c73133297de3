/*
 * Turns clicks on description buttons into signals that ask for a window, and passes on what the
 * windows themselves request. The two Set methods show or hide a button and bind it to one asset
 * or label in one language, so they must be called again when the language changes. A click looks
 * up the entry for that language and does nothing if it is missing or its window is already open.
 * The windows' own requests are answered only between SetListening(true) and SetListening(false).
 */
#include "viewer/mediator/viewer_descriptions.h"

#include "platform/ui/controls/button.h"
#include "viewer/labels/label_data.h"

namespace VRK::Services {

namespace {

// The result points into the list, so the list must outlive it. The culture code must match
// exactly, and the first of several equal ones wins.
template <class Entry>
const Entry* EntryIn(const std::vector<Entry>& entries, const std::string& culture) {
    const auto found = std::ranges::find(entries, culture, &Entry::Culture);
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

void ViewerDescriptions::SetStudentDescriptionButton(Button& button, int assetId, const std::string& culture,
                                                     bool isMultiViewSecond) {
    button.Object().SetActive(_content.HasDescription(assetId, culture, true));
    // The method runs again at each change of language. Without the removal, one click would also
    // ask for the description in the earlier languages.
    button.Clicked.RemoveAllOf(this);
    // The capture copies the culture string, although the parameter is a reference, so the handler
    // does not depend on the caller's string.
    button.Clicked.Add(this, [=, this] { OnStudentDescriptionClick(assetId, culture, isMultiViewSecond); });
}

void ViewerDescriptions::SetLabelDescriptionButton(const Ref<Views::LabelData>& label, const std::string& culture) {
    const auto* entry = EntryIn(label->LabelLocalNames, culture);
    // An entry with an empty address hides the icon, just like a missing entry.
    label->SetDescriptionIconState(entry && !entry->DescriptionUrl.empty());
    label->DescriptionButton()->Clicked.RemoveAllOf(this);
    label->DescriptionButton()->Clicked.Add(this, [=, this] { OnLabelDescriptionClick(*label, culture); });
}

void ViewerDescriptions::UpdateDescriptionLanguage(const std::string& culture, bool isMultiViewSecond) const {
    _signals.Fire(
        GetLanguageChangedDescriptionViewCommandSignal{.CultureCode = culture, .IsMultiViewSecond = isMultiViewSecond});
}

void ViewerDescriptions::CloseAllOpenedDescriptions() const {
    _signals.TryFire(CloseAllOpenedDescriptionsCommandSignal{});
}

void ViewerDescriptions::CloseAllOpenedDescriptionsOnSecondMultiView() const {
    _signals.Fire(CloseAllOpenedDescriptionsOnSecondMultiViewCommandSignal{});
}

void ViewerDescriptions::SetListening(bool isListening) {
    // Clearing first means that calling this twice with true does not handle each signal twice. It
    // drops whatever this object has subscribed on the bus, so a subscription made elsewhere under
    // the same owner would go too.
    _signals.UnsubscribeAll(this);
    if (!isListening) return;
    _signals.Subscribe<OnDescriptionCloseClickViewSignal>(this, &ViewerDescriptions::OnDescriptionClose);
    _signals.Subscribe<LoadAndPlayDescriptionViewSignal>(this, &ViewerDescriptions::LoadAndPlayDescription);
    _signals.Subscribe<PauseAllExceptActiveDescriptionViewSignal>(this,
                                                                  &ViewerDescriptions::PauseAllExceptActiveDescription);
}

void ViewerDescriptions::OnStudentDescriptionClick(int assetId, const std::string& culture,
                                                   bool isMultiViewSecond) const {
    // Held in a local because the entry found below points into it.
    const auto descriptions = _content.GetCurrentAssetLocalDesc(assetId, true);
    const auto* entry = EntryIn(descriptions, culture);
    // An asset's window is known by its id as text, so 42 is looked up as "42". A label's window
    // goes by its LabelId instead.
    if (!entry || _opened.Contains(std::to_string(assetId))) return;
    _signals.Fire(GetDescriptionCommandSignal{.AssetId = std::to_string(assetId),
                                              .Title = _texts.GetAssociatedContentTranslation(assetId, culture),
                                              .CultureCode = culture,
                                              .DescriptionUrl = entry->DescriptionUrl,
                                              .IsMultiViewSecond = isMultiViewSecond});
}

void ViewerDescriptions::OnLabelDescriptionClick(const Views::LabelData& label, const std::string& culture) const {
    const auto* entry = EntryIn(label.LabelLocalNames, culture);
    if (!entry || _opened.Contains(label.LabelId)) return;
    // The name can come from the fallback culture when the entry's own name is empty, while the
    // description is always the one in the requested culture.
    const std::string part = _texts.GetAllTranslationsForItem(label.LabelLocalNames, culture);
    _signals.Fire(
        GetDescriptionCommandSignal{.AssetId = std::to_string(label.ID),
                                    .LabelId = label.LabelId,
                                    .Title = _texts.GetAssociatedContentTranslation(label.ID, culture) + ": " + part,
                                    .CultureCode = culture,
                                    .DescriptionUrl = entry->DescriptionUrl,
                                    .IsMultiViewSecond = label.IsMultiViewSecond});
}

void ViewerDescriptions::LoadAndPlayDescription(const LoadAndPlayDescriptionViewSignal& signal) const {
    // Goes out ahead of the request to play, with the id of the window that is to be spared.
    _signals.Fire(PauseAllExceptActiveDescriptionCommandSignal{.Id = signal.Id});
    _signals.Fire(LoadAndPlayDescriptionCommandSignal{.AudioSource = signal.AudioSource,
                                                      .CultureCode = signal.CultureCode,
                                                      .Description = signal.Description,
                                                      .IsShowPopupOverlay = true});
}

void ViewerDescriptions::PauseAllExceptActiveDescription(
    const PauseAllExceptActiveDescriptionViewSignal& signal) const {
    _signals.Fire(PauseAllExceptActiveDescriptionCommandSignal{.Id = signal.Id});
}

void ViewerDescriptions::OnDescriptionClose(const OnDescriptionCloseClickViewSignal& signal) const {
    // While a window is still listed as opened, the click handlers above ignore its button, so
    // closing has to be reported.
    _signals.Fire(RemoveDescriptionFromArrayCommandSignal{.AssetId = signal.AssetId, .LabelId = signal.LabelId});
}

} // namespace VRK::Services
