/*
 * Turns popup requests into popups. The busy overlay and the loading bar share one lasting view,
 * message and text boxes get a new popup for each request, and the recording frame is created at
 * its first request and then kept. Download progress flows from the model to the shared view, and
 * its buttons come back as signals or, for a wait, as an event that runs the callback of the
 * latest request.
 */
#include "ui/overlay/popup_overlay_mediator.h"

#include "core/constants/localization_constants.h"
#include "core/signals/download_signals.h"

namespace VRK::Views {

void PopupOverlayMediator::Initialize() {
    _view = _factory.Create();
    _signals.Subscribe<PopupOverlaySignal>(this, &PopupOverlayMediator::Show);
    _signals.Subscribe<OnCancelProgressClickViewSignal>(this, &PopupOverlayMediator::OnCancelProgressClick);
    _signals.Subscribe<OnCloseProgressClickViewSignal>(this, &PopupOverlayMediator::OnCloseProgressClick);
    _downloads.OnProgress.Add(this, &PopupOverlayMediator::UpdateProgressSlider);
    _popups.OnResetChanged.Add(this, [this] { _view->ShowProgressPanel(false); });
    _view->CancelWaitClicked.Add(this, &PopupOverlayMediator::OnCancelWaitClick);
}

void PopupOverlayMediator::Show(const PopupOverlaySignal& request) {
    // Comes before the progress panel is set, because that step decides on the spinner by looking
    // at whether the loading bar is active.
    _view->ShowLoadingBar(request.Type == PopupOverlayType::LoadingBar);
    switch (request.Type) {
        case PopupOverlayType::Overlay:
        case PopupOverlayType::LoadingBar:
            // Set before `ShowPopup`, which focuses the download's Cancel only if the progress
            // panel is already active.
            _view->ShowProgressPanel(request.ShowProgress);
            SetPopupData(request);
            ShowPopup(request.Active);
            // Each overlay request replaces the callback, and hiding the overlay drops it. An
            // empty one hides the button in the next line, which follows `ShowPopup` so that with
            // a callback the overlay ends up with the focus.
            _cancelWait = request.Active ? request.Cancel : Callback<>{};
            return _view->ShowCancelWait(static_cast<bool>(_cancelWait));
        case PopupOverlayType::MessageBox: return _factory.Create()->ShowMessageBox(request.Message);
        case PopupOverlayType::TextBox:
            return _factory.Create()->ShowTextBox(
                request.PanelName, request.Message,
                _localization.GetCurrentSystemTranslations(LocalizationConstants::OkKey));
        case PopupOverlayType::RecordingFrame:
            if (!_recordingFrame) _recordingFrame = _factory.Create();
            return _recordingFrame->ShowRecordingFrame(request.Active);
        case PopupOverlayType::LanguageBox: return; // For `LanguagePopupMediator`.
    }
}

void PopupOverlayMediator::ShowPopup(bool isShown) const {
    _downloads.IsPopupProgressVisible = isShown;
    _view->ShowPopup(isShown);
}

// A ready message wins over a localization key, and the key needs its culture code. With neither,
// the text on show stays.
void PopupOverlayMediator::SetPopupData(const PopupOverlaySignal& request) const {
    if (!request.Message.empty()) {
        _view->SetText(request.Message);
    } else if (!request.CultureCode.empty() && !request.LocalizationKey.empty()) {
        _view->SetText(_localization.GetSystemTranslations(request.CultureCode, request.LocalizationKey));
    }
}

void PopupOverlayMediator::UpdateProgressSlider(const Models::DownloadModel::Download& download) const {
    const auto selected = _content.SelectedAsset();
    if (!selected || !_view->IsVisible()) return;

    if (const auto activity = selected->SelectedMultipleActivity()) {
        // The total grows as the files' lengths become known, and the bar must not run backwards.
        const float percent = _downloads.ProgressOfActivity(activity->itemId).value_or(0);
        // With the bar at 40 percent, 35 is dropped and 45 is drawn. An activity without known
        // progress counts as 0, which never moves the bar. A new download can start low because
        // `ShowProgressPanel` sets the bar to 0.
        if (percent > _view->GetProgressValue()) _view->UpdateProgress(percent);
    } else if (selected->Asset && selected->Asset->Id == download->Id) {
        _view->UpdateProgress(download->Progress);
    }
}

void PopupOverlayMediator::OnCloseProgressClick() const {
    ShowPopup(false);
    _view->ShowProgressPanel(false);
}

void PopupOverlayMediator::OnCancelWaitClick() {
    _view->ShowCancelWait(false);
    ShowPopup(false);
    // The member is emptied and the overlay hidden before the callback runs, so a callback that
    // asks for a new overlay keeps both that overlay and its Cancel.
    std::exchange(_cancelWait, {})();
}

void PopupOverlayMediator::OnCancelProgressClick() const {
    // The overlay closes even if nothing is selected and there is no download to cancel.
    OnCloseProgressClick();
    const auto selected = _content.SelectedAsset();
    if (!selected) return;

    if (selected->SelectedMultipleActivity()) {
        _signals.Fire(CancelMultipleDownloadProgressCommandSignal{});
    } else if (selected->Asset) {
        _signals.Fire(CancelDownloadProgressCommandSignal{.Id = selected->Asset->Id});
    }
    // Deselected last, since the selected activity decides above which cancel signal is sent.
    selected->DeselectActivities();
}

} // namespace VRK::Views
