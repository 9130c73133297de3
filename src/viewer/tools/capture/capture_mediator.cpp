/*
 * Runs the preview in which a capture is named, saved, uploaded or closed. A derived class calls
 * Attach once, SetSubject for each capture and ShowPreview when the capture is ready, and it
 * supplies the saving, reading and discarding. The save and send buttons first ask for a name, and
 * the answer leads to Save or Send. An upload reports back through response signals, which are
 * listened to from Send until the upload ends or the user cancels.
 */
#include "viewer/tools/capture/capture_mediator.h"

#include "content/popups/failure_keys.h"
#include "content/server/records/common.h"
#include "core/signals/accessibility_signals.h"
#include "core/signals/popup_signals.h"
#include "platform/base/log.h"
#include "ui/texts/caption.h"
#include "ui/tooltips/tooltip_events.h"

namespace VRK::Views {

using namespace LocalizationConstants;

void CaptureMediator::Attach(const Ref<CaptureView>& view) {
    _view = view;
    _view->closeButton->Clicked.Add(this, &CaptureMediator::Close);
    _view->saveButton->Clicked.Add(this, [this] { AskForName(SaveKey, &CaptureMediator::Save); });
    _view->sendButton->Clicked.Add(this, [this] { AskForName(CloudKey, &CaptureMediator::Send); });
}

void CaptureMediator::SetSubject(int assetId, const std::string& cultureCode) {
    _assetId = assetId;
    // The culture is settled here, so the preview keeps its language even if the application's
    // changes while it is open.
    _cultureCode = cultureCode.empty() ? _app.localization.CurrentLanguageCultureCode() : cultureCode;
}

void CaptureMediator::ShowPreview() {
    SceneObject& preview = _view->Object();
    preview.SetAsLastSibling();
    preview.SetActive(true);
    // What an upload of the capture before left behind must not be sent along with the new one.
    _listed.reset();

    SetCaption(*_view->closeButton, Translated(CloseKey));
    SetCaption(*_view->saveButton, Translated(SaveKey));
    SetCaption(*_view->sendButton, Translated(CloudKey));
    for (const auto& tooltip : preview.FindAllInChildren<TooltipEvents>(Inactive::Include)) {
        tooltip->Translate(_cultureCode);
    }
    // A successful save or upload of the last capture has left its button disabled.
    _view->saveButton->SetInteractable(true);
    _view->sendButton->SetInteractable(true);
    _app.signals.Fire(FocusKeyboardNavigationSignal{.FocusCanvasGroup = _view->canvasGroup, .IsOnFocus = true});
}

void CaptureMediator::Close() {
    _app.signals.Fire(FocusKeyboardNavigationSignal{.FocusCanvasGroup = _view->canvasGroup, .IsOnFocus = false});
    _view->Object().SetActive(false);
    // Closing is final: a capture that was not saved or uploaded is lost here.
    DiscardCapture();
}

void CaptureMediator::AskForName(std::string_view titleKey, Action then) {
    HoldStill();
    const auto onAnswer = [this, then](bool isSubmitted, const std::string& name) {
        // When the prompt is cancelled nothing happens, and the preview stays open with its
        // buttons as they were.
        if (isSubmitted) (this->*then)(name);
    };
    _app.signals.Fire(PopupInputViewSignal{
        .PanelName = Translated(titleKey) + "?", .CultureCode = _cultureCode, .Callback = {this, onAnswer}});
}

void CaptureMediator::Save(const std::string& name) {
    const std::optional<std::string> place = SaveAs(name, _extension);
    // A saved capture cannot be saved again, while a failure leaves the button ready for another
    // try.
    _view->saveButton->SetInteractable(!place);
    ShowTextBox(SaveKey, place ? Translated(LocalFileSavedKey) + " " + *place : Translated(FailureKeys::SaveCapture));
}

void CaptureMediator::Send(const std::string& name) {
    Bytes file;
    try {
        // Reading comes before the button, the subscription and the overlay change, so a failure
        // here has none of them to undo.
        file = ReadCapture();
    } catch (const std::exception& error) {
        return FailToSend(error.what());
    }

    _view->sendButton->SetInteractable(false);
    // The subscription has to precede the command, or a reply that comes at once would be missed.
    _app.signals.Subscribe<SaveUserContentServerResponseSignal>(this, &CaptureMediator::SaveUserContentServerResponse);
    ShowUploading(Translated(CloudKey) + "...");
    const std::string safeName = FileName(name).Text();
    _app.signals.Fire(SaveUserContentServerCommandSignal{.ContentTypeId = _contentType,
                                                         .AssetId = _assetId,
                                                         .FileName = safeName,
                                                         .AssetName = safeName + _extension,
                                                         .FileBytes = std::move(file),
                                                         .Listed = _listed});
}

void CaptureMediator::SaveUserContentServerResponse(const SaveUserContentServerResponseSignal& signal) {
    // Progress comes by the same signal as the result. Until the upload is done, a progress of 40
    // just changes the overlay to "40 %".
    if (!signal.IsUploaded) return ShowUploading(fmt::format("{} %", signal.Progress));

    // The result ends the listening, so that signals of later uploads from elsewhere are not taken
    // for this one.
    StopFollowingUpload();
    _app.notifier.HideOverlay();
    if (signal.Response->Success) {
        _listed.reset();
    } else if (signal.Listed) {
        // This is kept for the next Send, which passes it on. A failed reply that brings no list
        // leaves the earlier one in place.
        _listed = signal.Listed;
    }
    if (!signal.Response->Success) return FailToSend(signal.Response->ErrorMessage);
    _app.notifier.ShowMessageText(Translated(ServerFileSavedKey));
}

void CaptureMediator::ShowUploading(std::string text) {
    // Each progress text sets the overlay anew, so the cancel action goes with it every time.
    // Cancelling ends the listening and frees the button, but sends no signal to halt the upload.
    _app.notifier.ShowOverlayText(std::move(text), {this, [this] {
                                                        StopFollowingUpload();
                                                        _view->sendButton->SetInteractable(true);
                                                    }});
}

void CaptureMediator::StopFollowingUpload() {
    _app.signals.Unsubscribe<SaveUserContentServerResponseSignal>(this,
                                                                  &CaptureMediator::SaveUserContentServerResponse);
}

void CaptureMediator::FailToSend(const std::string& reason) {
    // The reason is in the words of the code or the server: the user is told only that it failed.
    Log::Warning("The upload failed: {}", reason);
    // Send has disabled the button, and without this the user could not try again.
    _view->sendButton->SetInteractable(true);
    ShowTextBox(CloudKey, Translated(FailureKeys::Upload));
}

void CaptureMediator::ShowTextBox(std::string_view titleKey, std::string text) const {
    _app.notifier.ShowTextBox(Translated(titleKey), std::move(text));
}

std::string CaptureMediator::Translated(std::string_view key) const {
    return _app.localization.GetSystemTranslations(_cultureCode, key);
}

} // namespace VRK::Views
