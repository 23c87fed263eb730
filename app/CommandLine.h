#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    bool headless = false;
    std::string dataDir;  // empty: $XDG_DATA_HOME/drillship
    std::optional<int64_t> frames;
    std::optional<uint64_t> seed;  // empty: random sources seeded as they like
    std::string scene;             // empty: start in "Loading"
    std::string demo;
    std::string screenshot;
    bool autoplay = false;
    std::string log;        // comma-separated channels or "all"
    std::string worldTime;  // empty: the world-time config asset's address; "off": none
};

struct ParseResult {
    std::optional<CommandLine> line;  // empty on error or --help
    std::string error;                // empty with --help
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

/// The data directory the game writes to: --data-dir, else $XDG_DATA_HOME/drillship,
/// else ~/.local/share/drillship.
std::string ResolveDataDir(const CommandLine& line);

}  // namespace app
