/*
 * Turns the program's arguments into a CommandLine and works out the data folder from it.
 * ParseCommandLine walks the arguments once, left to right, and returns at the first bad one, so a
 * caller gets either a full set of options or none. Only the form of a value is checked, not
 * whether a scene or demo of that name exists. ResolveDataDir is a separate step, as it also reads
 * the environment.
 */
#include "CommandLine.h"

#include "packages/timecontrol/WorldTimeConfig.h"

#include <charconv>
#include <cstdlib>

namespace app {

namespace {

// The whole text must be the number: from_chars stops at the first character it can't use, so
// "12x" yields 12 but leaves ptr before the x and is refused. Empty text, a leading plus or space
// and a value too large for T fail through ec, as does a minus sign when T is unsigned.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

std::string Usage() {
    return "usage: drillship [--headless] [--data-dir DIR] [--frames N] [--seed N]\n"
           "                 [--scene NAME] [--demo NAME] [--screenshot FILE.png]\n"
           "                 [--autoplay] [--log CHANNELS|all] [--world-time URL|off]\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // `++i` steps over the value, so the loop doesn't read it as an option. It is taken as it
        // stands, dashes included: `--frames -5` gets as far as the range check.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            return {std::nullopt, ""};
        } else if (a == "--headless") {
            line.headless = true;
        } else if (a == "--autoplay") {
            line.autoplay = true;
        } else if (a == "--data-dir") {
            if (!value(line.dataDir) || line.dataDir.empty()) return {std::nullopt, "--data-dir needs a folder"};
        } else if (a == "--frames") {
            int64_t n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 0) return {std::nullopt, "--frames needs a whole number >= 0"};
            line.frames = n;
        } else if (a == "--seed") {
            uint64_t n = 0;
            if (!value(v) || !ParseNumber(v, n)) return {std::nullopt, "--seed needs a whole number >= 0"};
            line.seed = n;
        } else if (a == "--scene") {
            if (!value(line.scene) || line.scene.empty()) return {std::nullopt, "--scene needs a scene name"};
        } else if (a == "--demo") {
            if (!value(line.demo) || line.demo.empty()) return {std::nullopt, "--demo needs a demo name"};
        } else if (a == "--screenshot") {
            if (!value(line.screenshot) || line.screenshot.empty()) return {std::nullopt, "--screenshot needs a file"};
        } else if (a == "--log") {
            if (!value(line.log) || line.log.empty()) return {std::nullopt, "--log needs channel names or all"};
        } else if (a == "--world-time") {
            namespace Control = Ostrel::Time::Control;
            if (!value(line.worldTime) || (line.worldTime != Control::WorldTimeConfig::Off &&
                                           !Control::WorldTimeConfig::IsWebAddress(line.worldTime)))
                return {std::nullopt, "--world-time needs an http:// or https:// address or off"};
        } else {
            return {std::nullopt, "unknown argument: " + a};
        }
    }
    return {line, ""};
}

std::string ResolveDataDir(const CommandLine& line) {
    if (!line.dataDir.empty()) return line.dataDir;
    // A variable set to nothing counts as unset; otherwise the path would start at the root. With
    // neither variable the folder is relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/drillship";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/drillship";
    return "drillship-data";
}

}  // namespace app
