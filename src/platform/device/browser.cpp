#include "platform/device/browser.h"

#include <glib.h>

#include "platform/base/log.h"

namespace VRK {

bool IBrowser::Open(const Url& address) {
    if (address.IsWeb()) return Launch(address.Text());

    // Not quoted: an address may carry a token.
    Log::Warning("Only http and https addresses are opened");
    return false;
}

bool IBrowser::OpenFolder(const Path& folder) {
    std::error_code ignored;
    if (std::filesystem::is_directory(folder, ignored)) return Launch(std::filesystem::absolute(folder));

    Log::Warning("There is no folder {}", folder.string());
    return false;
}

bool DesktopBrowser::Launch(const std::string& target) {
    std::string program = "xdg-open";
    std::string argument = target;
    std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};

    // Silenced, because the helper quotes the address when it fails.
    constexpr auto Flags = GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL);
    GError* error = nullptr;
    const bool isStarted = g_spawn_async(nullptr, arguments.data(), nullptr, Flags, nullptr, nullptr, nullptr, &error);
    if (error) Log::Warning("Cannot open the browser: {}", error->message);
    g_clear_error(&error);
    return isStarted;
}

bool SimulatedBrowser::Launch(const std::string& target) {
    if (CanOpen) Opened.push_back(target);
    return CanOpen;
}

} // namespace VRK
