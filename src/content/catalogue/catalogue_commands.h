#pragma once

#include "content/catalogue/content_model.h"
#include "content/catalogue/meta_data_model.h"
#include "content/popups/notifier.h"
#include "content/server/server_command.h"
#include "content/signin/user_login_model.h"
#include "core/signals/catalogue_signals.h"

/// Fetching the catalogue and its metadata after a login, and single activities on request.
namespace VRK::Commands {

class GetContentCommand final : public ServerCommand<> {
public:
    using ServerCommand::ServerCommand;
    void Execute() override { _server.GetContent(); }
};

/// Builds the catalogue in the background, all or nothing, and hands it to the model.
class CreateContentModelCommand final : public ICommandWithParameters<CreateContentModelSignal> {
public:
    CreateContentModelCommand(Models::ContentModel& content, Models::UserLoginModel& login,
                              Services::Notifier& notifier)
        : _content(content), _login(login), _notifier(notifier) {}

    void Execute(const CreateContentModelSignal& signal) override;

private:
    void Fail(const Server::ResponseBase& refusal);

    Models::ContentModel& _content;
    Models::UserLoginModel& _login;
    Services::Notifier& _notifier;
};

class GetMetaDataCommand final : public ServerCommand<> {
public:
    using ServerCommand::ServerCommand;
    void Execute() override { _server.GetMetaData(); }
};

/// What the reply lacks keeps its earlier value.
class CreateMetaDataCommand final : public ICommandWithParameters<CreateMetaDataCommandSignal> {
public:
    CreateMetaDataCommand(Models::MetaDataModel& metaData, Services::Notifier& notifier)
        : _metaData(metaData), _notifier(notifier) {}

    void Execute(const CreateMetaDataCommandSignal& signal) override;

private:
    void SaveLinks(const std::vector<Server::LinkResource>& links);
    void SaveMaxFavoriteRecent(const std::vector<Server::MetaData>& values);

    Models::MetaDataModel& _metaData;
    Services::Notifier& _notifier;
};

class GetActivityContentCommand final : public ServerCommand<GetActivityContentCommandSignal> {
public:
    using ServerCommand::ServerCommand;
    void Execute(const GetActivityContentCommandSignal& signal) override {
        for (const auto& [name, id] : signal.ActivityIds) _server.GetActivity(name, id);
    }
};

/// Makes a fetched quiz or puzzle the only one of its asset, and announces the catalogue once each kind has come.
class CreateActivityContentCommand final : public ICommandWithParameters<CreateActivityContentCommandSignal> {
public:
    CreateActivityContentCommand(Models::ContentModel& content, Models::UserLoginModel& login)
        : _content(content), _login(login) {}

    void Execute(const CreateActivityContentCommandSignal& signal) override;

private:
    void Apply(std::string_view kind, const Server::ActivityItem& item);
    void Attach(const Server::ActivityItem& item, Models::ActivityItems Models::ClientAssetModel::*list) const;

    Models::ContentModel& _content;
    const Models::UserLoginModel& _login;
    bool _isQuizReady = false;
    bool _isPuzzleReady = false;
    bool _isClassificationReady = false;
};

} // namespace VRK::Commands
