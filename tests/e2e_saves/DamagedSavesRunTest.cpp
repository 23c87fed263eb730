/*
 * Damages one save file at a time in every listed way and checks that the next start still plays a
 * run and returns to the lobby. A single first start provides the seeded folder, and each case
 * copies it, damages its own copy and plays on it, a few cases in parallel. The checks run
 * afterwards, one case after another, on the stored output and the folders. They compare with the
 * seeded saves, to see that damaged bytes are set aside and that starting data is neither lost nor
 * doubled.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/e2e/GameProcess.h"
#include "tests/e2e/ProgramRun.h"
#include "tests/support/TextFile.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using E2e::DataFolder;
using E2e::Json;
using E2e::ReadSave;
using ::testing::Contains;
using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using Tests::ReadText;

// Long enough for the bot's first run to end and the game to go back to the lobby.
constexpr const char* kPlayArgs = "--autoplay --seed 1 --frames 6700";
// Whole runs are slow; a few at a time keep the machine usable.
constexpr std::size_t kAtOnce = 3;

const std::vector<std::string> kSaveFiles = {"UserInventory.sav", "PlayerData.sav",     "MetaData.sav",
                                             "RateUsData.sav",    "TimersSaveData.sav", "AnalyticsData.sav"};

// Valid JSON with the record's own members, each of a type it cannot hold.
std::string WrongShape(const std::string& original) {
    // The input must be a JSON object. Example: {"$type":"T","a":12,"b":{}} becomes
    // {"$type":"T","a":"many","b":7}.
    Json json = Json::parse(original);
    for (auto& [key, value] : json.items()) {
        // The type name stays intact, so the record is still recognisable and only its members are
        // wrong.
        if (key == "$type") continue;
        value = value.is_number() || value.is_boolean() ? Json("many") : Json(7);
    }
    return json.dump(2);
}

struct Damage {
    const char* name;
    // The bytes left in the file; nullopt removes it.
    std::function<std::optional<std::string>(const std::string&)> apply;
};

// Each case keeps a pointer to its entry here, which holds because the list is constant and lives
// as long as the program.
const std::vector<Damage> kDamages = {
    {"absent", [](const std::string&) { return std::nullopt; }},
    {"empty", [](const std::string&) { return std::string(); }},
    {"not JSON", [](const std::string&) { return std::string("\x01\x02 this is no save \xff"); }},
    {"cut short", [](const std::string& s) { return s.substr(0, s.size() / 2); }},
    {"wrong shape", [](const std::string& s) { return WrongShape(s); }},
};

// Matches by prefix, since the text after ".corrupt-" varies; for PlayerData.sav it finds names
// that begin with "PlayerData.sav.corrupt-".
std::vector<fs::path> SetAside(const DataFolder& data, const std::string& file) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(data.Path() / "Saves"))
        if (entry.path().filename().string().rfind(file + ".corrupt-", 0) == 0) found.push_back(entry.path());
    return found;
}

// An absent category yields a null value, which counts as empty and equals no real category, so
// the checks below fail on it instead of indexing a missing key.
Json Category(const Json& inventory, const std::string& name) {
    const auto& items = inventory["inventoryItems"];
    return items.contains(name) ? items[name] : Json();
}

// An installed copy of the game; each run outlasts the clock's first sync (30 s of game
// time), so it asks no one for the world time (--world-time off).
class OfflineGame {
public:
    // Members are initialised in declaration order, so _prefix must stay declared before
    // _installed: the installation needs the folder to exist.
    OfflineGame() : _installed(E2e::InstallGame(_prefix.Path())) {}
    bool Installed() const { return _installed; }
    E2e::ProgramRun Play(const DataFolder& data, const std::string& args) const {
        return E2e::RunProgramIn(data.Path(), _prefix.Path() / "bin" / "drillship",
                                 "--headless --log engine,scenes,autoplay --data-dir '" + data.Path().string() + "' " +
                                     E2e::OnThisMachine(args));
    }

private:
    // Holds the installed copy and removes it with this object, so the game must outlive every run
    // started from it.
    DataFolder _prefix;
    bool _installed = false;
};

// DataFolder cannot be copied or moved, so a case owns it through a pointer and can itself be
// moved into the vector. bytes stays empty when the damage removed the file.
struct Case {
    std::string file;
    const Damage* damage;
    std::optional<std::string> bytes;
    std::unique_ptr<DataFolder> data;
    E2e::ProgramRun run;
};

TEST(DamagedSavesRun, AnyOneSaveFileLostOrDamagedLeavesTheNextStartPlayable) {
    // A player after a first start, whose saves and preferences each case copies.
    const OfflineGame game;
    ASSERT_TRUE(game.Installed());
    DataFolder seeded;
    // The seeding run has no --autoplay, so nothing would tap the consent window.
    seeded.AcceptConsent();
    ASSERT_EQ(game.Play(seeded, "--frames 400").code, 0);
    const Json seededInventory = ReadSave(seeded, "UserInventory.sav");
    const Json seededMeta = ReadSave(seeded, "MetaData.sav");
    ASSERT_TRUE(seededMeta["planetIdToLoad"].is_string()) << "the first start seeded the player";

    std::vector<Case> cases;
    for (const std::string& file : kSaveFiles) {
        for (const Damage& damage : kDamages) {
            Case c{file, &damage, std::nullopt, std::make_unique<DataFolder>(), {}};
            fs::copy(seeded.Path(), c.data->Path(), fs::copy_options::recursive);
            const fs::path target = c.data->Path() / "Saves" / file;
            // The file is read before it is opened for writing, which truncates it. The bytes are
            // kept to compare with the copy the game sets aside.
            c.bytes = damage.apply(ReadText(target));
            if (c.bytes)
                std::ofstream(target, std::ios::binary | std::ios::trunc) << *c.bytes;
            else
                fs::remove(target);
            cases.push_back(std::move(c));
        }
    }
    // Six files with five damages make 30 cases, played in ten batches of three. The vector no
    // longer grows here, so the references held by the threads stay valid.
    for (std::size_t first = 0; first < cases.size(); first += kAtOnce) {
        std::vector<std::future<E2e::ProgramRun>> runs;
        for (std::size_t i = first; i < std::min(cases.size(), first + kAtOnce); ++i)
            runs.push_back(
                std::async(std::launch::async, [&game, &c = cases[i]] { return game.Play(*c.data, kPlayArgs); }));
        // get() waits for its run, so the next batch starts only when this one is done. The second
        // batch begins at first = 3, and its run 1 belongs to case 4.
        for (std::size_t i = 0; i < runs.size(); ++i) cases[first + i].run = runs[i].get();
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + ", " + c.damage->name);
        const DataFolder& data = *c.data;
        ASSERT_EQ(c.run.code, 0) << c.run.output;
        const auto aside = SetAside(data, c.file);
        if (c.bytes) {
            // Any damaged file that is still present must be set aside exactly once, the empty one
            // included. A removed file leaves nothing to set aside.
            ASSERT_EQ(aside.size(), 1u) << c.run.output;
            EXPECT_EQ(ReadText(aside[0]), *c.bytes) << "the damaged bytes are kept as they were";
        } else {
            EXPECT_TRUE(aside.empty());
        }

        EXPECT_THAT(c.run.output, HasSubstr("I autoplay: Run 1 started")) << c.run.output;
        EXPECT_THAT(c.run.output, ContainsRegex("I autoplay: Run [0-9]+ ended")) << c.run.output;
        EXPECT_THAT(E2e::ComposedScenes(c.run.output), Contains("Lobby")) << "the run led back to the lobby";
        const Json meta = ReadSave(data, "MetaData.sav");
        ASSERT_TRUE(meta["planetIdToLoad"].is_string()) << "a selected planet";
        const std::string planet = meta["planetIdToLoad"].get<std::string>();
        const auto& opened = meta["openedPlanets"]["$values"];
        EXPECT_NE(std::find(opened.begin(), opened.end(), planet), opened.end()) << "and it is open";
        // The ending is counted and the run's buffers reach the profile.
        EXPECT_GT(meta["planetSessionMap"].value(planet, 0), seededMeta["planetSessionMap"].value(planet, 0));
        // A run can end by empty fuel, full storage or a completed planet, so the three counts are
        // added and any one of them is enough.
        const int endings = meta["outOfFuelCount"].get<int>() + meta["reachMaxCapacityCount"].get<int>() +
                            static_cast<int>(meta["completedPlanets"]["$values"].size());
        EXPECT_GE(endings, 1) << "the run's end is saved";
        const Json inventory = ReadSave(data, "UserInventory.sav");
        EXPECT_FALSE(Category(inventory, "PlayerResources").empty()) << "it mined";

        // Start data is put back where it was lost and never doubled where it survived.
        EXPECT_EQ(Category(inventory, "skills"), Category(seededInventory, "skills"));
        EXPECT_EQ(Category(inventory, "wallet")["Hard"], Category(seededInventory, "wallet")["Hard"]);
        EXPECT_EQ(meta["openedPlanets"], seededMeta["openedPlanets"]);
        // Only the number of modules is compared, not their contents.
        EXPECT_EQ(meta["modulesData"]["allModules"]["$values"].size(),
                  seededMeta["modulesData"]["allModules"]["$values"].size());
    }
}

}  // namespace
