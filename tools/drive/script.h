#pragma once

#include <atomic>
#include <iosfwd>
#include <string>

#include "drive/driver.h"
#include "platform/base/log.h"

namespace VRK::Drive {

/// Notices the exceptions that are logged while it exists. A failure that the application handled, and reported, is
/// not one of them: the log shows it, and a script goes on.
class UnhandledErrors {
public:
    void ThrowIfAny() const;

private:
    std::atomic<int> _count = 0;
    Log::Sink _sink{[this](const Log::Entry& entry) { _count += entry.level == Log::Level::Exception; }};
};

/// Carries out one step a line, and writes what `tree` finds to `out`. Empty lines and those that begin with "#" are
/// skipped. The first step that fails, or after which there are `errors`, throws with its line number.
void RunScript(Driver& driver, std::istream& script, std::ostream& out, const UnhandledErrors& errors);

/// The steps, for a help text.
std::string DescribeSteps();

} // namespace VRK::Drive
