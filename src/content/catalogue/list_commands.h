#pragma once

#include "content/catalogue/content_model.h"
#include "content/popups/notifier.h"
#include "content/server/records/catalogue.h"
#include "content/server/server_command.h"
#include "core/signals/asset_signals.h"
#include "core/signals/search_signals.h"
#include "platform/net/http_request.h"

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

/// Tells the user that a favourite stays as it was, and the tiles that they must show it so.
void FailFavouriteChange(const Models::ContentModel& content, const Services::Notifier& notifier, int assetId);

/// Ends a change of a favourite whose reply was lost as what the server holds shows it: `listed` is the asset as the
/// server lists it now, or null where that cannot be had. A change that it does not show is a failure.
void SettleFavouriteChange(Models::ContentModel& content, const Services::Notifier& notifier, int gradeId, int assetId,
                           bool isFavourite, const Server::Asset* listed);

template <class Signal, void (Services::ServerService::*Request)(int, int, Callback<Services::Changed>),
          bool IsFavourite>
class ChangeFavoriteCommand final : public ServerCommand<Signal> {
public:
    ChangeFavoriteCommand(Services::ServerService& server, Models::ContentModel& content, Services::Notifier& notifier)
        : ServerCommand<Signal>(server), _content(content), _notifier(notifier) {}

    void Execute(const Signal& signal) override {
        const auto failed = [this, grade = signal.GradeId, id = signal.AssetId](Services::Changed changed) {
            if (changed != Services::Changed::Unknown) return FailFavouriteChange(_content, _notifier, id);
            // Whether it was made, only what the server holds can tell.
            const auto settle = [this, grade, id](const Server::Asset* listed) {
                SettleFavouriteChange(_content, _notifier, grade, id, IsFavourite, listed);
            };
            this->_server.FindListing(grade, id, {this, settle});
        };
        (this->_server.*Request)(signal.GradeId, signal.AssetId, {this, failed});
    }

private:
    Models::ContentModel& _content;
    const Services::Notifier& _notifier;
};

using AddToFavoritesCommand =
    ChangeFavoriteCommand<AddToFavouritesCommandSignal, &Services::ServerService::AddToFavourites, true>;
using RemoveFromFavoritesCommand =
    ChangeFavoriteCommand<RemoveFromFavouritesCommandSignal, &Services::ServerService::RemoveFromFavourites, false>;

class SaveAddedFavoriteAssetCommand final : public ListReplyCommand<SaveAddedFavouriteAssetCommandSignal> {
public:
    using ListReplyCommand::ListReplyCommand;

private:
    void Apply(std::shared_ptr<Models::ClientAssetModel> entry) override;
};

class RemovedFromFavoritesCommand final : public ListReplyCommand<RemovedFromFavouritesCommandSignal> {
public:
    using ListReplyCommand::ListReplyCommand;

private:
    void Apply(std::shared_ptr<Models::ClientAssetModel> entry) override;
};

/// Tells the server that the selected asset is being viewed. Where no reply tells whether the server listed it, what
/// the server holds does.
class AddRecentAssetCommand final : public ServerCommand<> {
public:
    AddRecentAssetCommand(Services::ServerService& server, Models::ContentModel& content)
        : ServerCommand(server), _content(content) {}

    void Execute() override;

private:
    Models::ContentModel& _content;
};

class UpdateRecentAssetCommand final : public ListReplyCommand<UpdateRecentAssetCommandSignal> {
public:
    using ListReplyCommand::ListReplyCommand;

private:
    void Apply(std::shared_ptr<Models::ClientAssetModel> entry) override;
};

/// Waits under the busy overlay, which the reply or its failure takes away, and whose Cancel forgets the request.
class GetSearchAssetsCommand final : public ServerCommand<GetSearchAssetsCommandSignal> {
public:
    GetSearchAssetsCommand(Services::ServerService& server, Services::Notifier& notifier)
        : ServerCommand(server), _notifier(notifier) {}

    void Execute(const GetSearchAssetsCommandSignal& signal) override {
        _notifier.ShowOverlay(SearchingKey, {this, [this] { _request->Abort(); }});
        _request = _server.GetSearch(signal.SearchValue, signal.CultureCode);
    }

    static constexpr char SearchingKey[] = "Searching";

private:
    const Services::Notifier& _notifier;
    std::shared_ptr<HttpRequest> _request;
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
