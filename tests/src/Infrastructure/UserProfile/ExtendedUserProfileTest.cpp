/*
 * Tests the profile through ProfileWorld, which runs it over real save files, a recording
 * repository and a clock the test sets. A typical test changes the profile, calls Restart to save
 * and rebuild everything from the files, then reads the values back. Restart replaces the profile,
 * container and repository, so pointers and references taken before it must be fetched again.
 */
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Shuttles/Data/ShuttleSlotSaveData.h"
#include "tests/src/Infrastructure/UserProfile/ProfileWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Infrastructure::UserProfile::ExtendedUserProfile;
using ProfileTests::ProfileWorld;

// The order counts: it is compared with both the creation order and the save order, so a new or
// moved record in the profile has to be reflected here.
const std::vector<std::string> kSixFiles = {"UserInventory.sav", "PlayerData.sav",     "MetaData.sav",
                                            "RateUsData.sav",    "TimersSaveData.sav", "AnalyticsData.sav"};

TEST(ExtendedUserProfile, AFreshProfileCreatesItsSixRecordsInOrderAndSavesThemInThatOrder) {
    ProfileWorld world;
    EXPECT_EQ(world.repository->created, kSixFiles);
    for (const auto& file : kSixFiles) EXPECT_TRUE(std::filesystem::exists(world.SaveFolder() / file)) << file;
    ASSERT_TRUE(world.container->Save());
    EXPECT_EQ(world.repository->saved, kSixFiles);

    // Restart also builds a new repository, so `created` starts empty and would list just the
    // files this second start had to create.
    world.Restart();
    EXPECT_TRUE(world.repository->created.empty()) << "a second start reads the six files, creates none";
}

TEST(ExtendedUserProfile, LevelFinishIsSentStartsTrueAndKeepsTheStoredValue) {
    ProfileWorld world;
    EXPECT_TRUE(world.profile->LevelFinishIsSent()) << "the field's initial value, before any seeding";
    int changes = 0;
    // Takes the field behind the profile's setter by its public name, which shows that
    // SetLevelFinishEventState writes to this field and that the change is announced once.
    auto field = world.profile->GetPlayerData().BooleanFields().GetField(ExtendedUserProfile::LevelFinishIsSentField);
    auto sub = field->OnValueChanged().Subscribe([&](bool) { ++changes; });
    world.profile->SetLevelFinishEventState(false);
    EXPECT_FALSE(world.profile->LevelFinishIsSent());
    EXPECT_EQ(changes, 1);

    world.Restart();
    EXPECT_FALSE(world.profile->LevelFinishIsSent()) << "a stored field is not added again with true";
}

// The level index is one less than the item count in "skills": the first add gives count 1 and
// index 0, the second gives count 2 and index 1, while GetItemCount here reports the stored 1. An
// absent talent also reads 0, so only HasTalent tells it from one at its first level.
TEST(ExtendedUserProfile, TalentsAreSkillsEntriesWhoseCountIsTheLevelIndex) {
    ProfileWorld world;
    auto& profile = *world.profile;
    EXPECT_FALSE(profile.HasTalent("drill_1"));
    EXPECT_EQ(profile.GetTalentLevelIndex("drill_1"), 0.0) << "absent reads as 0";
    EXPECT_TRUE(profile.TryAddTalent("drill_1"));
    EXPECT_TRUE(profile.HasTalent("drill_1"));
    EXPECT_EQ(profile.GetTalentLevelIndex("drill_1"), 0.0) << "first level";
    EXPECT_TRUE(profile.TryAddTalent("drill_1"));
    EXPECT_EQ(profile.GetTalentLevelIndex("drill_1"), 1.0) << "next level";
    EXPECT_EQ(profile.GetInventory().GetItemCount("skills", "drill_1"), 1.0);

    profile.TryAddTalent(ExtendedUserProfile::BaseTalentId);
    EXPECT_EQ(profile.GetOpenedTalents(), (std::vector<std::string>{"drill_1", "base_talent"}));
    EXPECT_EQ(profile.GetTalentCount(), 2) << "\"base_talent\" counts";
    EXPECT_FALSE(profile.HasItem("drill_1")) << "talents are not items";
}

