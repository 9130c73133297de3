#pragma once

#include "content/cache/cache_service.h"
#include "content/popups/notifier.h"
#include "content/server/server_command.h"
#include "content/signin/user_login_model.h"
#include "content/user_content/user_content_app_model.h"
#include "core/signals/catalogue_signals.h"
#include "core/signals/user_content_signals.h"

/// Fetching the lists of the user's own and the teacher's pictures and videos, and uploading one.
namespace VRK::Commands {

class GetUserContentCommand final : public ServerCommand<> {
public:
    using ServerCommand::ServerCommand;
    void Execute() override { _server.GetUserContent(); }
};

class GetTeacherContentCommand final : public ServerCommand<> {
public:
    using ServerCommand::ServerCommand;
    void Execute() override { _server.GetTeacherContent(); }
};

/// Builds a list from a reply in the background, and has it shown. After a reply that cannot be read, the old list
/// stays, as does whose it is, and the user is told.
class CreateContentListCommand : public Owner {
public:
    CreateContentListCommand(Models::UserContentAppModel& userContent, Services::ICacheService& cache,
                             Models::UserLoginModel& login, SignalBus& signals, Services::Notifier& notifier)
        : _cache(cache), _userContent(userContent), _login(login), _signals(signals), _notifier(notifier) {}

protected:
    void Create(std::function<std::vector<Models::UserContent>()> build, bool isTeacherContent,
                std::string failureReport);

    const Services::ICacheService& _cache;

private:
    Models::UserContentAppModel& _userContent;
    Models::UserLoginModel& _login;
    SignalBus& _signals;
    Services::Notifier& _notifier;
};

class CreateUserContentModelCommand final : public CreateContentListCommand {
public:
    using CreateContentListCommand::CreateContentListCommand;
    void Execute(const CreateUserContentModelCommandSignal& signal);
};

class CreateTeacherContentModelCommand final : public CreateContentListCommand {
public:
    using CreateContentListCommand::CreateContentListCommand;
    void Execute(const CreateTeacherContentModelCommandSignal& signal);
};

/// Sends a file once: where no reply tells whether the server kept it, the user's list on the server tells.
class SaveUserContentServerCommand final : public ServerCommand<SaveUserContentServerCommandSignal> {
public:
    SaveUserContentServerCommand(Services::ServerService& server, SignalBus& signals)
        : ServerCommand(server), _signals(signals) {}

    void Execute(const SaveUserContentServerCommandSignal& upload) override;

private:
    using Upload = std::shared_ptr<const SaveUserContentServerCommandSignal>;

    void Send(const Upload& upload, const std::vector<int>& listed);
    /// Ends the upload as kept where the server has it, and otherwise sends it or tells of the failure.
    void Look(const Upload& upload, const std::vector<int>& listed, bool isSentIfMissing);

    SignalBus& _signals;
};

/// Tells the uploader how it ended. A reply that cannot be read counts as a refusal.
class SaveUserContentServerResponseCommand final
    : public ICommandWithParameters<SaveUserContentServerResponseCommandSignal> {
public:
    explicit SaveUserContentServerResponseCommand(SignalBus& signals) : _signals(signals) {}

    void Execute(const SaveUserContentServerResponseCommandSignal& signal) override;

private:
    SignalBus& _signals;
};

} // namespace VRK::Commands
