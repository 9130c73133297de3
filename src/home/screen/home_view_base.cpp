/*
 * Holds the parts of the home screen and fills them on request, without deciding when. Its own
 * news goes out as signals: the close button, and the screen being shown or hidden.
 */
#include "home/screen/home_view_base.h"

#include "core/signals/application_signals.h"
#include "platform/ui/text/icon.h"
#include "ui/texts/localized_text.h"

namespace VRK::Views {

void HomeViewBase::OnCreated() {
    Relay<CloseAppClickViewSignal>(_closeAppButton->Clicked);
}

void HomeViewBase::SubscribeOnListeners() {
    // The mediators answer this signal, for one by opening the terms, so it goes out on every
    // activation and not just the first.
    Signals().Fire(OnHomeActivatedViewSignal{});
}

void HomeViewBase::UnsubscribeFromListeners() {
    Signals().Fire(OnHomeDeactivatedViewSignal{});
}

SaveContentPanelsCommandSignal HomeViewBase::ContentPanels() const {
    return {.LeftMenuContent = _leftMenuContent,
            .TopicsSubtopicsContent = _topicsSubtopicsContent,
            .AssetsContent = _assetsContent};
}

void HomeViewBase::SetUserName(const std::string& firstLetter, const std::string& firstName,
                               const std::string& lastName) {
    _userIcon->SetText(firstLetter);
    _userName->SetText(firstName + " " + lastName);
}

void HomeViewBase::ShowEmptyGrid(const std::string& icon, const std::string& key) {
    _emptyGrid->SetActive(!key.empty());
    // Icon and text keep their last values while hidden; both are set anew before they matter
    // again.
    if (key.empty()) return;
    _emptyGrid->Get<Icon>("Icon")->SetName(icon);
    _emptyGrid->Get<LocalizedText>("Text")->SetKey(key);
}

void HomeViewBase::ShowCategoryWithHeaders(bool areShown) {
    for (const auto& header : _headers) header->SetActive(areShown);
}

} // namespace VRK::Views
