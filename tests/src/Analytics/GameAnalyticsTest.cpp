/*
 * Pins down the events the game sends, by name, parameters, value types and buffer flag.
 * GameAnalytics and the command objects combine their arguments with values from the fake profile
 * and pass the event to a recording service, whose list the tests compare. A second test follows
 * the profile's finish flag, which decides whether a start first reports the previous run as
 * closed. The last one checks that run times are taken from the profile's clock.
 */
#include "Analytics/Commands/CraftEvent.h"
#include "Analytics/Commands/MeltEvent.h"
#include "Analytics/Commands/ModuleDeployEvent.h"
#include "Analytics/Commands/ModuleDestroyEvent.h"
#include "Analytics/Commands/ModuleGetEvent.h"
#include "Analytics/Commands/ModuleMergeEvent.h"
#include "Analytics/Commands/ModuleRemoveEvent.h"
#include "Analytics/Commands/TalentUnlockedEvent.h"
#include "Analytics/Services/GameAnalytics.h"
#include "Analytics/Services/GamePlayTimeUpdater.h"
#include "Analytics/Services/RecordingAnalyticsService.h"
#include "tests/src/Analytics/FakeAnalyticsProfile.h"

#include <gtest/gtest.h>

#include <memory>

namespace AnalyticsTests {
namespace {

using Analytics::Data::AnalyticsQuestType;
using Analytics::Services::GameAnalytics;
using Analytics::Services::RecordingAnalyticsService;

// The zero-based number 2 must appear in the events as level_number 3.
class ThirdLevel : public Ads::ILevelAnalyticsDataProvider {
public:
    int LoadedLevelNumber() override { return 2; }
    bool RandomLevel() override { return false; }
};

// The JSON type of every parameter, in order.
std::string TypesOf(const nlohmann::ordered_json& parameters) {
    std::string types;
    for (const auto& [key, value] : parameters.items()) {
        if (!types.empty()) types += ',';
        // Unsigned values also count as integers in nlohmann::json, so signed and unsigned numbers
        // both read as "int".
        types += value.is_boolean()          ? "bool"
                 : value.is_number_integer() ? "int"
                 : value.is_number_float()   ? "float"
                 : value.is_string()         ? "string"
                                             : value.type_name();
    }
    return types;
}

TEST(GameAnalytics, EveryEventOfTheCatalogueWithItsKeysTypesAndBufferFlag) {
    auto profile = std::make_shared<FakeAnalyticsProfile>();
    auto events = std::make_shared<RecordingAnalyticsService>();
    GameAnalytics analytics(profile, events, std::make_shared<ThirdLevel>());
    // Each value differs from the others, so a swapped source shows up: 3605 is sent as playtime,
    // 95 as time, 4 as session_number and 5 as level_count.
    profile->playtime = 3605;
    profile->levelPlaytime = 95;
    profile->sessionCount = 4;
    profile->gameSessionCount = 5;
    profile->resources = "coal_3,iron_0.5";

    // The new fake has no open run, so this records one event and not two. From here on, the order
    // of calls is the order of the table below.
    analytics.SendStartLevelEvent("play");
    analytics.SendFinishLevelEvent("complete", 0.f, true, false);
    analytics.SendNewSessionEvent();
    analytics.SendRateUsEvent(5);
    // The two arguments are joined with an underscore into one step name, CORE_GAMEPLAY_1_3.
    analytics.SendTutorialEvent("CORE_GAMEPLAY_1", 3);
    analytics.SendChestOpenEvent(2, "rv");
    analytics.SendPlanetCompleteEvent("p_2");
    analytics.SendPlanetDestroyedEvent("p_2");
    analytics.SendPlanetPurchaseEvent("p_3");
    analytics.SendResourceSellEvent("coal", 3.0);
    analytics.SendQuestStartEvent("q_1", AnalyticsQuestType::Const, "CollectGoal");
    analytics.SendQuestCompleteEvent("q_1", AnalyticsQuestType::Tutorial, "CollectGoal");
    // The last argument is subtracted from the profile's playtime, so the event reports 3605 -
    // 3600 = 5. The quest events above send the full 3605.
    analytics.SendMissionCompleteEvent("m_1", AnalyticsQuestType::Temp, "DrillGoal", 3600);
    using namespace Analytics::Commands;
    // Craft and melt take no profile, since their payloads consist of the arguments alone. The
    // commands are temporaries, but what they send stays in the shared `events`.
    CraftEvent(events).Execute("iron_bar", 12.0, 0.0);
    MeltEvent(events).Execute("iron", 4.0, 7.0);
    ModuleGetEvent(profile, events).Execute(true, "merge", "drill_1", "Rare");
    ModuleMergeEvent(profile, events).Execute("drill_1", "Epic");
    ModuleDeployEvent(profile, events).Execute("drill_1", "Rare");
    ModuleRemoveEvent(profile, events).Execute("drill_1", "Rare", "replace", 40, 3);
    ModuleDestroyEvent(profile, events).Execute("drill_1", "Rare");
    // Level 0 is passed on unchanged, and playtime is the first key here, unlike in the planet and
    // quest events.
    TalentUnlockedEvent(profile, events).Execute("laser_talent", 0, "coins");

    struct Expected {
        const char* name;
        const char* parameters;
        const char* types;
        // True for level_finish, session_start and tutorial, and false in the other rows.
        bool sendBuffer;
    };
    // One row per call above, in the same order. The parameters are compared as text, so the order
    // of keys counts as well as their values.
    const Expected expected[] = {
        {"level_start",
         R"({"level_number":3,"level_count":5,"level_random":false,"start_point":"play","level_type":"normal"})",
         "int,int,bool,string,string", false},
        {"level_finish",
         R"({"level_number":3,"level_count":5,"level_random":false,"result":"complete","time":95,"progress":0.0,)"
         R"("resources":"coal_3,iron_0.5","multiply":1})",
         "int,int,bool,string,int,float,string,int", true},
        {"session_start", R"({"session_number":4})", "int", true},
        {"rate_us", R"({"rate_result":5})", "int", false},
        {"tutorial", R"({"sequence_step":"CORE_GAMEPLAY_1_3"})", "string", true},
        {"chest_open", R"({"tier":2,"method":"rv"})", "int,string", false},
        {"planet_complete", R"({"id":"p_2","playtime":3605,"time":95})", "string,int,int", false},
        {"planet_destroyed", R"({"id":"p_2","playtime":3605})", "string,int", false},
        {"planet_purchase", R"({"id":"p_3","playtime":3605})", "string,int", false},
        {"resource_sell", R"({"id":"coal","count":3.0})", "string,float", false},
        {"quest_start", R"({"id":"q_1","type":"Const","goal":"CollectGoal","playtime":3605})",
         "string,string,string,int", false},
        {"quest_complete", R"({"id":"q_1","type":"Tutorial","goal":"CollectGoal","playtime":3605})",
         "string,string,string,int", false},
        {"mission_complete", R"({"id":"m_1","type":"Temp","goal":"DrillGoal","playtime":5})",
         "string,string,string,int", false},
        {"craft", R"({"id":"iron_bar","count":12.0,"skip?":0.0})", "string,float,float", false},
        {"melt", R"({"id":"iron","count":4.0,"skip?":7.0})", "string,float,float", false},
        {"module_get", R"({"is_first?":true,"method":"merge","id":"drill_1","rarity":"Rare"})",
         "bool,string,string,string", false},
        {"module_merge", R"({"id":"drill_1","rarity":"Epic"})", "string,string", false},
        {"module_deploy", R"({"id":"drill_1","rarity":"Rare"})", "string,string", false},
        {"module_remove", R"({"id":"drill_1","rarity":"Rare","method":"replace","time":40,"sessions":3})",
         "string,string,string,int,int", false},
        {"module_destroy", R"({"id":"drill_1","rarity":"Rare"})", "string,string", false},
        {"talent_unlocked", R"({"playtime":3605,"id":"laser_talent","level":0,"method":"coins"})",
         "int,string,int,string", false},
    };
    // Has to stop the test on a mismatch, because the loop indexes the recorded events by the
    // table's size and would read past a shorter list.
    ASSERT_EQ(events->Events().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& e = events->Events()[i];
        EXPECT_EQ(e.Name, expected[i].name);
        EXPECT_EQ(e.Parameters.dump(), expected[i].parameters) << e.Name;
        EXPECT_EQ(TypesOf(e.Parameters), expected[i].types) << e.Name;
        EXPECT_EQ(e.SendBuffer, expected[i].sendBuffer) << e.Name;
    }
}

// The profile's finishSent flag alone separates the two cases. When it is false, the last run
// never reported its end, so a level_finish is sent for it before the new start.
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
        // No level provider is given, and the expected start then reports level_number 1 and a
        // level that is not random.
        GameAnalytics analytics(profile, events);
        profile->finishSent = c.finishSent;
        // The count already includes the run now starting, so the start reports 5 and the closing
        // finish 5 - 1 = 4.
        profile->gameSessionCount = 5;
        profile->resources = "coal_3";
        analytics.SendStartLevelEvent("popup");

