#pragma once

#include <string>
#include <vector>

namespace VRK::Serving {

/// Runs a program, with no shell between, and waits for it. Throws unless it succeeds within a minute.
void RunProgram(std::vector<std::string> command);

} // namespace VRK::Serving
