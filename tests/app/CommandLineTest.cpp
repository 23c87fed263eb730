#include "CommandLine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(CommandLine, ParsesEveryFlag) {
    auto r = app::ParseCommandLine({"--headless", "--data-dir", "/tmp/d", "--frames", "10", "--seed", "7", "--scene",
                                    "Game", "--demo", "ui", "--screenshot", "a.png", "--autoplay", "--log", "all"});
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
}

TEST(CommandLine, RefusesBadInput) {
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
    EXPECT_EQ(WEXITSTATUS(std::system((Binary() + " --headless --frames 10").c_str())), 0);
    EXPECT_EQ(WEXITSTATUS(std::system((Binary() + " --no-such-flag 2>/dev/null").c_str())), 2);
}

}  // namespace
