/*
 * Checks the game's command line at two levels. The CommandLine tests hand argument lists to the
 * parser in-process, which answers with either a parsed line or an error text. The Program test
 * starts the built binary through the shell and looks at its exit code, so it needs
 * DRILL_BINARY_DIR in the environment.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(CommandLine, ParsesEveryFlag) {
    auto r = app::ParseCommandLine({"--headless", "--data-dir", "/tmp/d", "--frames", "10", "--seed", "7", "--scene",
                                    "Game", "--demo", "ui", "--screenshot", "a.png", "--autoplay", "--log", "all",
                                    "--world-time", "off"});
    ASSERT_TRUE(r.line) << r.error;
    EXPECT_TRUE(r.line->headless);
    EXPECT_EQ(r.line->dataDir, "/tmp/d");
    EXPECT_EQ(r.line->frames, 10);
    EXPECT_EQ(r.line->seed, std::optional<uint64_t>(7u));
    EXPECT_EQ(r.line->scene, "Game");
    EXPECT_EQ(r.line->demo, "ui");
    EXPECT_EQ(r.line->screenshot, "a.png");
    EXPECT_TRUE(r.line->autoplay);
    EXPECT_EQ(r.line->log, "all");
    EXPECT_EQ(r.line->worldTime, "off");
}

TEST(CommandLine, WorldTimeTakesAWebAddressOrOff) {
    EXPECT_EQ(app::ParseCommandLine({}).line->worldTime, "") << "players keep the config asset's address";
    auto local = app::ParseCommandLine({"--world-time", "http://127.0.0.1:8080/api/ip"});
    ASSERT_TRUE(local.line) << local.error;
    EXPECT_EQ(local.line->worldTime, "http://127.0.0.1:8080/api/ip");
    // The four cases are no value, an empty value, a scheme other than http and the wrong letter
    // case: "off" is accepted while "Off" is not.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--world-time"}, {"--world-time", ""}, {"--world-time", "file:///etc/passwd"}, {"--world-time", "Off"}}) {
        auto r = app::ParseCommandLine(bad);
        EXPECT_FALSE(r.line) << (bad.size() > 1 ? bad[1] : bad[0]);
        EXPECT_NE(r.error.find("--world-time"), std::string::npos) << r.error;
    }
}

TEST(CommandLine, RefusesBadInput) {
    // "10x" guards against a parser that stops at the first non-digit and takes 10; "-3" against a
    // sign wrapping round in the unsigned seed.
    const std::vector<std::vector<std::string>> bad = {
        {"--no-such-flag"},  {"--frames"},     {"--frames", "x"}, {"--frames", "-1"},
        {"--frames", "10x"}, {"--seed", "-3"}, {"--data-dir"},    {"--scene", ""},
    };
    for (const auto& args : bad) {
        auto r = app::ParseCommandLine(args);
        EXPECT_FALSE(r.line) << args[0];
        EXPECT_FALSE(r.error.empty()) << args[0];
    }
}

std::string Binary() { return std::string(std::getenv("DRILL_BINARY_DIR")) + "/drillship"; }

TEST(Program, HeadlessFramesExitZeroAndUnknownFlagExitsTwo) {
    EXPECT_EQ(WEXITSTATUS(std::system((Binary() + " --headless --frames 10 --world-time off").c_str())), 0);
    // std::system returns a wait status, not the exit code, hence WEXITSTATUS.
    EXPECT_EQ(WEXITSTATUS(std::system((Binary() + " --no-such-flag 2>/dev/null").c_str())), 2);
}

}  // namespace
