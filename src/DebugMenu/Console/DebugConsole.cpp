/*
 * Turns one typed line into one raise of a static event. The constructor fills a table whose rows
 * pair a name and help text with a function that parses the arguments and raises the event, and
 * with another that counts the event's listeners. Execute splits the line on whitespace, finds the
 * row by exact name, checks the argument count, runs the row and words the answer from the
 * outcome. The console doesn't touch the game's services itself: they react through whoever
 * subscribed to the event.
 */
#include "DebugMenu/Console/DebugConsole.h"

#include "DebugMenu/DebugCommandsProvider.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

namespace DebugMenu::Console {

namespace {

using Provider = DebugCommandsProvider;
using Arguments = std::vector<std::string>;

// Parses the whole text or nothing: "500" and "-1" give a value, while "5x", "+5" and the empty
// text give nullopt.
template <class T>
std::optional<T> Number(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // from_chars stops quietly at the first character it can't use, so the error code alone would
    // let "5x" pass as 5. A number too large for T arrives here as an error.
    if (error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Keeps the accessor, not a count, so the number is read afresh at each call and follows later
// subscribing and unsubscribing.
template <class... Args>
std::function<std::size_t()> Listeners(core::Event<Args...>& (*event)()) {
    return [event] { return event().Count(); };
}

template <class... Args>
DebugConsole::Command NoArguments(std::string name, std::string description, core::Event<Args...>& (*event)()) {
    return {std::move(name),
            "",
            std::move(description),
            [event](const Arguments&) {
                event().Raise();
                return true;
            },
            Listeners(event),
            0};
}

// The argument is read as a double, so "2.5" is accepted. A false return makes Execute answer with
// the usage line.
DebugConsole::Command OneNumber(std::string name, std::string description, core::Event<double>& (*event)()) {
    return {std::move(name),
            "<count>",
            std::move(description),
            [event](const Arguments& a) {
                const auto count = Number<double>(a[0]);
                if (!count) return false;
                event().Raise(*count);
                return true;
            },
            Listeners(event),
            1};
}

// The id goes on as typed, with no check that such an item exists; only the count has to parse.
DebugConsole::Command IdAndCount(std::string name, std::string description,
                                 core::Event<const std::string&, double>& (*event)()) {
    return {std::move(name),
            "<itemId> <count>",
            std::move(description),
            [event](const Arguments& a) {
                const auto count = Number<double>(a[1]);
                if (!count) return false;
                event().Raise(a[0], *count);
                return true;
            },
            Listeners(event),
            2};
}

// Both numbers are parsed before the raise, so one bad value leaves the event unraised. A duration
// of -1 gets no special treatment here and is passed on like any other number.
DebugConsole::Command Booster(std::string name, std::string description,
                              core::Event<const std::string&, float, float>& (*event)()) {
    return {std::move(name),
            "<id> <multiplier> <duration>",
            std::move(description),
            [event](const Arguments& a) {
                const auto multiplier = Number<float>(a[1]);
                const auto duration = Number<float>(a[2]);
                if (!multiplier || !duration) return false;
                event().Raise(a[0], *multiplier, *duration);
                return true;
            },
            Listeners(event),
            3};
}

}  // namespace

// The number that closes each row must cover the highest index its function reads: the function
// for "add_module" reads a[2], so its row says 3. Rows stand in the order in which Help prints
// them.
DebugConsole::DebugConsole() {
    _commands = {
        NoArguments("reload_game", "loads the run's scene anew", &Provider::OnReloadGame),
        Booster("add_melting_booster", "a melting speed booster (duration -1: permanent)",
                &Provider::OnAddMeltingTimerBooster),
        Booster("add_crafting_booster", "a crafting speed booster (duration -1: permanent)",
                &Provider::OnAddCraftingTimerBooster),
        OneNumber("add_coins", "coins into the wallet", &Provider::OnAddCoins),
        OneNumber("add_hard", "hard currency into the wallet", &Provider::OnAddHard),
        IdAndCount("add_resource", "one resource", &Provider::OnAddResources),
        OneNumber("add_all_resources", "the count of every resource", &Provider::OnAddAllResources),
        IdAndCount("remove_resource", "takes a resource away when that many are held", &Provider::OnTryRemoveResource),
        {"add_module", "<id> <level> <category>", "a module, got as \"debug\"",
         [](const Arguments& a) {
             // Whole numbers only: for "1.5" the parser stops at the dot and the command is
             // refused.
             const auto level = Number<int32_t>(a[1]);
             const auto category = Number<int32_t>(a[2]);
             if (!level || !category) return false;
             Provider::OnAddModule().Raise(a[0], *level, *category);
             return true;
         },
         Listeners(&Provider::OnAddModule), 3},
        {"add_completed_planet", "<id>", "marks a planet completed",
         [](const Arguments& a) {
             Provider::OnAddCompletedPlanet().Raise(a[0]);
             return true;
         },
         Listeners(&Provider::OnAddCompletedPlanet), 1},
        {"add_shuttle", "<stars> <count>", "shuttles (at least one, of at least one star)",
         [](const Arguments& a) {
             // Zero and negative numbers parse and are raised as they are; the handler lifts them
             // to 1.
             const auto stars = Number<int32_t>(a[0]);
             const auto count = Number<int32_t>(a[1]);
             if (!stars || !count) return false;
             Provider::OnAddShuttle().Raise(*stars, *count);
             return true;
         },
         Listeners(&Provider::OnAddShuttle), 2},
        NoArguments("enable_base_missions", "switches the main missions on", &Provider::OnEnableBaseMissions),
        NoArguments("enable_temporary_missions", "switches the daily missions on",
                    &Provider::OnEnableTemporaryMissions),
        NoArguments("unlock_all_features", "unlocks every lobby feature", &Provider::OnUnlockAllFeature),
        NoArguments("show_rate_us", "opens the rate-us popup whatever its rules say", &Provider::OnShowRateUs),
        NoArguments("show_mediation_debugger", "opens the ad mediation's debugger", &Provider::OnShowMediationDebugger),
    };
}

std::string DebugConsole::Execute(std::string_view line) const {
    std::istringstream words{std::string(line)};
    std::string name;
    // An empty or blank line gets an empty answer, not the "unknown command" one.
    if (!(words >> name)) return "";
    Arguments arguments;
    for (std::string word; words >> word;) arguments.push_back(word);
    // "help" has no row in the table, so it is matched here first; words typed after it are
    // ignored.
    if (name == "help") return Help();
    for (const auto& command : _commands) {
        if (command.name != name) continue;
        const std::string usage = "usage: " + command.name + (command.arguments.empty() ? "" : " " + command.arguments);
        // The count is compared first, and the short circuit keeps run from indexing past the end
        // of the arguments.
        if (arguments.size() != command.argumentCount || !command.run(arguments)) return usage;
        // Asked only after the event was raised: with no listeners the raise reached nobody, and
        // the answer says so instead of "done".
        if (command.listeners() == 0) return name + ": nothing listens here (the commands work in the lobby)";
        // "done" means the event was raised and has a listener, not that the service did what was
        // asked. The line is echoed without its leading blanks: "  add_coins 500" gives "done:
        // add_coins 500".
        return "done: " + std::string(line.substr(line.find_first_not_of(" \t")));
    }
    return "unknown command \"" + name + "\" (help lists them)";
}

// Writes one line per row, such as "add_coins <count> - coins into the wallet"; the closing help
// line has no line break after it.
std::string DebugConsole::Help() const {
    std::string text;
    for (const auto& command : _commands) {
        text += command.name;
        if (!command.arguments.empty()) text += " " + command.arguments;
        text += " - " + command.description + "\n";
    }
    return text + "help - this list";
}

}  // namespace DebugMenu::Console
