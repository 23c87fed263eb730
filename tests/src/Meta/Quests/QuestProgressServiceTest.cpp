/*
 * Feeds QuestProgressService::TryCheck with reports and checks three things together: whether the
 * report was taken, what done amount the quest data then holds, and what was logged. The config
 * supplies the goal, the quest data supplies the target and keeps the running amount, and a real
 * validator factory sits behind the service. The last test leaves the service out and covers just
 * the text form of the quest data.
 */
#include "Meta/Quests/Configs/Goals/BurnFuelQuestGoal.h"
#include "Meta/Quests/Configs/Goals/OpenTalentQuestGoal.h"
#include "Meta/Quests/Services/QuestProgressService.h"
#include "Meta/Quests/Validators/QuestTargetValidatorFactory.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Meta::Quests::QuestType;
using Meta::Quests::Configs::QuestConfig;
using Meta::Quests::Data::QuestArguments;
using Meta::Quests::Data::QuestData;
using Meta::Quests::Data::StringArrayArguments;
using Meta::Quests::Services::QuestProgressService;

QuestConfig Config(std::shared_ptr<Meta::Quests::Configs::Goals::QuestGoal> goal) {
    QuestConfig config;
    config.id = "q_fuel";
    config.goal = std::move(goal);
    return config;
}

TEST(QuestProgressService, MovesTheDoneAmountWithinZeroAndTheTarget) {
    QuestProgressService service(std::make_shared<Meta::Quests::Validators::QuestTargetValidatorFactory>());
    const QuestConfig config = Config(std::make_shared<Meta::Quests::Configs::Goals::BurnFuelQuestGoal>());
    struct Step {
        float amount;
        bool accepted;
        float done;
        const char* line;  // logged, or none
    };
    // The logged text puts the target first and the done amount second, so "10 / 4" means 4 of 10.
    const std::vector<Step> steps = {
        {4, true, 4, "[QUESTS]Quest q_fuel progress = 10 / 4"},
        {-6, true, 0, "[QUESTS]Quest q_fuel progress = 10 / 0"},  // never below 0
        {2.5f, true, 2.5f, "[QUESTS]Quest q_fuel progress = 10 / 2.5"},
        {30, true, 10, "[QUESTS]Quest q_fuel progress = 10 / 10"},  // an overshoot stops at the target
        {1, false, 10, nullptr},                                    // reached: refused, and nothing logged
        {-3, false, 10, nullptr},                                   // not even a negative amount moves it back
    };
    // One quest goes through all the steps, so each row starts from the amount the row before
    // left: 0 + 4 = 4, 4 - 6 = -2 held at 0, 0 + 2.5 = 2.5, 2.5 + 30 = 32.5 held at 10. Moving or
    // inserting a row changes the results expected of those after it.
    QuestData quest("q_fuel", 10, {50});
    for (const auto& step : steps) {
        // A capture for each step keeps the comparison to the lines of that step alone.
        Tests::LogCapture log;
        EXPECT_EQ(service.TryCheck(config, quest, QuestType::BurnFuel, step.amount, {}), step.accepted) << step.amount;
        EXPECT_EQ(quest.DoneGoalAmount(), step.done) << step.amount;
        EXPECT_EQ(log.Texts(), step.line ? std::vector<std::string>{step.line} : std::vector<std::string>{})
            << step.amount;
    }
    EXPECT_TRUE(quest.GetIsTargetGoalDone());
}

TEST(QuestProgressService, AnEndlessGoalTakesReportsAndNeverMoves) {
    QuestProgressService service(std::make_shared<Meta::Quests::Validators::QuestTargetValidatorFactory>());
    auto goal = std::make_shared<Meta::Quests::Configs::Goals::BurnFuelQuestGoal>();
    goal->isEndless = true;
    const QuestConfig config = Config(goal);
    QuestData quest("q_fuel", 10, {});
    // Already at the target, where an ordinary goal refuses a report as the last rows of the test
    // above show. Being endless must turn that into an accepted report that still leaves 10 in
    // place.
    quest.SetDoneGoalAmount(10);
    Tests::LogCapture log;
    EXPECT_TRUE(service.TryCheck(config, quest, QuestType::BurnFuel, 5, {})) << "even past its target";
    EXPECT_EQ(quest.DoneGoalAmount(), 10);
    EXPECT_TRUE(log.Texts().empty());
}

TEST(QuestProgressService, AReportTheValidatorRefusesChangesNothing) {
    QuestProgressService service(std::make_shared<Meta::Quests::Validators::QuestTargetValidatorFactory>());
    auto goal = std::make_shared<Meta::Quests::Configs::Goals::OpenTalentQuestGoal>();
    goal->isConcreteTalent = true;
    goal->talentId = "fuel_talent";
    const QuestConfig config = Config(goal);
    // A target of 1 lets a single accepted report finish the quest, so the same data shows both
    // outcomes.
    QuestData quest("q_fuel", 1, {});
    EXPECT_FALSE(service.TryCheck(config, quest, QuestType::OpenTalent, 1, StringArrayArguments{{"drone_talent"}}));
    EXPECT_EQ(quest.DoneGoalAmount(), 0);
    // The refused report has not used the quest up: with the right id 0 + 1 reaches the target.
    EXPECT_TRUE(service.TryCheck(config, quest, QuestType::OpenTalent, 1, StringArrayArguments{{"fuel_talent"}}));
    EXPECT_TRUE(quest.GetIsTargetGoalDone());
}

TEST(QuestData, ItsTextNamesTheQuestItsAmountsAndItsRewards) {
    QuestData quest("q_mine_iron", 20, {150, 2.5f});
    quest.SetDoneGoalAmount(7);
    EXPECT_EQ(quest.ToString(),
              "Id = q_mine_iron, TargetGoalAmount = 20, DoneGoalAmount = 7, RewardAmount = [150, 2.5], "
              "IsRewardReceived = False");
    quest.SetRewardReceived();
    // A quest without rewards prints empty brackets, and a new one starts at 0 done and not
    // received.
    EXPECT_EQ(QuestData("q", 1, {}).ToString(),
              "Id = q, TargetGoalAmount = 1, DoneGoalAmount = 0, RewardAmount = [], IsRewardReceived = False");
    EXPECT_NE(quest.ToString().find("IsRewardReceived = True"), std::string::npos);
}

}  // namespace
