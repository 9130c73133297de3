/*
 * Defines the command line's flags and how their text becomes options. The device and size flags
 * go through callbacks, which write into the caller's options during parsing, so these must live
 * at least that long. A size is read by a parser of its own, which gives nothing for text it
 * refuses.
 */
#include "app/main_flags.h"

#include <CLI/CLI.hpp>

#include "platform/base/strings.h"

namespace VRK {

void AddApplicationFlags(CLI::App& commandLine, ApplicationOptions& options) {
    const auto setDevice = [&options](const std::string& name) {
        // "pc" becomes the tablet class. Other names never get here, as the check on the option
        // runs first.
        options.device = name == "phone" ? DeviceClass::Phone : DeviceClass::Tablet;
    };
    const auto setSize = [&options](const std::string& text) {
        options.size = ParseScreenSize(text);
        if (!options.size) throw CLI::ValidationError("--size", "expected a size such as 1280x800");
    };

    commandLine.add_option("--settings", options.settingsFiles, "A YAML file that overrides any of the settings")
        ->option_text("FILE")
        ->check(CLI::ExistingFile);
    commandLine.add_option("--data-dir", options.dataFolder, "Where to keep preferences, the cache and captures")
        ->option_text("DIR");
    commandLine.add_option_function<std::string>("--device", setDevice, "Which interface to show")
        ->option_text("pc|phone")
        ->check(CLI::IsMember({"pc", "phone"}));
    commandLine.add_option_function<std::string>("--size", setSize, "The size of the window, in pixels")
        ->option_text("WxH");
}

std::optional<Vector2Int> ParseScreenSize(std::string_view text) {
    const std::vector<std::string> sides = Split(text, 'x');
    // "1280" gives one part and "1280x800x2" three; both are refused.
    if (sides.size() != 2) return std::nullopt;

    // An empty optional compares as less than any number, so a side that is not a number fails the
    // first test. Both bounds are included.
    const auto isSide = [](std::optional<long long> length) { return length >= 16 && length <= 8192; };
    const auto width = ParseInteger(sides[0]);
    const auto height = ParseInteger(sides[1]);
    if (!isSide(width) || !isSide(height)) return std::nullopt;
    return Vector2Int(*width, *height);
}

} // namespace VRK
