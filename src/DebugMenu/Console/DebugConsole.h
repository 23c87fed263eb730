#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace DebugMenu::Console {

/// The developer console's command line: turns a typed line such as "add_coins 500" into
/// the matching DebugCommandsProvider event, and answers with one line of text.
class DebugConsole {
public:
    struct Command {
        std::string name;
        /// The arguments as typed, e.g. "<itemId> <count>"; empty for none.
        std::string arguments;
        std::string description;
        /// Raises the event when the arguments parse; false leaves it unraised.
        std::function<bool(const std::vector<std::string>& arguments)> run;
        /// How many handlers listen to the command's event now.
        std::function<std::size_t()> listeners;
        std::size_t argumentCount = 0;
    };

    DebugConsole();

    /// Every command in the provider's order, then "help".
    const std::vector<Command>& Commands() const { return _commands; }
    /// Runs one line; the answer names what happened (or why nothing did).
    std::string Execute(std::string_view line) const;

private:
    std::string Help() const;

    std::vector<Command> _commands;
};

}  // namespace DebugMenu::Console
