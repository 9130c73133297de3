/*
 * Shows either a small button or the open console, described afresh in each `Update`. All of it is
 * described inside `RunFrame`, where an entered line is only noted in `_enteredLine`; it is
 * executed once the frame has ended. The library edits `_line` in place and calls back into
 * `Recall` when the arrow keys ask for an older command.
 */
#include "platform/console/console_window.h"

#include <imgui.h>

#include "platform/scene/scene_object.h"

namespace VRK {

namespace {

constexpr float Margin = 12;
constexpr ImGuiWindowFlags Fixed = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove;

ImVec4 ColorOf(Log::Level level) {
    if (level < Log::Level::Warning) return {0.88f, 0.9f, 0.95f, 1};
    return level == Log::Level::Warning ? ImVec4{0.93f, 0.88f, 0.35f, 1} : ImVec4{1, 0.45f, 0.45f, 1};
}

/// In pieces, since the library indexes the corners of one text's glyphs with 16 bits, and an entry may be a whole
/// reply.
void ShowText(std::string_view text) {
    // A glyph has four corners, so a piece needs at most 8000 of the 65536 that 16 bits can
    // number. An entry of 4500 bytes is shown as 2000, 2000 and 500.
    constexpr std::size_t LongestPiece = 2000;
    for (std::size_t start = 0; start < text.size(); start += LongestPiece) {
        const std::string_view piece = text.substr(start, LongestPiece);
        ImGui::TextUnformatted(piece.data(), piece.data() + piece.size());
    }
}

} // namespace

void ConsoleWindow::Update() {
    _gui.RunFrame([this] { _console.IsOpen() ? ShowWindow() : ShowPopup(); });
    // The exchange clears the noted line as it hands it over, so it runs once and not again in the
    // next frame.
    if (!_enteredLine.empty()) _console.Commands().Execute(std::exchange(_enteredLine, {}));
}

void ConsoleWindow::ShowPopup() {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // The last argument is the pivot: the point given is where the middle of the window's right
    // side goes. On a screen of 1920 by 1080 that is x 1908, y 540.
    ImGui::SetNextWindowPos({screen.x - Margin, screen.y / 2}, ImGuiCond_Always, {1, 0.5f});
    ImGui::Begin("Popup", nullptr, Fixed | ImGuiWindowFlags_AlwaysAutoResize);
    if (ImGui::Button("Console", {72, 36})) _console.SetOpen(true);
    ImGui::End();
}

void ConsoleWindow::ShowWindow() {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({screen.x, std::floor(screen.y * 0.6f)});
    ImGui::Begin("Console", nullptr, Fixed);
    ShowToolBar();
    ImGui::Separator();
    ShowLog();
    ShowPrompt();
    ImGui::End();
}

void ConsoleWindow::ShowToolBar() {
    if (ImGui::Button("Close")) _console.SetOpen(false);
    ImGui::SameLine();
    if (ImGui::Button("Clear")) _console._log.Clear();

    for (const Ref<SceneObject>& object : _console._switches) {
        if (!object) continue;
        // The state is read from the object in each frame, so the box also follows changes made
        // elsewhere. The library alters this copy and returns true only when the user clicks.
        bool isOn = object->IsActiveSelf();
        ImGui::SameLine();
        if (ImGui::Checkbox(object->Name().c_str(), &isOn)) object->SetActive(isOn);
    }
}

void ConsoleWindow::ShowLog() {
    _console._log.Update();

    // A negative height is measured from the bottom: one row is left free for the prompt.
    ImGui::BeginChild("Log", {0, -ImGui::GetFrameHeightWithSpacing()});
    ImGui::PushTextWrapPos();
    for (const Log::Entry& entry : _console._log.Entries()) {
        ImGui::PushStyleColor(ImGuiCol_Text, ColorOf(entry.level));
        ShowText(entry.message);
        ImGui::PopStyleColor();
    }
    ImGui::PopTextWrapPos();
    // It follows the newest entry, unless the user has scrolled away from it.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
    ImGui::EndChild();
}

void ConsoleWindow::ShowPrompt() {
    ImGuiInputTextFlags flags = ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_CallbackHistory;
    if (_console.Commands().HoldsSecret(_line.data())) flags |= ImGuiInputTextFlags_Password;
    const auto recall = [](ImGuiInputTextCallbackData* field) {
        static_cast<ConsoleWindow*>(field->UserData)->Recall(*field);
        return 0;
    };

    // This gives the focus to the field that follows, and only in the frame in which the window
    // appears.
    if (ImGui::IsWindowAppearing()) ImGui::SetKeyboardFocusHere();
    ImGui::SetNextItemWidth(-1);
    if (ImGui::InputTextWithHint("##Prompt", "help", _line.data(), _line.size(), flags, recall, this)) {
        _enteredLine = _line.data();
        _line.fill('\0');
        _stepsBack = 0;
        // Enter takes the focus from the field; -1 means the item just made, so typing can go on.
        ImGui::SetKeyboardFocusHere(-1);
    }
}

// With a history of a, b, c, the first press of Up gives index 3 - 1, which is c; the third gives
// a, and a fourth stays there. Going down to zero steps leaves the prompt empty.
void ConsoleWindow::Recall(ImGuiInputTextCallbackData& field) {
    const std::vector<std::string>& history = _console.Commands().History();
    if (field.EventKey == ImGuiKey_UpArrow && _stepsBack < history.size()) ++_stepsBack;
    if (field.EventKey == ImGuiKey_DownArrow && _stepsBack > 0) --_stepsBack;

    field.DeleteChars(0, field.BufTextLen);
    if (_stepsBack > 0) field.InsertChars(0, history[history.size() - _stepsBack].c_str());
}

} // namespace VRK
