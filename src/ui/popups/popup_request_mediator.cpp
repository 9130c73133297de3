/*
 * Turns request signals into popups, one new popup for each request. Every handler goes the same
 * way: create, fill in texts and callbacks, then show, so that the popup is complete before it
 * starts to grow into view. Answers go straight from the popup to the callback in the request, and
 * the mediator keeps no reference to what it made.
 */
#include "ui/popups/popup_request_mediator.h"

#include "core/constants/localization_constants.h"

namespace VRK::Views {

using namespace LocalizationConstants;

void PopupRequestMediator::Initialize() {
    _signals.Subscribe<PopupInfoViewSignal>(this, &PopupRequestMediator::ShowPopupInfo);
    _signals.Subscribe<PopupInputViewSignal>(this, &PopupRequestMediator::ShowPopupInput);
    _signals.Subscribe<PopupWarningARViewSignal>(this, &PopupRequestMediator::ShowPopupWarningAR);
    _signals.Subscribe<PopupHotSpotListViewSignal>(this, &PopupRequestMediator::ShowPopupHotSpotList);
}

void PopupRequestMediator::ShowPopupInfo(const PopupInfoViewSignal& request) const {
    const auto popup = _infos.Create();
    popup->SetInfoText(request.InfoText);
    popup->SetToggleName(request.ToggleText);
    popup->SetOkButtonName(request.OkButtonText);
    // An empty name in the request hides the check box, OK or Help.
    popup->SetHelpButtonName(request.HelpButtonText);
    popup->OkCallback = request.OkCallback;
    popup->HelpCallback = request.HelpCallback;
    popup->ShowView();
    // Called last, so the requester gets a popup that is already set up and can still change it,
    // for example lock its OK button until the box is checked.
    request.PopupInfoCallback(popup);
}

void PopupRequestMediator::ShowPopupInput(const PopupInputViewSignal& request) const {
    const auto popup = _inputs.Create();
    popup->SetPanelName(request.PanelName);
    // These texts follow the culture named in the request, whereas the AR warning below uses the
    // current language.
    popup->SetInputFieldPlaceholderTitle(_localization.GetSystemTranslations(request.CultureCode, EnterFileNameKey));
    popup->SetCancelButtonName(_localization.GetSystemTranslations(request.CultureCode, CancelKey));
    popup->SetOkButtonName(_localization.GetSystemTranslations(request.CultureCode, OkKey));
    popup->OnAnswer = request.Callback;
    popup->ShowView();
}

void PopupRequestMediator::ShowPopupWarningAR(const PopupWarningARViewSignal& request) const {
    const auto popup = _warnings.Create();
    popup->SetOkButtonName(_localization.GetCurrentSystemTranslations(OkKey));
    popup->OkCallback = request.OkCallback;
    // The popup doesn't wait for the image, which is handed to it through SetWarningSprite.
    _server.DownloadWarningARImage(_localization.CurrentLanguageCultureCode(),
                                   {popup.Get(), &PopupWarningARView::SetWarningSprite});
    popup->ShowView();
}

void PopupRequestMediator::ShowPopupHotSpotList(const PopupHotSpotListViewSignal& request) const {
    const auto popup = _hotSpotLists.Create();
    popup->SetPanelName(request.PanelName);
    popup->InitHotSpotList(request.HotSpotList, request.Callback);
    // After the list is filled, so that the tooltips of the new rows are translated too.
    popup->TranslateTooltips(request.CultureCode);
    popup->ShowView();
}

} // namespace VRK::Views
