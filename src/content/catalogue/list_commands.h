#pragma once

#include "content/catalogue/content_model.h"
#include "content/popups/notifier.h"
#include "content/server/server_command.h"
#include "core/signals/asset_signals.h"
#include "core/signals/search_signals.h"

/// The favourites, the recently viewed assets and the search. A list changes once the server has agreed, silently.
namespace VRK::Commands {

/// The base of a command that reads the server's answer to a change of a list.
template <class Signal>
class ListReplyCommand : public ICommandWithParameters<Signal> {
public:
    ListReplyCommand(Models::ContentModel& content, Services::Notifier& notifier)
        : _content(content), _notifier(notifier) {}

    void Execute(const Signal& signal) final;

protected:
    /// `entry` is a new one, for the asset under the grade that the request named.
    virtual void Apply(std::shared_ptr<Models::ClientAssetModel> entry) = 0;

    Models::ContentModel& _content;

private:
    Services::Notifier& _notifier;
};

class AddToFavoritesCommand final : public ServerCommand<AddToFavouritesCommandSignal> {
public:
    using ServerCommand::ServerCommand;
    void Execute(const AddToFavouritesCommandSignal& signal) override {
        _server.AddToFavourites(signal.GradeId, signal.AssetId);
    }
};

class SaveAddedFavoriteAssetCommand final : public ListReplyCommand<SaveAddedFavouriteAssetCommandSignal> {
public:
    using ListReplyCommand::ListReplyCommand;

private:
    void Apply(std::shared_ptr<Models::ClientAssetModel> entry) override;
};

class RemoveFromFavoritesCommand final : public ServerCommand<RemoveFromFavouritesCommandSignal> {
public:
    using ServerCommand::ServerCommand;
    void Execute(const RemoveFromFavouritesCommandSignal& signal) override {
        _server.RemoveFromFavourites(signal.GradeId, signal.AssetId);
    }
};

class RemovedFromFavoritesCommand final : public ListReplyCommand<RemovedFromFavouritesCommandSignal> {
public:
    using ListReplyCommand::ListReplyCommand;

private:
    void Apply(std::shared_ptr<Models::ClientAssetModel> entry) override;
};

/// Tells the server that the selected asset is being viewed.
class AddRecentAssetCommand final : public ServerCommand<> {
public:
    AddRecentAssetCommand(Services::ServerService& server, Models::ContentModel& content)
        : ServerCommand(server), _content(content) {}

    void Execute() override;

private:
    const Models::ContentModel& _content;
};

class UpdateRecentAssetCommand final : public ListReplyCommand<UpdateRecentAssetCommandSignal> {
public:
    using ListReplyCommand::ListReplyCommand;

private:
    void Apply(std::shared_ptr<Models::ClientAssetModel> entry) override;
};

class GetSearchAssetsCommand final : public ServerCommand<GetSearchAssetsCommandSignal> {
public:
    using ServerCommand::ServerCommand;
    void Execute(const GetSearchAssetsCommandSignal& signal) override {
        _server.GetSearch(signal.SearchValue, signal.CultureCode);
    }
};

class ParseSearchResultsCommand final : public ICommandWithParameters<ParseSearchResultsCommandSignal> {
public:
    ParseSearchResultsCommand(SignalBus& signals, Services::Notifier& notifier)
        : _signals(signals), _notifier(notifier) {}

    void Execute(const ParseSearchResultsCommandSignal& signal) override;

private:
    SignalBus& _signals;
    Services::Notifier& _notifier;
};

} // namespace VRK::Commands
