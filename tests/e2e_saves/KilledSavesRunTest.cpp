/*
 * Plays the game binary to the end of its first run, kills it at chosen steps around the save made
 * there, and starts it again to check that the save folder is whole and consistent. A seeded
 * folder is the template: a probe run on a copy finds the number of the run-end save, and each
 * kill then works on a copy of its own. The killed games run in small parallel batches that store
 * their results, and the checks follow once the batches are done.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/GameProcess.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using E2e::ChildProcess;
using E2e::DataFolder;
using E2e::Json;
using E2e::ReadSave;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The kill steps below are computed from this number, so it has to match the files a save writes;
// the test asserts that on the seeded folder.
constexpr std::size_t kRecords = 6;
constexpr std::size_t kAtOnce = 3;

// DRILL_BINARY_DIR must be set, because a std::string cannot be built from the null that getenv
// returns for a missing variable.
std::string Game() { return std::string(std::getenv("DRILL_BINARY_DIR")) + "/drillship"; }

// Long enough for the bot's first run to end, and no more.
std::vector<std::string> PlayToTheRunsEnd(const DataFolder& data) {
    // The probe and the killed games share these arguments, so the save number found in the
    // probe's log stands for the same moment in the others.
    return {Game(),
            "--headless",
            "--autoplay",
            "--seed",
            "1",
            "--frames",
            "6200",
            "--world-time",
            "off",
            "--data-dir",
            data.Path().string(),
            "--log",
            "SaveSystem,autoplay"};
}

// How far the first run got into the saved records: its session, its resources and its
// coins come with the run's end, in two of the records.
struct RunRecorded {
    bool session = false;
    bool resources = false;
    bool coins = false;
};

RunRecorded Recorded(const DataFolder& data, const DataFolder& seeded) {
    const Json meta = ReadSave(data, "MetaData.sav");
    const Json seededMeta = ReadSave(seeded, "MetaData.sav");
    const std::string planet = meta["planetIdToLoad"].get<std::string>();
    const Json items = ReadSave(data, "UserInventory.sav")["inventoryItems"];
    const Json seededItems = ReadSave(seeded, "UserInventory.sav")["inventoryItems"];
    RunRecorded run;
    // A planet without an entry counts as 0 sessions, so going from no entry to 1 reads as
    // recorded.
    run.session = meta["planetSessionMap"].value(planet, 0) > seededMeta["planetSessionMap"].value(planet, 0);
    run.resources = items.contains("PlayerResources") && items["PlayerResources"].size() > 1;  // more than "$type"
    run.coins = items["wallet"].value("Coins", 0.0) > seededItems["wallet"].value("Coins", 0.0);
    return run;
}

// Sorted because directory_iterator gives no fixed order and the lists are compared as wholes; a
// leftover file shows up as an extra name.
std::vector<std::string> FileNames(const DataFolder& data) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(data.Path() / "Saves")) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

struct Kill {
    const char* when;
    std::size_t step;  // steps of the save done before the kill: records, journal, renames, end
    bool runSaved;
};

struct Case {
    const Kill* kill;
    std::unique_ptr<DataFolder> data;
    ChildProcess::End killed;
    std::string killedLog;
    E2e::GameRun start;
};

TEST(KilledSavesRun, AKillAtARunsEndInsideItsSaveOrAfterItLeavesTheNextStartAWholeFolderOfOneSave) {
#ifdef NDEBUG
    GTEST_SKIP() << "the kill point is a hook of test builds";
#endif
    DataFolder seeded;
    seeded.AcceptConsent();
    ASSERT_EQ(E2e::RunGameLogged(seeded, "--frames 400").code, 0);
    const auto sixFiles = FileNames(seeded);
    ASSERT_EQ(sixFiles.size(), kRecords);

    // Which save the run's end is: on a seeded folder every save is one group.
    DataFolder probe;
    fs::copy(seeded.Path(), probe.Path(), fs::copy_options::recursive);
    ChildProcess probed(PlayToTheRunsEnd(probe));
    ASSERT_EQ(probed.Wait().code, 0) << probed.Output();
    std::smatch runEnd;
    ASSERT_TRUE(std::regex_search(probed.Output(), runEnd, std::regex("I SaveSystem: Save ([0-9]+): run ended")))
        << probed.Output();
    const std::string group = runEnd[1];
    // Compared with itself the folder can show no gain in sessions or coins, so this mainly proves
    // that the seed holds no resources yet.
    const RunRecorded none = Recorded(seeded, seeded);
    ASSERT_FALSE(none.session || none.resources || none.coins);

    // With 6 records the steps are 0, 3, 6, 7, 10, 13 and 14. The journal at step 7 is the turning
    // point: before it the next start must show the state without the run, from it on the state
    // with the run.
    const std::vector<Kill> kills = {
        {"at the run's end", 0, false},
        {"inside its save, after half the records", kRecords / 2, false},
        {"inside its save, after every record", kRecords, false},
        {"inside its save, after the journal", kRecords + 1, true},
        {"inside its save, after half the renames", kRecords + 1 + kRecords / 2, true},
        {"inside its save, after every rename", 2 * kRecords + 1, true},
        {"after its save", 2 * kRecords + 2, true},
    };
    std::vector<Case> cases;
    for (const Kill& kill : kills) {
        Case c{&kill, std::make_unique<DataFolder>(), {}, {}, {}};
        fs::copy(seeded.Path(), c.data->Path(), fs::copy_options::recursive);
        cases.push_back(std::move(c));
    }
    // Seven cases in batches of three run as 3, 3 and 1. The threads hold references into cases,
    // so it must not grow here.
    for (std::size_t first = 0; first < cases.size(); first += kAtOnce) {
        std::vector<std::future<void>> runs;
        for (std::size_t i = first; i < std::min(cases.size(), first + kAtOnce); ++i)
            runs.push_back(std::async(std::launch::async, [&c = cases[i], &group] {
                ChildProcess game(PlayToTheRunsEnd(*c.data),
                                  {"DRILL_TEST_KILL_SAVE=" + group + ":" + std::to_string(c.kill->step)});
                c.killed = game.Wait();
                c.killedLog = game.Output();
                c.start = E2e::RunGameLogged(*c.data, "--frames 60", "SaveSystem");
            }));
        // Waits for the batch and rethrows what a thread threw.
        for (auto& run : runs) run.get();
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.kill->when);
        EXPECT_EQ(c.killed.signal, SIGKILL) << c.killedLog;
        EXPECT_THAT(c.killedLog, HasSubstr("I SaveSystem: Save " + group + ": run ended")) << c.killedLog;
        ASSERT_EQ(c.start.code, 0) << c.start.log;
        EXPECT_THAT(E2e::ErrorLines(c.start.log), IsEmpty()) << c.start.log;
        EXPECT_EQ(FileNames(*c.data), sixFiles) << "whole: nothing set aside, nothing left over";
        // True for steps 1 to 13. At step 0 the save has not begun and at 14 it has ended, so
        // neither recovery line may appear; step 3 must log the undo and step 7 the finish.
        const bool inside = c.kill->step > 0 && c.kill->step < 2 * kRecords + 2;
        const char* finished = "I SaveSystem: Finished the save that was under way";
        const char* undone = "I SaveSystem: Undid the save that was under way";
        EXPECT_EQ(c.start.log.find(finished) != std::string::npos, inside && c.kill->runSaved) << c.start.log;
        EXPECT_EQ(c.start.log.find(undone) != std::string::npos, inside && !c.kill->runSaved) << c.start.log;
        // Consistent: every record from before the run's end or every one from after it.
        const RunRecorded run = Recorded(*c.data, seeded);
        EXPECT_EQ(run.session, c.kill->runSaved);
        EXPECT_EQ(run.resources, c.kill->runSaved);
        EXPECT_EQ(run.coins, c.kill->runSaved);
    }
}

}  // namespace