        // Stops on a mismatch, since front() and back() below need a list that is not empty.
        ASSERT_EQ(events->Names(), c.names) << c.finishSent;
        // The start comes last in both cases, so back() finds it with or without a finish before
        // it.
        const auto& start = events->Events().back();
        EXPECT_EQ(
            start.Parameters.dump(),
            R"({"level_number":1,"level_count":5,"level_random":false,"start_point":"popup","level_type":"normal"})");
        // The flag is cleared in both cases because the new run is now open; another start without
        // a finish would report this one as closed.
        EXPECT_FALSE(profile->finishSent);
        EXPECT_EQ(profile->levelStartTime, profile->now) << "the profile's own level start";
        // With nothing to close, the collected resources must stay for the finish of the run that
        // has just begun.
        if (c.finishSent) {
            EXPECT_EQ(profile->resources, "coal_3");
            continue;
        }
        const auto& finish = events->Events().front();
        EXPECT_EQ(finish.Parameters["result"], "game_closed");
        EXPECT_EQ(finish.Parameters["level_count"], 4) << "one below the start that follows";
        EXPECT_EQ(finish.Parameters["progress"], 0.0);
        EXPECT_EQ(finish.Parameters["multiply"], 0);
        EXPECT_EQ(finish.Parameters["resources"], "coal_3");
        EXPECT_TRUE(finish.SendBuffer);
        // Reported once: the next finish must not list the closed run's resources again.
        EXPECT_EQ(profile->resources, "");
    }
}

// The clock is changed after the updater is built and again between its calls, so a time read once
// and kept would fail. The two stored times lie 42 seconds apart.
TEST(GamePlayTimeUpdater, TheRunsTimesComeFromTheProfilesTrustedClock) {
    auto profile = std::make_shared<FakeAnalyticsProfile>();
    Analytics::Services::GamePlayTimeUpdater updater(profile);
    profile->now = 1767000000;
    updater.SetStartLevelTime();
    profile->now = 1767000042;
    updater.UpdatePlaytime();
    EXPECT_EQ(profile->startLevelTime, 1767000000);
    EXPECT_EQ(profile->endLevelTime, 1767000042);
}

}  // namespace
}  // namespace AnalyticsTests