// Both conditions are needed, and one of each is enough. With 1 slot and 0 completed planets, or 0
// slots and 1 planet, the answer stays false; 1 and 1 turns it true, and larger numbers such as 3
// and 2 change nothing further.
TEST(ExtendedUserProfile, ShuttleSlotsNeedASlotAndACompletedPlanet) {
    struct Case {
        int slots;
        int completed;
        bool able;
    };
    for (const Case c : {Case{0, 0, false}, Case{1, 0, false}, Case{0, 1, false}, Case{1, 1, true}, Case{3, 2, true}}) {
        SCOPED_TRACE(std::to_string(c.slots) + " slots, " + std::to_string(c.completed) + " completed");
        // A new world for each row, so slots and planets from one case don't count in the next.
        ProfileWorld world;
        for (int i = 0; i < c.slots; ++i)
            world.profile->AddShuttleSlot(
                std::make_shared<Meta::Shuttles::Data::ShuttleSlotSaveData>("shuttleSlot_" + std::to_string(i + 1)));
        for (int i = 0; i < c.completed; ++i) world.profile->AddCompletedPlanet("p_" + std::to_string(i + 1));
        EXPECT_EQ(world.profile->IsAbleToUseShuttleSlots(), c.able);
    }
}

TEST(ExtendedUserProfile, ClearTemporaryMissionsEmptiesTheSameList) {
    ProfileWorld world;
    auto& profile = *world.profile;
    profile.AddTemporaryMission(
        std::make_shared<Meta::Quests::Data::QuestData>("open_chest", 2.f, std::vector<float>{}));
    profile.AddTemporaryMission(
        std::make_shared<Meta::Quests::Data::QuestData>("burn_fuel", 9.f, std::vector<float>{}));
    // A reference, not a copy: clearing must empty the list in place. If the profile swapped in a
    // new list, a holder of the old one would go on showing the two missions.
    auto& held = profile.TemporaryMissions();  // what a missions window keeps
    const auto* before = &held;
    ASSERT_EQ(held.size(), 2u);
    profile.ClearTemporaryMissions();
    EXPECT_TRUE(held.empty());
    EXPECT_EQ(&profile.TemporaryMissions(), before);
    EXPECT_EQ(&profile.MetaData().TemporaryMissions(), before);
}

TEST(ExtendedUserProfile, ItsOwnEventsFollowTheChange) {
    ProfileWorld world;
    auto& profile = *world.profile;
    // The callback reads the counter while the event is being fired. Had the event come before the
    // increase, the list would be 0, 1 instead of 1, 2.
    std::vector<int> seen;
    auto sub = profile.OnIncreaseSessionStartQuestsProgressValue().Subscribe(
        [&] { seen.push_back(profile.SessionStartQuestsProgressValue()); });
    profile.IncreaseSessionStartQuestsProgressValue();
    profile.IncreaseSessionStartQuestsProgressValue();
    EXPECT_EQ(seen, (std::vector<int>{1, 2})) << "once per call, after the counter grew";

    int unlocks = 0;
    auto unlock = profile.OnUnlockAllFeatures().Subscribe([&] { ++unlocks; });
    profile.FireUnlockAllFeatures();
    EXPECT_EQ(unlocks, 1);
    EXPECT_FALSE(profile.IsUnlockButtonFeature(Meta::LockButton::FeatureType::Shop)) << "it changes nothing";
}

