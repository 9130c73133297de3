#pragma once

#include "platform/base/ref.h"
#include "platform/console/command_line.h"
#include "platform/console/fwd.h"
#include "platform/console/log_tail.h"
#include "platform/scene/fwd.h"

namespace VRK {

/// A window over everything else that shows the log and takes commands, and a small button that opens it. A service.
/// While both are hidden, as they are at first, it only keeps the log.
class DeveloperConsole : public Owner {
public:
    DeveloperConsole();
    ~DeveloperConsole() override;

    CommandLine& Commands() { return _commands; }
    /// Gives the window a check box that switches an object on and off, under the object's name.
    void AddSwitch(Ref<SceneObject> object) { _switches.push_back(std::move(object)); }

    bool IsPopupVisible() const { return _isPopupVisible; }
    void SetPopupVisible(bool isVisible) { _isPopupVisible = isVisible; }
    bool IsOpen() const { return _isOpen; }
    void SetOpen(bool isOpen) { _isOpen = isOpen; }

private:
    friend class ConsoleWindow;

    void Update();

    CommandLine _commands;
    LogTail _log{500};
    std::vector<Ref<SceneObject>> _switches;
    bool _isPopupVisible = false;
    bool _isOpen = false;
    std::unique_ptr<ConsoleWindow> _window;
};

} // namespace VRK
