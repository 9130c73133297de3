#include "platform/console/developer_console.h"

#include "platform/console/console_window.h"
#include "platform/input/input.h"
#include "platform/scene/runtime.h"

namespace VRK {

DeveloperConsole::DeveloperConsole() {
    // These must be older: the input is read before the console takes its share, and both outlive the window.
    Service<Input>();
    Service<Rendering>();
    Runtime::Current().On(Phase::Input).Add(this, &DeveloperConsole::Update);
}

DeveloperConsole::~DeveloperConsole() = default;

void DeveloperConsole::Update() {
    if (!_isOpen && !_isPopupVisible) return _window.reset();

    if (!_window) _window = std::make_unique<ConsoleWindow>(*this);
    _window->Update();
}

} // namespace VRK
