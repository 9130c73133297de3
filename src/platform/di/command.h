#pragma once

#include "platform/base/owner.h"
#include "platform/di/signal.h"

namespace VRK {

/// One use case, run by a signal. Each binding makes its own command at the first firing, and keeps it.
class ICommand : public Owner {
public:
    virtual void Execute() = 0;
};

/// A command that reads its signal. One that is bound to several signal classes takes them as `AnySignal`.
template <class Signal = AnySignal>
class ICommandWithParameters : public Owner {
public:
    virtual void Execute(const Signal& signal) = 0;
};

} // namespace VRK
