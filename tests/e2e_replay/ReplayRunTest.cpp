#include <gtest/gtest.h>

#include "tests/e2e/GameProcess.h"
#include "tests/support/TextFile.h"
#include "platform/engine/FrameClockSource.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;
using E2e::DataFolder;
using E2e::Json;
using E2e::RunGameLogged;

using Files = std::map<std::string, std::string>;

// Every file under the data folder by its path in it, with its bytes.
Files ReadFiles(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).generic_string()] = Tests::ReadText(entry.path());
    return files;
}

void ExpectSameFiles(const Files& actual, const Files& expected) {
    for (const auto& [name, bytes] : expected) {
        ASSERT_TRUE(actual.contains(name)) << name;
        EXPECT_EQ(actual.at(name), bytes) << name << " differs between two runs of one seed";
    }
    EXPECT_EQ(actual.size(), expected.size());
}

// An autoplay of `frames` from a copy of `start` (an empty folder when none).
Files Autoplay(uint64_t seed, int frames, const fs::path* start = nullptr) {
    DataFolder data;
    if (start) fs::copy(*start, data.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const auto run =
        RunGameLogged(data, "--autoplay --seed " + std::to_string(seed) + " --frames " + std::to_string(frames));
    EXPECT_EQ(run.code, 0) << run.log.substr(0, 4000);
    EXPECT_NE(run.log.find("ended"), std::string::npos) << "a whole run was played\n" << run.log.substr(0, 4000);
    return ReadFiles(data.Path());
}

Json ReadJson(const fs::path& file) { return Json::parse(Tests::ReadText(file)); }
void WriteJson(const fs::path& file, const Json& json) { std::ofstream(file) << json.dump(2); }

// A player back from a first run who owns the refinery talent (a chance of one more result
// for each crafted or melted one) and had 400 of each open recipe queued a day before the
// headless clock's start: the lobby hands them out at its first frame, each with its chance.
void QueueRecipesWithChances(const DataFolder& data) {
    const fs::path saves = data.Path() / "Saves";
    Json inventory = ReadJson(saves / "UserInventory.sav");
    inventory["inventoryItems"]["skills"]["refinery_talent"] = 2.0;
    WriteJson(saves / "UserInventory.sav", inventory);

    Json meta = ReadJson(saves / "MetaData.sav");
    const double yesterday = static_cast<double>(engine::FrameClockSource::Definition{}.epochUnixSeconds - 86400);
    for (const char* kind : {"craftingData", "meltingData"}) {
        Json& execution = meta[kind];
        ASSERT_FALSE(execution["openedRecipes"]["$values"].empty()) << kind;
        Json entry = Json::object();
        entry["$type"] = "Meta.RecipeExecution.Data.RecipeProgressData, drillship";
        entry["recipeId"] = execution["openedRecipes"]["$values"][0];
        entry["recipeDuration"] = 60.0;
        entry["startDate"] = yesterday;
        entry["lastUpdateTime"] = yesterday;
        entry["remainingRecipesCount"] = 400.0;
        entry["doneRecipesCount"] = 0.0;
        entry["timer"] = 24000.0;
        entry["remainingTime"] = 24000.0;
        entry["remainingTimePercent"] = 0.0;
        entry["isBoosted"] = false;
        execution["recipesInProgress"]["$values"].push_back(entry);
    }
    WriteJson(saves / "MetaData.sav", meta);
}

TEST(ReplayRun, AFirstStartAutoplayedTwiceWithOneSeedWritesTheSameFolderToTheByte) {
    // Past the first run's end, the lobby it leads to and the next run's end.
    const Files first = Autoplay(7, 11200);
    ASSERT_TRUE(first.contains("Saves/MetaData.sav"));
    ASSERT_TRUE(first.contains("prefs.json"));
    ExpectSameFiles(Autoplay(7, 11200), first);
}

TEST(ReplayRun, ChancesFollowTheSeedOneSeedRepeatsThemAnotherDrawsOthers) {
    DataFolder start;
    ASSERT_EQ(RunGameLogged(start, "--autoplay --frames 6600").code, 0);
    QueueRecipesWithChances(start);

    // Through the lobby's first tutorials (the fuel talent, the hand on Play) to a whole run.
    const Files first = Autoplay(7, 6000, &start.Path());
    ExpectSameFiles(Autoplay(7, 6000, &start.Path()), first);
    const Files other = Autoplay(8, 6000, &start.Path());
    ASSERT_TRUE(other.contains("Saves/UserInventory.sav"));
    EXPECT_NE(other.at("Saves/UserInventory.sav"), first.at("Saves/UserInventory.sav"))
        << "another seed hands out other extra results";
}

}  // namespace
