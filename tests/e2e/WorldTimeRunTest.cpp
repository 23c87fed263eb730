/*
 * Checks through the engine and time log channels whom the game asks for the world time, once with
 * a local server's address and once with the option off.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/e2e/GameProcess.h"
#include "tests/support/LocalHttpServer.h"

#include <string>

namespace {

using E2e::DataFolder;
using E2e::RunGameLogged;
using ::testing::HasSubstr;
using ::testing::Not;

// Past the first world-time sync, which comes 30 s of play after the start.
constexpr const char* kPastTheFirstSync = "--scene Lobby --frames 1900";

TEST(WorldTimeRun, TheClockAsksOnlyTheAddressTheRunGives) {
    Tests::LocalHttpServer server;
    Tests::LocalHttpServer::Reply answer;
    answer.body = Tests::LocalHttpServer::UnixTimeBody(1767052800);
    // The reply has to be in place before the run, which blocks until the game ends.
    server.Script("/api/ip", answer);
    DataFolder data;

    // Naming --world-time here keeps OnThisMachine from appending "off".
    const auto run =
        RunGameLogged(data, std::string(kPastTheFirstSync) + " --world-time " + server.Url("/api/ip"), "engine,time");
    ASSERT_EQ(run.code, 0) << run.log;
    EXPECT_THAT(run.log, HasSubstr("asking " + server.Url("/api/ip") + " for the world time")) << run.log;
    EXPECT_THAT(run.log, Not(HasSubstr("worldtimeapi"))) << run.log;
}

TEST(WorldTimeRun, OffAsksNoOne) {
    DataFolder data;
    const auto run = RunGameLogged(data, std::string(kPastTheFirstSync) + " --world-time off", "engine,time");
    ASSERT_EQ(run.code, 0) << run.log;
    EXPECT_THAT(run.log, HasSubstr("world time is off for this run")) << run.log;
    // This phrase ends the "asking ... for the world time" message; the "off" message does not
    // contain it.
    EXPECT_THAT(run.log, Not(HasSubstr("for the world time"))) << run.log;
}

}  // namespace
