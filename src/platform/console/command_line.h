#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "platform/base/callback.h"

namespace VRK {

/// Named commands with typed arguments, run from a line of text. Whatever it has to say goes to the log. "help" lists
/// the commands.
class CommandLine : public Owner {
public:
    /// Whether a command's arguments may be shown, logged and remembered.
    enum class Arguments { Plain, Secret };

    CommandLine();

    /// The handler is a method or function of `owner` that takes `Parameters`, each an `int`, a `bool` or a string.
    template <class... Parameters, class O, class F>
    void Add(std::string name, std::string help, O* owner, F handler, Arguments arguments = Arguments::Plain) {
        const auto run = [call = Callback<Parameters...>(owner, std::move(handler))](const Words& words) {
            std::tuple<Parameters...> values;
            if (words.size() != sizeof...(Parameters) + 1) return false;

            std::size_t index = 0;
            const bool isValid =
                std::apply([&](auto&... value) { return (Convert(words[++index], value) && ...); }, values);
            if (isValid) std::apply(call, values);
            return isValid;
        };
        _commands.push_back({std::move(name), std::move(help), arguments, run});
    }

    /// Words are parted by spaces, except within double quotes.
    void Execute(std::string_view line);
    /// Whether the line, perhaps unfinished, has come to arguments that are secret.
    bool HoldsSecret(std::string_view line) const;
    /// The known commands that were run, the oldest first, without any secret arguments.
    const std::vector<std::string>& History() const { return _history; }

private:
    using Words = std::vector<std::string>;

    struct Command {
        std::string name;
        std::string help;
        Arguments arguments;
        /// False when the words after the name do not fit.
        std::function<bool(const Words&)> run;
    };

    static bool Convert(const std::string& word, int& value);
    static bool Convert(const std::string& word, bool& value);
    static bool Convert(const std::string& word, std::string& value);

    const Command* Find(std::string_view name) const;
    void LogHelp() const;

    std::vector<Command> _commands;
    std::vector<std::string> _history;
};

} // namespace VRK
