#pragma once

#include "platform/console/developer_console.h"
#include "platform/console/immediate_gui.h"

struct ImGuiInputTextCallbackData;

namespace VRK {

/// What is seen of the developer console: its button or, while it is open, its window.
class ConsoleWindow {
public:
    explicit ConsoleWindow(DeveloperConsole& console) : _console(console) {}

    void Update();

private:
    void ShowPopup();
    void ShowWindow();
    void ShowToolBar();
    void ShowLog();
    void ShowPrompt();
    void Recall(ImGuiInputTextCallbackData& field);

    DeveloperConsole& _console;
    ImmediateGui _gui;

    std::array<char, 512> _line{};
    std::string _enteredLine;
    /// How many commands back the prompt has gone.
    std::size_t _stepsBack = 0;
};

} // namespace VRK
