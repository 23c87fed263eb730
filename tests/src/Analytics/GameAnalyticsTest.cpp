#include "Analytics/Services/GameAnalytics.h"
#include "Analytics/Services/RecordingAnalyticsService.h"
#include "tests/src/Analytics/FakeAnalyticsProfile.h"

#include <gtest/gtest.h>

#include <memory>

namespace AnalyticsTests {
namespace {

using Analytics::Services::GameAnalytics;
using Analytics::Services::RecordingAnalyticsService;

TEST(GameAnalytics, EventsCarryTheirParametersInTheCatalogueOrder) {
    auto profile = std::make_shared<FakeAnalyticsProfile>();
    auto events = std::make_shared<RecordingAnalyticsService>();
    GameAnalytics analytics(profile, events);

    profile->playtime = 3605;
    profile->levelPlaytime = 95;
    profile->sessionCount = 4;
    analytics.SendPlanetCompleteEvent("p_2");
    profile->playtime = 3700;
    analytics.SendPlanetDestroyedEvent("p_2");
    analytics.SendNewSessionEvent();

    struct Expected {
        const char* name;
        const char* parameters;
        bool sendBuffer;
    };
    const Expected expected[] = {
        {"planet_complete", R"({"id":"p_2","playtime":3605,"time":95})", false},
        {"planet_destroyed", R"({"id":"p_2","playtime":3700})", false},
        {"session_start", R"({"session_number":4})", true},
    };
    ASSERT_EQ(events->Events().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& e = events->Events()[i];
        EXPECT_EQ(e.Name, expected[i].name);
        EXPECT_EQ(e.Parameters.dump(), expected[i].parameters) << e.Name;
        EXPECT_EQ(e.SendBuffer, expected[i].sendBuffer) << e.Name;
    }
    EXPECT_EQ(events->Names(), (std::vector<std::string>{"planet_complete", "planet_destroyed", "session_start"}));
}

TEST(GameAnalytics, AStartAfterARunLeftUnfinishedSendsTheGameClosedFinishFirst) {
    struct Case {
        bool finishSent;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {true, {"level_start"}},
        {false, {"level_finish", "level_start"}},
    };
    for (const auto& c : cases) {
        auto profile = std::make_shared<FakeAnalyticsProfile>();
        auto events = std::make_shared<RecordingAnalyticsService>();
        GameAnalytics analytics(profile, events);
        profile->finishSent = c.finishSent;
        profile->gameSessionCount = 5;
        profile->resources = "coal_3";
        analytics.SendStartLevelEvent("play");

        ASSERT_EQ(events->Names(), c.names) << c.finishSent;
        const auto& start = events->Events().back();
        EXPECT_EQ(start.Parameters.dump(), R"({"level_count":5,"start_point":"play","mode":"normal"})");
        EXPECT_FALSE(profile->finishSent);
        EXPECT_EQ(profile->startLevelTime, profile->now);
        if (c.finishSent) continue;
        const auto& finish = events->Events().front();
        EXPECT_EQ(finish.Parameters["result"], "game_closed");
        EXPECT_EQ(finish.Parameters["level_count"], 4);
        EXPECT_EQ(finish.Parameters["progress"], 0.0);
        EXPECT_EQ(finish.Parameters["multiply"], 0);
        // The automatic finish keeps the tally for the next real finish.
        EXPECT_EQ(profile->resources, "coal_3");
    }
}

}  // namespace
}  // namespace AnalyticsTests
