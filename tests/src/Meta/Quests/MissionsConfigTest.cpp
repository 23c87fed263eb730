/*
 * Pins the lookups of MissionsConfig and the names held by AnalyticsQuestType. Each MissionsConfig
 * test fills the public fields of a fresh config by hand and compares what the lookups return, so
 * a case depends on nothing but the values written beside it. For missing quests the logged error
 * is part of the expected result, which is why the log capture is created before the first lookup.
 */
#include "Meta/Quests/Configs/MissionsConfig.h"
#include "Utils/Mappers/EnumMapper.h"
#include "Meta/Quests/Configs/Rewards/ChestQuestReward.h"
#include "Meta/Quests/Configs/Rewards/CoinsQuestReward.h"
#include "Meta/Quests/Configs/Rewards/HardQuestReward.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Meta::Quests::Configs::MissionsConfig;
using Meta::Quests::Configs::QuestConfig;

std::shared_ptr<const QuestConfig> Quest(const std::string& id, const std::string& name = "") {
    auto quest = std::make_shared<QuestConfig>();
    quest->id = id;
    quest->questName = name;
    return quest;
}

TEST(MissionsConfig, ThePlaytimeBandIsTheFirstThresholdAboveThePlaytimeAtMostTheLastRange) {
    MissionsConfig config;
    // Three thresholds make four bands: 0 to 599, 600 to 1799, 1800 to 3599, and 3600 up. The cap
    // applies afterwards, so 3600 s falls in band 3 but gives 2 when maxIndex is 2.
    config.playtimeSecondsForAmountRanges = {600, 1800, 3600};
    struct Case {
        int32_t playtime, maxIndex, index;
    };
    const std::vector<Case> cases = {
        {0, 2, 0},      {599, 2, 0},    {600, 2, 1},  // a playtime equal to a threshold is past it
        {1799, 2, 1},   {1800, 2, 2},   {3600, 2, 2},
        {100000, 2, 2}, {100000, 3, 2},  // no threshold above: the last position
        {1800, 1, 1},                    // a list of two ranges never gets more than 1
        {5000, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(config.GetIndexToAmountRangeForPlaytimeInSeconds(c.playtime, c.maxIndex), c.index)
            << c.playtime << " s, max " << c.maxIndex;
    // An empty list must not fall through to the cap: 5000 s gives 0 although maxIndex would allow
    // 2.
    config.playtimeSecondsForAmountRanges.clear();
    EXPECT_EQ(config.GetIndexToAmountRangeForPlaytimeInSeconds(5000, 2), 0) << "no thresholds: the first range";
}

TEST(MissionsConfig, LooksQuestsUpByIdInTheirListAndLogsAMissingOne) {
    MissionsConfig config;
    // Two quests share the id q_b and differ only in name, which makes it visible which of them a
    // lookup picks.
    config.baseQuests = {Quest("q_a"), Quest("q_b"), Quest("q_b", "second")};
    config.temporaryQuests = {Quest("tq_a")};
    Tests::LogCapture log;

    ASSERT_NE(config.GetBaseQuest("q_b"), nullptr);
    EXPECT_EQ(config.GetBaseQuest("q_b")->questName, "") << "the first of the id";
    // Compares pointers: the lookup hands out the stored quest itself, not a copy.
    EXPECT_EQ(config.GetTemporaryQuest("tq_a"), config.temporaryQuests[0]);
    EXPECT_TRUE(log.Errors().empty());

    EXPECT_EQ(config.GetTemporaryQuest("q_a"), nullptr) << "each list on its own";
    EXPECT_EQ(config.GetQuestConfig("nope", config.baseQuests), nullptr);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"[QUESTS]There is no QuestConfig in questConfigs of id = q_a",
                                                      "[QUESTS]There is no QuestConfig in questConfigs of id = nope"}));
    EXPECT_EQ(Quest("q_a", "Open a chest")->DropdownLabel(), "ID: q_a. Name: Open a chest");
}

TEST(MissionsConfig, OnlyHardRewardsHaveAnIcon) {
    MissionsConfig config;
    config.hardRewardIcon = "ui/hard";
    auto chest = std::make_shared<Meta::Quests::Configs::Rewards::ChestQuestReward>();
    chest->chestId = "chest_1";
    const std::vector<std::shared_ptr<const Meta::Quests::Configs::Rewards::QuestReward>> rewards = {
        std::make_shared<Meta::Quests::Configs::Rewards::CoinsQuestReward>(),
        std::make_shared<Meta::Quests::Configs::Rewards::HardQuestReward>(), chest, nullptr};
    // The icons stay parallel to the rewards: even a null reward keeps its place with an empty
    // string.
    EXPECT_EQ(config.GetRewardIcons(rewards), (std::vector<std::string>{"", "ui/hard", "", ""}));
    EXPECT_EQ(config.GetRewardIcon(nullptr), "");
}

TEST(AnalyticsQuestType, TheNamesAndNumbersTheDataAndTheStatisticsHold) {
    using Mapper = Utils::Mappers::EnumMapper<Meta::Quests::AnalyticsQuestType>;
    // Stops the test before the casts below if an enumerator is added or removed.
    ASSERT_EQ(Mapper::Count(), 3);
    EXPECT_EQ(Mapper::MapEnumToString(static_cast<Meta::Quests::AnalyticsQuestType>(0)), "Tutorial");
    EXPECT_EQ(Mapper::MapEnumToString(static_cast<Meta::Quests::AnalyticsQuestType>(1)), "Const");
    EXPECT_EQ(Mapper::MapEnumToString(static_cast<Meta::Quests::AnalyticsQuestType>(2)), "Temp");
}

}  // namespace
