/*
 * Declares the commands that lead feedback from the writing panel to the receipt, all working on
 * one shared `FeedbackModel`. Opening and sending also read the catalogue, while the small panel
 * commands just switch the model's two flags. The model fires its events on a change alone, so
 * repeating a show or hide does no harm.
 */
#pragma once

#include "content/catalogue/content_model.h"
#include "content/feedback/feedback_model.h"
#include "content/localization/localization_model.h"
#include "content/server/server_command.h"

namespace VRK::Commands {

/// Runs once the asset's details have arrived, since they name its file.
class ShowMainFeedbackPanelCommand final : public ICommandWithParameters<ShowMainFeedbackPanelCommandSignal> {
public:
    ShowMainFeedbackPanelCommand(Models::FeedbackModel& feedback, Models::ContentModel& content,
                                 Models::LocalizationModel& localization)
        : _feedback(feedback), _content(content), _localization(localization) {}

    void Execute(const ShowMainFeedbackPanelCommandSignal& signal) override;

private:
    Models::FeedbackModel& _feedback;
    const Models::ContentModel& _content;
    const Models::LocalizationModel& _localization;
};

// Needs the panel to have been opened first, since the file id it sends is the one stored then.
// The request is kept in the model, not here, so that others can reach it while it runs.
class SendFeedbackCommand final : public ServerCommand<SendFeedbackCommandSignal> {
public:
    SendFeedbackCommand(Services::ServerService& server, Models::FeedbackModel& feedback, Models::ContentModel& content)
        : ServerCommand(server), _feedback(feedback), _content(content) {}

    void Execute(const SendFeedbackCommandSignal& signal) override;

private:
    Models::FeedbackModel& _feedback;
    const Models::ContentModel& _content;
};

// Shares the model reference among the commands that need nothing else.
class FeedbackPanelCommand : public ICommand {
public:
    explicit FeedbackPanelCommand(Models::FeedbackModel& feedback) : _feedback(feedback) {}

protected:
    Models::FeedbackModel& _feedback;
};

// Leaves the title and the last key in place, so they last until the popup is hidden or the panel
// is opened anew.
class HideMainFeedbackPanelCommand final : public FeedbackPanelCommand {
public:
    using FeedbackPanelCommand::FeedbackPanelCommand;
    void Execute() override { _feedback.SetMainFeedbackActive(false); }
};

class ShowSentFeedbackPanelCommand final : public FeedbackPanelCommand {
public:
    using FeedbackPanelCommand::FeedbackPanelCommand;
    void Execute() override { _feedback.SetSentFeedbackActive(true); }
};

// Closes both panels, whichever of them is open, and clears the title.
class HideFeedbackPopupCommand final : public FeedbackPanelCommand {
public:
    using FeedbackPanelCommand::FeedbackPanelCommand;
    void Execute() override;
};

} // namespace VRK::Commands
