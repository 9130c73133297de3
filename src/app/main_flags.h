#pragma once

#include "app/options.h"

namespace CLI {
class App;
} // namespace CLI

namespace VRK {

/// Adds the application's flags to a command line. Parsing that fills `options`.
void AddApplicationFlags(CLI::App& commandLine, ApplicationOptions& options);

/// Reads "1280x800". None for anything else, and for a size that no screen has.
std::optional<Vector2Int> ParseScreenSize(std::string_view text);

} // namespace VRK
