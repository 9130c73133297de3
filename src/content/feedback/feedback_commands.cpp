/*
 * Fills `FeedbackModel` when the writing panel opens, sends the text to the server and resets the
 * panels afterwards. The model carries the state between these steps: opening stores the asset and
 * the type, and sending reads them back together with the key of the last try.
 */
#include "content/feedback/feedback_commands.h"

#include "core/constants/localization_constants.h"
#include "platform/device/device.h"

namespace VRK::Commands {

namespace {

std::string ReplaceNewLineWithHtmlTag(std::string message) {
    // The pair must be replaced before its single characters: "a\r\nb" becomes "a<br />b", while
    // "\r" first would give two tags.
    for (const char* lineBreak : {"\r\n", "\r", "\n"}) message = ReplaceAll(message, lineBreak, "<br />");
    return message;
}

} // namespace

void ShowMainFeedbackPanelCommand::Execute(const ShowMainFeedbackPanelCommandSignal& signal) {
    const auto asset = _content.GetAssetById(signal.Id);
    _feedback.AssetId = signal.Id;
    _feedback.AssetContentId = asset && asset->File() ? asset->File()->Id : -1;
    _feedback.Title = asset
                          ? asset->NameIn(_localization.CurrentLanguageCultureCode(), _localization.FallbackCultureCode)
                          : _localization.GetCurrentSystemTranslations(LocalizationConstants::ActivityIdNotFoundKey);
    _feedback.Type = signal.Type;
    // Forgetting the last text and key makes the same words, written in a newly opened panel,
    // count as new feedback.
    _feedback.SentMessage.clear();
    _feedback.SentKey.clear();
    // Comes last because it fires `OnShowMainFeedback`, whose listeners should find the fields
    // above already filled.
    _feedback.SetMainFeedbackActive(true);
}

void SendFeedbackCommand::Execute(const SendFeedbackCommandSignal& signal) {
    // A reply may be lost after the server kept the feedback: sending the same text again must not keep it twice.
    const std::string message = ReplaceNewLineWithHtmlTag(signal.Message);
    if (_feedback.SentKey.empty() || _feedback.SentMessage != message) {
        _feedback.SentMessage = message;
        _feedback.SentKey = NewUuid();
    }
    _feedback.Sending = _server.SendFeedback({
        .AssetContentId = _feedback.AssetContentId,
        .Place = _content.SelectedGrade() ? std::optional(_content.CurrentCategoryPath()) : std::nullopt,
        .Message = message,
        .Key = _feedback.SentKey,
    });
}

void HideFeedbackPopupCommand::Execute() {
    _feedback.Title.clear();
    _feedback.SetMainFeedbackActive(false);
    _feedback.SetSentFeedbackActive(false);
}

} // namespace VRK::Commands
