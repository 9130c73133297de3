/*
 * Gets the details of a classification in two steps: one command sends the request behind an
 * overlay that can abort it, and the other reads the reply in the background and updates the
 * model.
 */
#include "activities/classification/classification_commands.h"

#include "content/popups/failure_keys.h"
#include "content/server/reply.h"
#include "platform/net/http_request.h"
#include "platform/scene/task.h"

namespace VRK::Commands {

using Server::Classification::ClassificationResponse;

void GetClassificationDetailsCommand::Execute(const GetClassificationDetailsCommandSignal& signal) {
    // The callback looks at `_request` when it runs, so it aborts the request that the next line
    // stores.
    _notifier.ShowOverlay(LocalizationConstants::LoadingDetailsKey, {this, [this] { _request->Abort(); }});
    _request = _server.GetClassificationDetails(signal.Id);
}

void CreateClassificationDetailsModelCommand::Execute(const CreateClassificationDetailsModelCommandSignal& signal) {
    RunInBackground(
        _user.SignIn(),
        [reply = signal.ClassificationDetailsResponse] { return Server::ReadResponse<ClassificationResponse>(reply); },
        [this](Outcome<ClassificationResponse>& read) {
            ClassificationResponse response = read.Take();
            // A reply that claims success but carries no classification is treated as a refusal
            // too.
            if (response.Success && response.Classification)
                return _details.Update(std::move(*response.Classification));
            _notifier.ReportRefusal("CreateClassificationDetailsModelCommand", response.ErrorMessage);
            _notifier.ShowMessage(FailureKeys::AssetDetails);
        });
}

} // namespace VRK::Commands
