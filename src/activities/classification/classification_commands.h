#pragma once

#include "activities/classification/classification_details_model.h"
#include "content/popups/notifier.h"
#include "content/server/server_command.h"
#include "content/signin/user_login_model.h"
#include "core/signals/catalogue_signals.h"

namespace VRK::Commands {

/// Under the busy overlay, since the reply starts a module, and nothing else may be opened meanwhile.
class GetClassificationDetailsCommand final : public ServerCommand<GetClassificationDetailsCommandSignal> {
public:
    GetClassificationDetailsCommand(Services::ServerService& server, Services::Notifier& notifier)
        : ServerCommand(server), _notifier(notifier) {}

    void Execute(const GetClassificationDetailsCommandSignal& signal) override;

private:
    const Services::Notifier& _notifier;
    std::shared_ptr<HttpRequest> _request;
};

/// Reads the reply off the main thread. After a refusal the model stays as it was, and the user is told.
class CreateClassificationDetailsModelCommand final
    : public ICommandWithParameters<CreateClassificationDetailsModelCommandSignal> {
public:
    CreateClassificationDetailsModelCommand(Models::ClassificationDetailsModel& details, Models::UserLoginModel& user,
                                            Services::Notifier& notifier)
        : _details(details), _user(user), _notifier(notifier) {}

    void Execute(const CreateClassificationDetailsModelCommandSignal& signal) override;

private:
    Models::ClassificationDetailsModel& _details;
    const Models::UserLoginModel& _user;
    const Services::Notifier& _notifier;
};

} // namespace VRK::Commands
