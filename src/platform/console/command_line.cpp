/*
 * Splits a typed line into words, finds the command named by the first and passes them all to its
 * `run`, which checks their number and converts them with the `Convert` overloads. A known
 * command's line goes to the log and the history before it runs, so a line whose arguments did not
 * fit can still be recalled and mended. For a secret command, both get the name alone.
 */
#include "platform/console/command_line.h"

#include <iomanip>
#include <sstream>

#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace VRK {

namespace {

std::vector<std::string> WordsOf(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; stream >> std::quoted(word);) words.push_back(word);
    return words;
}

} // namespace

CommandLine::CommandLine() {
    Add("help", "List The Commands", this, &CommandLine::LogHelp);
}

void CommandLine::Execute(std::string_view line) {
    const Words words = WordsOf(line);
    if (words.empty()) return;

    // An unknown line is neither echoed nor remembered: it may be a secret command, mistyped.
    const Command* found = Find(words.front());
    if (!found) return Log::Warning("There is no such command. \"help\" lists them");

    // A push to `_commands` may move its elements, which would leave `found` dangling while the
    // handler still runs.
    const Command command = *found; // Its handler may add commands.
    const std::string shown = command.arguments == Arguments::Secret ? command.name : std::string(Trim(line));
    Log::Info("> {}", shown);
    // Only immediate repeats are dropped: a, a, b, a is remembered as a, b, a.
    if (_history.empty() || _history.back() != shown) _history.push_back(shown);

    Guarded([&] {
        if (!command.run(words)) Log::Warning("The arguments do not fit. {}: {}", command.name, command.help);
    });
}

bool CommandLine::HoldsSecret(std::string_view line) const {
    const Words words = WordsOf(line);
    const Command* command = words.size() > 1 ? Find(words.front()) : nullptr;
    return command && command->arguments == Arguments::Secret;
}

// A number too large for an `int`, such as 3000000000, is refused rather than wrapped.
bool CommandLine::Convert(const std::string& word, int& value) {
    const auto number = ParseInteger(word);
    if (!number || !std::in_range<int>(*number)) return false;
    value = static_cast<int>(*number);
    return true;
}

// The result tells whether the word was understood, not what it meant: "0" gives true with `value`
// false, and "yes" gives false.
bool CommandLine::Convert(const std::string& word, bool& value) {
    value = word == "1" || EqualsIgnoringCase(word, "true");
    return value || word == "0" || EqualsIgnoringCase(word, "false");
}

bool CommandLine::Convert(const std::string& word, std::string& value) {
    value = word;
    return true;
}

const CommandLine::Command* CommandLine::Find(std::string_view name) const {
    const auto command = std::ranges::find(_commands, name, &Command::name);
    return command == _commands.end() ? nullptr : &*command;
}

void CommandLine::LogHelp() const {
    std::string text = "Commands:";
    for (const Command& command : _commands) text += fmt::format("\n  {:<13}{}", command.name, command.help);
    Log::Info("{}", text);
}

} // namespace VRK
