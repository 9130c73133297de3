/*
 * Checks an address or a folder and passes it to `Launch`, which starts a helper process or, in
 * the simulated browser, only records the request. False means that nothing was started and
 * `failed` will not be called; true means only that the attempt has begun. A later failure is
 * reported through the callback in the `Completions` phase, which is hooked only while something
 * is pending.
 */
#include "platform/device/browser.h"

#include <glib.h>
#include <sys/wait.h>

#include "platform/base/log.h"
#include "platform/scene/runtime.h"

namespace VRK {

bool IBrowser::Open(const Url& address, Callback<> failed) {
    if (address.IsWeb()) return Launch(address.Text(), std::move(failed));

    // Not quoted: an address may carry a token.
    Log::Warning("Only http and https addresses are opened");
    return false;
}

bool IBrowser::OpenFolder(const Path& folder) {
    // With an error code to fill, a path that cannot be examined counts as no folder instead of
    // throwing.
    std::error_code ignored;
    if (std::filesystem::is_directory(folder, ignored)) return Launch(std::filesystem::absolute(folder), {});

    Log::Warning("There is no folder {}", folder.string());
    return false;
}

bool DesktopBrowser::Launch(const std::string& target, Callback<> failed) {
    std::string program = "xdg-open";
    // The argument list takes pointers to writable text and ends with a null, hence the local
    // copies.
    std::string argument = target;
    std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};

    // Silenced, because the helper quotes the address when it fails. It is waited for, since only its end tells
    // whether it found a browser.
    constexpr auto Flags = GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL |
                                       G_SPAWN_DO_NOT_REAP_CHILD);
    GError* error = nullptr;
    GPid opener = 0;
    const bool isStarted = g_spawn_async(nullptr, arguments.data(), nullptr, Flags, nullptr, nullptr, &opener, &error);
    if (error) Log::Warning("Cannot open the browser: {}", error->message);
    g_clear_error(&error);
    if (!isStarted) return false;

    _openers.push_back({opener, std::move(failed)});
    Runtime::Current().On(Phase::Completions).Add(this, &DesktopBrowser::Watch);
    return true;
}

void DesktopBrowser::Watch() {
    // The opener may go on for as long as the browser that it started runs.
    std::erase_if(_openers, [](const Opener& opener) {
        int status = 0;
        // Zero means that the opener still runs and stays listed. Its own number means that it has
        // ended and is now reaped; -1 means that it cannot be waited for, and it is dropped
        // without a report.
        const pid_t ended = waitpid(opener.processId, &status, WNOHANG);
        if (ended == 0) return false;
        if (ended == opener.processId && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            Log::Warning("The browser did not open: its opener ended with {}", status);
            opener.failed();
        }
        return true;
    });
    if (_openers.empty()) Runtime::Current().On(Phase::Completions).Remove(this, &DesktopBrowser::Watch);
}

bool SimulatedBrowser::Launch(const std::string& target, Callback<> failed) {
    if (!CanOpen) return false;
    if (!ShowsNothing) {
        Opened.push_back(target);
        return true;
    }
    _failures.push_back(std::move(failed));
    Runtime::Current().On(Phase::Completions).Add(this, &SimulatedBrowser::Fail);
    return true;
}

void SimulatedBrowser::Fail() {
    // Unhooking and emptying the list come before the calls, so a callback that launches again is
    // put in a fresh list and hooks `Fail` anew.
    Runtime::Current().On(Phase::Completions).Remove(this, &SimulatedBrowser::Fail);
    for (const Callback<>& fail : std::exchange(_failures, {})) fail();
}

} // namespace VRK
