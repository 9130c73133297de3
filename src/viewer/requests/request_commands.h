/*
 * Declares the steps that a download from inside the viewer takes while it waits for its asset's
 * details, and the two ends of a search. The commands do not call each other but fire signals, and
 * the state they share is the action kept in the content model. The start step leads to processing
 * or to a request, whose answer reaches the create step and from there processing or an error.
 */
#pragma once

#include "content/catalogue/content_model.h"
#include "content/popups/notifier.h"
#include "platform/di/command.h"
#include "platform/di/signal_bus.h"
#include "viewer/requests/module_3d_server_service.h"

/// The details of an asset that is opened from inside the viewer, and the viewer's search for models.
namespace VRK::Commands {

// Decides by whether the content model holds the asset's details, so known ones cost no request.
// An unknown id counts as having none.
class Module3dStartAssetDetailsCommand final : public ICommandWithParameters<Module3dStartAssetDetailsCommandSignal> {
public:
    Module3dStartAssetDetailsCommand(Models::ContentModel& content, SignalBus& signals)
        : _content(content), _signals(signals) {}

    void Execute(const Module3dStartAssetDetailsCommandSignal& signal) override;

private:
    const Models::ContentModel& _content;
    SignalBus& _signals;
};

// Does not wait for the reply, which comes back as a `Module3dCreateAssetDetailsCommandSignal`.
class Module3dDownloadAssetDetailsCommand final
    : public ICommandWithParameters<Module3dDownloadAssetDetailsCommandSignal> {
public:
    explicit Module3dDownloadAssetDetailsCommand(Services::IModule3dServerService& server) : _server(server) {}

    void Execute(const Module3dDownloadAssetDetailsCommandSignal& signal) override {
        _server.GetAssetDetails(signal.Id);
    }

private:
    Services::IModule3dServerService& _server;
};

/// Without usable details, the download that waits for them ends as an error, and the user is told.
class Module3dCreateAssetDetailsCommand final : public ICommandWithParameters<Module3dCreateAssetDetailsCommandSignal> {
public:
    Module3dCreateAssetDetailsCommand(Models::ContentModel& content, SignalBus& signals, Services::Notifier& notifier)
        : _content(content), _signals(signals), _notifier(notifier) {}

    void Execute(const Module3dCreateAssetDetailsCommandSignal& signal) override;

private:
    // Not const, since a failure empties the kept action.
    Models::ContentModel& _content;
    SignalBus& _signals;
    const Services::Notifier& _notifier;
};

/// Resumes the kept action if it is a download whose details are known.
class Module3dProcessAssetDetailsCommand final : public ICommand {
public:
    Module3dProcessAssetDetailsCommand(Models::ContentModel& content, SignalBus& signals)
        : _content(content), _signals(signals) {}

    // If the details are still missing, the download stays where it is. So does an action of
    // another kind, such as an `AssetItemClickCommandSignal`.
    void Execute() override;

private:
    Models::ContentModel& _content;
    SignalBus& _signals;
};

// Sends the types and the callback along with the request, because the reply holds only ids and
// `SearchAssetCommand` needs both to finish.
class Module3dGetSearchAssetsCommand final : public ICommandWithParameters<Module3dGetSearchAssetsCommandSignal> {
public:
    explicit Module3dGetSearchAssetsCommand(Services::IModule3dServerService& server) : _server(server) {}

    void Execute(const Module3dGetSearchAssetsCommandSignal& signal) override {
        _server.GetSearch(signal.SearchValue, signal.CultureCode, signal.AssetTypes, signal.ClientAssetModels);
    }

private:
    Services::IModule3dServerService& _server;
};

// Turns the ids of the reply into the catalogue's assets of the wanted types. The callback is
// called only if the reply can be read.
class SearchAssetCommand final : public ICommandWithParameters<SearchAssetCommandSignal> {
public:
    SearchAssetCommand(Models::ContentModel& content, Services::Notifier& notifier)
        : _content(content), _notifier(notifier) {}

    void Execute(const SearchAssetCommandSignal& signal) override;

private:
    const Models::ContentModel& _content;
    const Services::Notifier& _notifier;
};

} // namespace VRK::Commands
