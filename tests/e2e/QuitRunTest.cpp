#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/GameProcess.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using E2e::ChildProcess;
using E2e::DataFolder;
using E2e::ReadSave;
using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::string Game() { return std::string(std::getenv("DRILL_BINARY_DIR")) + "/drillship"; }

// An autoplayed game that would go on for an hour of game time.
std::vector<std::string> LongGame(const DataFolder& data, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {Game(),   "--autoplay",         "--seed", "1",          "--frames",
                                     "216000", "--world-time",       "off",    "--data-dir", data.Path().string(),
                                     "--log",  "SaveSystem,autoplay"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The autoplay log marks a run's start, where the scene's own save is written; the play
// time the quit adds counts in whole seconds, so the signal comes a little later.
void PlayOnAWhile() { std::this_thread::sleep_for(std::chrono::milliseconds(2500)); }

// What the quit path writes and an earlier save could not: the play time up to the end.
void ExpectTheQuitWroteTheSaves(const ChildProcess& game, const DataFolder& data, const E2e::Json& playerDuringRun) {
    EXPECT_THAT(game.Output(), ContainsRegex("I SaveSystem: Save [0-9]+: quit\nI SaveSystem: Save [0-9]+: focus lost"))
        << game.Output();
    EXPECT_THAT(E2e::ErrorLines(game.Output()), IsEmpty()) << game.Output();
    EXPECT_GT(ReadSave(data, "PlayerData.sav")["playtime"].get<int>(), playerDuringRun["playtime"].get<int>());
}

TEST(QuitRun, ASignalDuringARunQuitsTheOrdinaryWayAndWritesTheSaves) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        DataFolder data;
        std::vector<std::string> args = LongGame(data, {"--headless"});
        ChildProcess game(args);
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(game.WaitFor("I autoplay: Run 2 started")) << game.Output();
        const E2e::Json duringRun = ReadSave(data, "PlayerData.sav");
        PlayOnAWhile();
        game.Signal(signal);
        const auto end = game.Wait();
        EXPECT_TRUE(end.exited) << "ended by signal " << end.signal;
        EXPECT_EQ(end.code, 0) << game.Output();
        ExpectTheQuitWroteTheSaves(game, data, duringRun);
    }
}

TEST(QuitRun, TheWindowSystemGoingAwayQuitsTheOrdinaryWayAndWritesTheSaves) {
    if (std::system("command -v Xvfb > /dev/null 2>&1") != 0) GTEST_SKIP() << "no Xvfb on this machine";
    // An X server of the test's own; it names its display on its standard output, which
    // the test reads together with its warnings: the display is the line of digits alone.
    ChildProcess server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x1024x24"});
    ASSERT_TRUE(server.Started());
    std::string number;
    ASSERT_TRUE(server.WaitForLine(
        [](const std::string& line) {
            return !line.empty() && std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
        },
        number))
        << server.Output();
    const std::string display = ":" + number;

    DataFolder data;
    ChildProcess game(LongGame(data), {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11"});
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(game.WaitFor("I autoplay: Run 2 started")) << game.Output();
    const E2e::Json duringRun = ReadSave(data, "PlayerData.sav");
    PlayOnAWhile();
    server.Signal(SIGTERM);
    server.Wait();
    const auto end = game.Wait();
    EXPECT_TRUE(end.exited) << "ended by signal " << end.signal;
    EXPECT_EQ(end.code, 0) << game.Output();
    EXPECT_THAT(game.Output(), HasSubstr("lost the connection to the X server " + display)) << game.Output();
    ExpectTheQuitWroteTheSaves(game, data, duringRun);
}

}  // namespace
