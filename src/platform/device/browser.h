#pragma once

#include <string>
#include <vector>

#include "platform/base/callback.h"
#include "platform/base/files.h"
#include "platform/net/url.h"

namespace VRK {

/// Shows things in the user's other programs. Each call is false, and logs why, when nothing could be started. What was
/// started may still find nothing to show them with: `failed` is then called, in a later frame.
class IBrowser {
public:
    virtual ~IBrowser() = default;

    /// Refuses anything but an http or https address, since addresses come from the server.
    bool Open(const Url& address, Callback<> failed = {});
    bool OpenFolder(const Path& folder);

private:
    virtual bool Launch(const std::string& target, Callback<> failed) = 0;
};

/// Through the desktop's own opener, which tells by how it ends whether it found a program.
class DesktopBrowser final : public IBrowser, public Owner {
private:
    struct Opener {
        int processId;
        Callback<> failed;
    };

    bool Launch(const std::string& target, Callback<> failed) override;
    void Watch();

    std::vector<Opener> _openers;
};

/// Only notes what it was asked to show.
class SimulatedBrowser final : public IBrowser, public Owner {
public:
    std::vector<std::string> Opened;
    /// Off for a device that has no browser.
    bool CanOpen = true;
    /// On for one whose opener starts, and then finds no browser.
    bool ShowsNothing = false;

private:
    bool Launch(const std::string& target, Callback<> failed) override;
    void Fail();

    std::vector<Callback<>> _failures;
};

} // namespace VRK
