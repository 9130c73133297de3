#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/input/input_event.h"

namespace VRK {

/// Where events and the clipboard come from. This one stands for no window at all: nothing happens, and the clipboard
/// is its own.
class InputSource {
public:
    virtual ~InputSource() = default;

    /// What has happened since the last call, in order.
    virtual std::vector<InputEvent> Poll() { return {}; }
    virtual std::string Clipboard() const { return _clipboard; }
    virtual void SetClipboard(const std::string& text) { _clipboard = text; }

private:
    std::string _clipboard;
};

/// The events of the program's window, which must be open, and the desktop's clipboard.
std::unique_ptr<InputSource> MakeWindowInputSource();

} // namespace VRK
