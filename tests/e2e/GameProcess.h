#pragma once

#include <nlohmann/json.hpp>

#include "tests/e2e/ProgramRun.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace E2e {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// An empty data folder of the test's own, removed afterwards.
class DataFolder {
public:
    DataFolder() {
        std::random_device rd;
        _path = fs::temp_directory_path() / ("drill_e2e_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(_path);
    }
    ~DataFolder() {
        std::error_code ec;
        fs::remove_all(_path, ec);
    }
    /// A player who accepted the consent window at an earlier start (the window itself
    /// waits for a tap that only --autoplay gives).
    void AcceptConsent() const { std::ofstream(_path / "prefs.json") << "{\"cons\": 1}"; }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

struct GameRun {
    int code = -1;
    std::string log;
};

// A run stays on this machine: the trusted clock asks no one for the world time unless
// the test points it at a server of its own with --world-time.
inline std::string OnThisMachine(const std::string& args) {
    return args.find("--world-time") == std::string::npos ? args + " --world-time off" : args;
}

// The built game, headless, on `data`, with the scene and bot log channels on.
inline GameRun RunGameLogged(const DataFolder& data, const std::string& args,
                             const std::string& channels = "engine,scenes,autoplay") {
    const auto ran = RunCommand(std::string(std::getenv("DRILL_BINARY_DIR")) + "/drillship --headless --log " +
                                channels + " --data-dir " + data.Path().string() + " " + OnThisMachine(args));
    return GameRun{ran.code, ran.output};
}

// The scenes whose containers were composed, in order.
inline std::vector<std::string> ComposedScenes(const std::string& log) {
    std::vector<std::string> scenes;
    std::istringstream lines(log);
    const std::string prefix = "I engine: Scene \"", suffix = "\" composed";
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(prefix, 0) != 0 || line.size() < prefix.size() + suffix.size()) continue;
        if (line.compare(line.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
        scenes.push_back(line.substr(prefix.size(), line.size() - prefix.size() - suffix.size()));
    }
    return scenes;
}

// Lines the game logged as errors.
inline std::vector<std::string> ErrorLines(const std::string& log) {
    std::vector<std::string> errors;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("E ", 0) == 0) errors.push_back(line);
    return errors;
}

inline Json ReadSave(const DataFolder& data, const std::string& name) {
    std::ifstream in(data.Path() / "Saves" / name);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

// Every save file by name, as parsed JSON.
inline std::map<std::string, Json> ReadSaves(const DataFolder& data) {
    std::map<std::string, Json> saves;
    for (const auto& entry : fs::directory_iterator(data.Path() / "Saves"))
        saves[entry.path().filename().string()] = ReadSave(data, entry.path().filename().string());
    return saves;
}

}  // namespace E2e
