#pragma once

#include "content/catalogue/content_model.h"
#include "content/fwd.h"
#include "core/signals/home_signals.h"
#include "home/home_command.h"
#include "platform/di/signal_bus.h"

/// The steps that frame every change of the grid.
namespace VRK::Commands {

class SaveContentPanelsCommand : public HomeCommandWith<SaveContentPanelsCommandSignal> {
public:
    using HomeCommandWith::HomeCommandWith;
    void Execute(const SaveContentPanelsCommandSignal& signal) override;
};

/// Gives every tile back to its pool, where it lets go of its thumbnail.
class ClearAllContentCommand : public HomeCommand {
public:
    using HomeCommand::HomeCommand;
    void Execute() override;
};

/// Scrolls back to the top.
class RefreshContentGridCommand : public HomeCommand {
public:
    using HomeCommand::HomeCommand;
    void Execute() override;
};

class SaveLastShownCategoryCommand : public HomeCommandWith<AnySignal> {
public:
    using HomeCommandWith::HomeCommandWith;
    void Execute(const AnySignal& signal) override { _home.LastShownCategory = signal; }
};

class SaveLastShownActivityCommand : public HomeCommandWith<AnySignal> {
public:
    using HomeCommandWith::HomeCommandWith;
    void Execute(const AnySignal& signal) override { _home.LastShownActivity = signal; }
};

class ClearLastShownActivityCommand : public HomeCommand {
public:
    using HomeCommand::HomeCommand;
    void Execute() override { _home.LastShownActivity = {}; }
};

/// Builds the grid that a search has replaced. User content is fetched anew, and shown when it arrives.
class ShowLastShownCategoryCommand : public HomeCommand {
public:
    ShowLastShownCategoryCommand(Models::HomeModel& home, SignalBus& signals, Models::UserContentAppModel& userContent)
        : HomeCommand(home), _signals(signals), _userContent(userContent) {}

    void Execute() override;

private:
    SignalBus& _signals;
    const Models::UserContentAppModel& _userContent;
};

template <bool AreShown>
class SetCategoryHeadersCommand : public ICommand {
public:
    explicit SetCategoryHeadersCommand(Models::ContentModel& content) : _content(content) {}
    void Execute() override { _content.SetCategoryWithHeadersActive(AreShown); }

private:
    Models::ContentModel& _content;
};

using ShowCategoryWithHeaderCommand = SetCategoryHeadersCommand<true>;
using HideCategoryWithHeaderCommand = SetCategoryHeadersCommand<false>;

class ClearBreadcrumbsCommand : public ICommand {
public:
    explicit ClearBreadcrumbsCommand(SignalBus& signals) : _signals(signals) {}
    void Execute() override { _signals.Fire(ResetAllBreadcrumbsViewSignal{}); }

private:
    SignalBus& _signals;
};

} // namespace VRK::Commands
