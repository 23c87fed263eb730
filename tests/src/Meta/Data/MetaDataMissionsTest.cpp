/*
 * Checks how MetaData keeps its base and temporary missions: how they are sorted, what happens to
 * duplicates, and what removal records. Quest builds a mission in one of three states, and Ids
 * reduces a list to its config ids, so that order can be compared without looking at the objects.
 * The sorting rule is tested on the static function first and then through the stored lists.
 */
#include "Meta/Data/MetaData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Meta::Data::MetaData;
using Meta::Data::QuestList;
using Meta::Quests::Data::QuestData;

enum class State { Open, DoneUnclaimed, Claimed };

// The target is 10, so a done amount of 10 finishes the goal. A claimed quest is also a done one:
// both steps run for it, with the goal first.
std::shared_ptr<QuestData> Quest(const std::string& id, State state) {
    auto quest = std::make_shared<QuestData>(id, 10.f, std::vector<float>{1.f});
    if (state != State::Open) quest->SetDoneGoalAmount(10.f);
    if (state == State::Claimed) quest->SetRewardReceived();
    return quest;
}

std::vector<std::string> Ids(const QuestList& quests) {
    std::vector<std::string> ids;
    for (const auto& q : quests) ids.push_back(q->QuestConfigId());
    return ids;
}

// Done quests with an unclaimed reward come first, in reverse of the given order; then open ones
// and last claimed ones, both in the given order. In the first case Q2 and Q4 are unclaimed and
// come out as Q4, Q2, followed by the open Q1 and the claimed Q3.
TEST(MetaDataMissions, SortQuests) {
    struct Case {
        std::vector<std::pair<std::string, State>> given;
        std::vector<std::string> sorted;
    };
    using enum State;
    const std::vector<Case> cases{
        {{{"Q1", Open}, {"Q2", DoneUnclaimed}, {"Q3", Claimed}, {"Q4", DoneUnclaimed}}, {"Q4", "Q2", "Q1", "Q3"}},
        {{{"A", Claimed}, {"B", Open}, {"C", Claimed}, {"D", Open}}, {"B", "D", "A", "C"}},
        {{{"A", DoneUnclaimed}, {"B", DoneUnclaimed}, {"C", DoneUnclaimed}}, {"C", "B", "A"}},
        {{{"A", Open}, {"B", Open}}, {"A", "B"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        QuestList given;
        for (const auto& [id, state] : c.given) given.push_back(Quest(id, state));
        // Remembered so that the sort can be shown to work on a copy and not on the list it was
        // given.
        const auto before = Ids(given);
        EXPECT_EQ(Ids(MetaData::SortQuests(given)), c.sorted);
        EXPECT_EQ(Ids(given), before) << "the given list is left as it was";
    }
}

// Reaching the target exactly is enough: 5 of 5 is done, with no need to go over it.
TEST(MetaDataMissions, AGoalIsDoneWhenTheTargetIsReached) {
    QuestData quest("q", 5.f, {});
    EXPECT_FALSE(quest.GetIsTargetGoalDone());
    quest.SetDoneGoalAmount(5.f);
    EXPECT_TRUE(quest.GetIsTargetGoalDone());
}

TEST(MetaDataMissions, DuplicateMissionsKeepTheFirstAndItsProgress) {
    MetaData meta;
    auto first = Quest("burn_fuel", State::Open);
    // 4 of 10 leaves the mission open but gives it progress that a replacement by the second
    // mission would lose.
    first->SetDoneGoalAmount(4.f);
    meta.AddBaseMission(first);
    meta.AddBaseMission(Quest("burn_fuel", State::Open));
    meta.AddTemporaryMission(Quest("burn_fuel", State::Open));
    meta.AddTemporaryMission(Quest("burn_fuel", State::Claimed));

    ASSERT_EQ(meta.BaseMissions().size(), 1u);
    // Compares pointers, so it must be the very object added first and not an equal one.
    EXPECT_EQ(meta.BaseMissions()[0], first);
    EXPECT_EQ(meta.BaseMissions()[0]->DoneGoalAmount(), 4.f);
    ASSERT_EQ(meta.TemporaryMissions().size(), 1u) << "the two lists are separate";
    // The second temporary mission was a claimed one, so an unclaimed reward here shows that the
    // first was kept.
    EXPECT_FALSE(meta.TemporaryMissions()[0]->IsRewardReceived());
}

TEST(MetaDataMissions, RemovingABaseMissionRecordsItOnce) {
    MetaData meta;
    meta.AddBaseMission(Quest("a", State::Open));
    EXPECT_TRUE(meta.TryRemoveBaseMission("a"));
    // An id that was completed before may be added again. Its second removal succeeds too, but
    // leaves the completed list with one entry.
    meta.AddBaseMission(Quest("a", State::Open));
    EXPECT_TRUE(meta.TryRemoveBaseMission("a"));
    // Nothing is left to remove, so the call reports false.
    EXPECT_FALSE(meta.TryRemoveBaseMission("a"));
    EXPECT_TRUE(meta.BaseMissions().empty());
    EXPECT_EQ(meta.BaseCompletedMissionsIds(), std::vector<std::string>{"a"});
}

TEST(MetaDataMissions, SortingReplacesTheStoredList) {
    MetaData meta;
    meta.AddBaseMission(Quest("open", State::Open));
    meta.AddBaseMission(Quest("done", State::DoneUnclaimed));
    meta.AddTemporaryMission(Quest("claimed", State::Claimed));
    meta.AddTemporaryMission(Quest("open", State::Open));
    // These methods change the stored order, unlike SortQuests, which returns a new list.
    meta.SortBaseMissions();
    meta.SortTemporaryMissions();
    EXPECT_EQ(Ids(meta.BaseMissions()), (std::vector<std::string>{"done", "open"}));
    EXPECT_EQ(Ids(meta.TemporaryMissions()), (std::vector<std::string>{"open", "claimed"}));
}

}  // namespace
