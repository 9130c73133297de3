#pragma once

#include "home/home_model.h"
#include "platform/di/command.h"

namespace VRK::Commands {

/// A command that works on the home model.
class HomeCommand : public ICommand {
public:
    explicit HomeCommand(Models::HomeModel& home) : _home(home) {}

protected:
    Models::HomeModel& _home;
};

/// The same for one that reads its signal.
template <class Signal>
class HomeCommandWith : public ICommandWithParameters<Signal> {
public:
    explicit HomeCommandWith(Models::HomeModel& home) : _home(home) {}

protected:
    Models::HomeModel& _home;
};

} // namespace VRK::Commands
