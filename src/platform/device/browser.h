#pragma once

#include <string>
#include <vector>

#include "platform/base/files.h"
#include "platform/net/url.h"

namespace VRK {

/// Shows things in the user's other programs. Each call is false, and logs why, when nothing could be started.
class IBrowser {
public:
    virtual ~IBrowser() = default;

    /// Refuses anything but an http or https address, since addresses come from the server.
    bool Open(const Url& address);
    bool OpenFolder(const Path& folder);

private:
    virtual bool Launch(const std::string& target) = 0;
};

class DesktopBrowser final : public IBrowser {
    bool Launch(const std::string& target) override;
};

/// Only notes what it was asked to show.
class SimulatedBrowser final : public IBrowser {
public:
    std::vector<std::string> Opened;
    /// Off for a device that has no browser.
    bool CanOpen = true;

private:
    bool Launch(const std::string& target) override;
};

} // namespace VRK