// Writes one value through many of the profile's forwarding members, restarts, and reads each
// back, so a member wired to the wrong record or left out of saving shows up.
TEST(ExtendedUserProfile, MembersReachTheRecordsTheyNameAndSurviveARestart) {
    ProfileWorld world;
    auto* profile = world.profile.get();
    profile->SetPlanetIdToLoad("p_3");
    profile->AddOpenedPlanet("p_1");
    profile->IncreasePlanetSessionCount("p_1");
    profile->IncreaseGameSessionCount();
    profile->SetNoAds();
    profile->SetRateUsEnabled(false);
    profile->IncrementShownCount();
    // The half second checks that the time is stored with its fraction and not cut to whole
    // seconds.
    profile->SetNextDisplayTime(1767100000.5);
    profile->AddTmpAnalyticsResource("stone", 3);
    profile->AddCompletePlanetToAnalytics("p_1");
    profile->InitializeRecipeExecutionData(Meta::RecipeExecution::RecipeExecutionType::Melting, {"iron_ingot"}, 2);

    // Compares addresses, so the shortcut on the profile must return the record's own list and not
    // a copy of it.
    EXPECT_EQ(&profile->MetaData()
                   .GetRecipeExecutionData(Meta::RecipeExecution::RecipeExecutionType::Melting)
                   .OpenedRecipes(),
              &profile->GetRecipeExecutionOpenedRecipes(Meta::RecipeExecution::RecipeExecutionType::Melting));
    world.Restart();
    // Restart destroyed the old profile, so the raw pointer has to be taken again before use.
    profile = world.profile.get();
    EXPECT_EQ(profile->PlanetIdToLoad(), std::optional<std::string>("p_3"));
    EXPECT_TRUE(profile->IsOpenedPlanet("p_1"));
    EXPECT_EQ(profile->GetPlanetSessionCount("p_1"), 1);
    EXPECT_EQ(profile->GameSessionCount(), 1);
    EXPECT_TRUE(profile->HasNoAds());
    EXPECT_FALSE(profile->IsRateUsEnabled());
    EXPECT_EQ(profile->ShownCount(), 1);
    EXPECT_EQ(profile->NextDisplayTime(), 1767100000.5);
    // The resource "stone" with amount 3 comes back as one text, name and amount joined by an
    // underscore.
    EXPECT_EQ(profile->GetAnalyticsResources(), "stone_3");
    EXPECT_TRUE(profile->IsCompletePlanetAnalytics("p_1"));
    EXPECT_EQ(profile->GetRecipeExecutionOpenedSlotsCount(Meta::RecipeExecution::RecipeExecutionType::Melting), 2);
    EXPECT_TRUE(profile->GetIsRecipeExecutionDataInitialized(Meta::RecipeExecution::RecipeExecutionType::Melting));
    // Crafting was not initialized above, so this shows that the flag is kept for each type
    // separately.
    EXPECT_FALSE(profile->GetIsRecipeExecutionDataInitialized(Meta::RecipeExecution::RecipeExecutionType::Crafting));
}

TEST(ExtendedUserProfile, TimesComeFromTheProfilesClock) {
    ProfileWorld world;
    auto& profile = *world.profile;
    Analytics::Services::IAnalyticsProfile& statistics = profile;
    // The profile reads `now` through a callable on each request, so assigning it moves the
    // profile's time. The level starts at 1767000100 and ends 95 seconds later, which gives a
    // playtime of 95.
    world.now = 1767000100;
    statistics.SaveLostFocusTime();
    EXPECT_EQ(statistics.LostFocusTime(), 1767000100);
    profile.SetAnalyticsStartLevelTime();
    world.now += 95;
    profile.UpdateAnalyticsEndLevelTime();
    EXPECT_EQ(statistics.GetAnalyticsLevelPlaytime(), 95);
    statistics.IncreaseSessionCount();
    EXPECT_EQ(statistics.SessionCount(), 1);
}

// Reading changes the answer: the first call uses up the true, and the restart shows that this is
// saved. Code that needs the answer twice has to keep it.
TEST(ExtendedUserProfile, IsFirstLaunchAnswersTrueOnlyAtTheFirstReadOfTheRecord) {
    ProfileWorld world;
    EXPECT_TRUE(world.profile->IsFirstLaunch());
    EXPECT_FALSE(world.profile->IsFirstLaunch());
    world.Restart();
    EXPECT_FALSE(world.profile->IsFirstLaunch());
}

TEST(ExtendedUserProfile, TheTrustedClockGivesWholeSecondsOfTheTimeService) {
    ProfileWorld world;
    auto time = std::make_shared<GameTime::Services::TimeService>();
    ExtendedUserProfile profile(world.container, time);
    // The real clock can't be set, so the reading is bracketed by two others. All are cut to whole
    // seconds: with 100.7 before and 101.2 after, both 100 and 101 are accepted.
    const double before = time->GetUtcNowTimeInSeconds();
    const int32_t now = profile.GetTimeNow();
    const double after = time->GetUtcNowTimeInSeconds();
    EXPECT_GE(now, static_cast<int32_t>(before));
    EXPECT_LE(now, static_cast<int32_t>(after));
    // The profile can also be built over a callable clock, as ProfileWorld does, so the null is
    // typed as a time service pointer to choose this constructor.
    EXPECT_THROW(ExtendedUserProfile(world.container, std::shared_ptr<GameTime::Services::TimeService>()),
                 std::invalid_argument);
}

}  // namespace
