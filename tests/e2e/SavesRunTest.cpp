#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const std::set<std::string> kSaveFiles = {"UserInventory.sav", "PlayerData.sav",     "MetaData.sav",
                                          "RateUsData.sav",    "TimersSaveData.sav", "AnalyticsData.sav"};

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
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

int RunGame(const DataFolder& data, const std::string& args = "") {
    const std::string command = std::string(std::getenv("DRILL_BINARY_DIR")) +
                                "/drillship --headless --frames 60 --data-dir " + data.Path().string() + " " + args +
                                " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every save file by name, as parsed JSON.
std::map<std::string, Json> ReadSaves(const DataFolder& data) {
    std::map<std::string, Json> saves;
    for (const auto& entry : fs::directory_iterator(data.Path() / "Saves")) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        saves[entry.path().filename().string()] = Json::parse(text.str());
    }
    return saves;
}

std::set<std::string> Names(const std::map<std::string, Json>& saves) {
    std::set<std::string> names;
    for (const auto& [name, json] : saves) names.insert(name);
    return names;
}

// What a run of the game may move in the player record: its play time stretch.
Json WithoutPlaytime(Json playerData) {
    playerData.erase("playtime");
    playerData.erase("currentSessionStartUtcTime");
    return playerData;
}

TEST(SavesRun, AFirstStartWritesTheSixSaveFilesAndASecondStartKeepsThem) {
    DataFolder data;
    ASSERT_EQ(RunGame(data), 0);
    const auto first = ReadSaves(data);
    EXPECT_EQ(Names(first), kSaveFiles);
    for (const auto& [name, json] : first) EXPECT_TRUE(json.contains("$type")) << name;

    ASSERT_EQ(RunGame(data), 0);
    const auto second = ReadSaves(data);
    ASSERT_EQ(Names(second), kSaveFiles) << "nothing set aside as unreadable, nothing added";
    for (const auto& name : kSaveFiles) {
        if (name == "PlayerData.sav")
            EXPECT_EQ(WithoutPlaytime(second.at(name)), WithoutPlaytime(first.at(name)));
        else
            EXPECT_EQ(second.at(name), first.at(name)) << name;
    }
    EXPECT_GE(second.at("PlayerData.sav")["playtime"].get<int>(), first.at("PlayerData.sav")["playtime"].get<int>());
}

TEST(SavesRun, TheFirstSceneThatStartsSeedsTheNewPlayerOnce) {
    for (const char* scene : {"Game", "Lobby"}) {
        SCOPED_TRACE(scene);
        DataFolder data;
        ASSERT_EQ(RunGame(data, std::string("--scene ") + scene), 0);
        const auto first = ReadSaves(data);
        const auto& player = first.at("PlayerData.sav");
        EXPECT_TRUE(player["dataInitialized"].get<bool>());
        EXPECT_GT(player["installTime"].get<int>(), 0);
        EXPECT_EQ(first.at("MetaData.sav")["planetIdToLoad"], "p_1");
        const auto& items = first.at("UserInventory.sav")["inventoryItems"];
        EXPECT_EQ(items["wallet"]["Hard"], 50.0);
        EXPECT_EQ(items["skills"]["base_talent"], 0.0);

        ASSERT_EQ(RunGame(data, std::string("--scene ") + scene), 0);
        const auto second = ReadSaves(data);
        EXPECT_EQ(second.at("UserInventory.sav"), first.at("UserInventory.sav")) << "granted once only";
        EXPECT_EQ(second.at("MetaData.sav"), first.at("MetaData.sav"));
        EXPECT_EQ(second.at("PlayerData.sav")["installTime"], player["installTime"]);
    }
}

}  // namespace
