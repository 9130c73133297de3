/*
 * Gives the note commands their shared services and the callbacks that settle a change. A change
 * is sent with the callback from Settling, which passes a clear outcome straight on and otherwise
 * has Look fetch the asset's notes and test them. Either way one yes or no reaches the callback
 * from Telling, which informs the caller and shows a message on failure.
 */
#pragma once

#include "content/popups/notifier.h"
#include "content/server/records/notes.h"
#include "content/server/server_service.h"
#include "core/signals/note_signals.h"
#include "platform/di/command.h"
#include "platform/di/signal_bus.h"

/// The requests for a user's notes. Each says so when it fails.
namespace VRK::Commands {

// The services are held by reference, so they must outlive the command and the callbacks it hands
// out.
template <class Signal>
class NoteCommand : public ICommandWithParameters<Signal> {
public:
    NoteCommand(Services::ServerService& server, SignalBus& signals, Services::Notifier& notifier)
        : _server(server), _signals(signals), _notifier(notifier) {}

protected:
    // Keeps the pointer and not the text, so the key must live as long as the callback, as a
    // constant does.
    Callback<> Saying(const char* failureKey) {
        return {this, [this, failureKey] { _notifier.ShowMessage(failureKey); }};
    }

    /// Hands the outcome of a change on to `done`.
    Callback<bool> Telling(Callback<bool> done, const char* failureKey) {
        // The caller hears first, so it has put its own state in order before the message shows.
        return {this, [done = std::move(done), say = Saying(failureKey)](bool isDone) {
                    done(isDone);
                    if (!isDone) say();
                }};
    }

    /// Tells `done` whether the asset's notes, as the server has them now, show a change whose reply was lost.
    void Look(int assetId, std::function<bool(const std::vector<Server::AssetNoteModel>&)> isDone, Callback<bool> done,
              const Callback<std::shared_ptr<HttpRequest>>& sent = {}) {
        // Notes that could not be fetched arrive as null and count as not done. The request goes
        // to `sent`, so a caller that follows the change can abort this look as well.
        sent(_server.FindNotes(
            assetId, {this, [isDone = std::move(isDone), done](const auto* notes) { done(notes && isDone(*notes)); }}));
    }

    /// Tells `done` how a change ended, once what the server holds has told where its reply did not.
    Callback<Services::Changed> Settling(int assetId,
                                         std::function<bool(const std::vector<Server::AssetNoteModel>&)> isDone,
                                         Callback<bool> done, Callback<std::shared_ptr<HttpRequest>> sent = {}) {
        return {this, [this, assetId, isDone = std::move(isDone), done, sent](Services::Changed changed) {
                    // Yes gives true and No gives false without another request; only Unknown
                    // costs a look at the server.
                    if (changed != Services::Changed::Unknown) return done(changed == Services::Changed::Yes);
                    Look(assetId, isDone, done, sent);
                }};
    }

    Services::ServerService& _server;
    SignalBus& _signals;
    Services::Notifier& _notifier;
};

// Only sends; the notes come back by way of GetAllNotesResponseCommand.
class GetAllNotesCommand final : public NoteCommand<GetAllNotesCommandSignal> {
public:
    using NoteCommand::NoteCommand;
    void Execute(const GetAllNotesCommandSignal& signal) override;
};

class GetAllNotesResponseCommand final : public NoteCommand<GetAllNotesResponseCommandSignal> {
public:
    using NoteCommand::NoteCommand;
    void Execute(const GetAllNotesResponseCommandSignal& signal) override;
};

// Either sends a note at once or, when an earlier attempt may have made it, looks for it first and
// sends it only if the signal allows.
class AddNoteCommand final : public NoteCommand<AddNoteCommandSignal> {
public:
    using NoteCommand::NoteCommand;
    void Execute(const AddNoteCommandSignal& signal) override;

private:
    void Send(const AddNoteCommandSignal& signal);
    void Fail();
};

// Reads the reply to an add, and keeps a refusal apart from a reply that cannot be read.
class AddNoteResponseCommand final : public NoteCommand<AddNoteResponseCommandSignal> {
public:
    using NoteCommand::NoteCommand;
    void Execute(const AddNoteResponseCommandSignal& signal) override;
};

// Passes `Sent` on for the update and for the look that may follow, so both can be aborted.
class UpdateNoteCommand final : public NoteCommand<UpdateNoteCommandSignal> {
public:
    using NoteCommand::NoteCommand;
    void Execute(const UpdateNoteCommandSignal& signal) override;
};

// Hands out no request, so a deletion cannot be aborted by its caller.
class DeleteNoteCommand final : public NoteCommand<DeleteNoteCommandSignal> {
public:
    using NoteCommand::NoteCommand;
    void Execute(const DeleteNoteCommandSignal& signal) override;
};

} // namespace VRK::Commands
