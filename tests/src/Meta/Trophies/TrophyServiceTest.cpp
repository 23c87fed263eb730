/*
 * Tests the rules of the trophy track on short, generated level lists and a fresh profile.
 * Experience is added through the service, which raises the level, opens trophies and raises
 * events; the provider answers questions about the same profile data. Some tests write to the
 * saved data directly to reach a state quickly. Captured log texts are compared exactly, so
 * changing a message means changing it here too. The last tests cover the lookup, comparison and
 * text form of the config types.
 */
#include "Meta/Trophies/Services/TrophyService.h"

#include "Meta/Trophies/Configs/TrophiesConfig.h"
#include "Meta/Trophies/Services/TrophyProvider.h"
#include "tests/src/Infrastructure/UserProfile/ProfileWorld.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Meta::Trophies::Configs::TrophiesConfig;
using Meta::Trophies::Configs::TrophyContent;
using Meta::Trophies::Configs::TrophyDescriptor;
using Meta::Trophies::Services::TrophyProvider;
using Meta::Trophies::Services::TrophyService;

// Ids count from 0 and levels from 1, and the reward grows with the level: Levels(3) gives t0, t1
// and t2 at levels 1, 2 and 3 with 10, 20 and 30 hard currency. Each level takes the same
// experience.
std::shared_ptr<TrophiesConfig> Levels(int count, int experience = 100) {
    auto config = std::make_shared<TrophiesConfig>();
    for (int i = 0; i < count; ++i) {
        TrophyDescriptor level{"t" + std::to_string(i), i + 1, experience};
        level.Content.IncludeHardCurrency = true;
        level.Content.HardCurrency = 10 * (i + 1);
        config->Levels.push_back(level);
    }
    return config;
}

// A track over a fresh profile, with its level-ups and updates counted.
struct Track {
    // The service and the provider share one profile and one config, so the provider sees what the
    // service changes. Initialize is not called here, so a test starts with no updates counted.
    explicit Track(std::shared_ptr<TrophiesConfig> config)
        : service(world.profile, config), provider(world.profile, config) {
        levelUps = service.OnLevelUp().Subscribe([this] { ++levelUpCount; });
        updates = service.OnExperienceUpdate().Subscribe([this] { ++updateCount; });
    }
    Meta::Trophies::Data::TrophySaveData& Data() { return world.profile->TrophiesData(); }

    // Declared before the service and the provider, which are built from its profile.
    ProfileTests::ProfileWorld world;
    TrophyService service;
    TrophyProvider provider;
    int levelUpCount = 0;
    int updateCount = 0;
    // The subscriptions come after the counters, so they are destroyed first and no handler
    // outlives the counter it increments.
    core::Subscription levelUps;
    core::Subscription updates;
};

TEST(TrophyService, SixtyThenSixtyGivesOneLevelUpOnTheSecondCall) {
    Track track(Levels(3));
    track.service.AddExperience(60);
    EXPECT_EQ(track.levelUpCount, 0);
    EXPECT_EQ(track.Data().Experience, 60);
    track.service.AddExperience(60);
    EXPECT_EQ(track.levelUpCount, 1);
    EXPECT_EQ(track.Data().Level, 1);
    // 60 + 60 = 120 passes the 100 that the level takes; the other 20 is kept towards the next
    // level.
    EXPECT_EQ(track.Data().Experience, 20);
    EXPECT_EQ(track.Data().TotalExperience, 60) << "grows by the amount of the call that levelled up";
    EXPECT_EQ(track.Data().OpenedTrophies, (std::vector<std::string>{"t0"}));
    // The update is raised by both calls, the level-up only by the second.
    EXPECT_EQ(track.updateCount, 2);
    EXPECT_EQ(track.service.GetCurrentLevel().Id, "t1");
    EXPECT_EQ(track.service.GetNextLevel().Id, "t2");
}

TEST(TrophyService, OneCallMovesOneLevelAndTheSurplusMovesTheNextOnAnyLaterCall) {
    Track track(Levels(4));
    track.service.AddExperience(250);
    // The level goes up once and 250 - 100 = 150 remains, although that is already enough for the
    // next level.
    EXPECT_EQ(track.Data().Level, 1);
    EXPECT_EQ(track.Data().Experience, 150);
    // Adding nothing still runs the level check, so the waiting 150 pays for one more level and
    // leaves 50.
    track.service.AddExperience(0);
    EXPECT_EQ(track.Data().Level, 2);
    EXPECT_EQ(track.Data().Experience, 50);
    EXPECT_EQ(track.levelUpCount, 2);
    EXPECT_EQ(track.Data().OpenedTrophies, (std::vector<std::string>{"t0", "t1"}));
}

TEST(TrophyService, AtTheLastLevelExperienceIsRefusedAndItsTrophyNeverOpens) {
    Track track(Levels(3));
    // Starting one step short of the end saves a call. The saved level counts from 0, so with
    // three levels 2 is the last, and an exact 100 reaches it with nothing left over.
    track.Data().Level = 1;
    track.service.AddExperience(100);
    EXPECT_EQ(track.Data().Level, 2);
    EXPECT_TRUE(track.service.IsMaxLevel());
    EXPECT_TRUE(track.provider.IsMaxLevel());
    // Capturing starts only now, so the log holds just the two refusals: one for the direct call
    // and one for the buffer.
    Tests::LogCapture log;
    track.service.AddExperience(500);
    track.Data().ExperienceBuffer = 40;
    track.service.AddExperienceFromBuffer();
    EXPECT_EQ(track.Data().Experience, 0);
    EXPECT_EQ(track.Data().ExperienceBuffer, 0) << "the buffer is dropped at the last level";
    EXPECT_FALSE(track.provider.IsOpened("t2"));
    EXPECT_EQ(track.updateCount, 1) << "only the call that reached the last level";
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"[TROPHY]Не удалось добавить опыт, так как достигнут максимальный уровень",
                                        "[TROPHY]Не удалось добавить опыт, так как достигнут максимальный уровень"}));
    // Asking for a level after the last one gives the empty descriptor and writes one more
    // message, which is why only the last captured text is compared next.
    EXPECT_EQ(track.service.GetNextLevel(), TrophyDescriptor::Empty());
    EXPECT_EQ(log.Texts().back(), "[TROPHY]Попытка получить следующий уровень, когда достигнут максимальный уровень");
}

TEST(TrophyService, AnEmptyBufferStillLogsAndRaisesTheUpdate) {
    Track track(Levels(3));
    Tests::LogCapture log;
    // Initialize applies the experience buffer. It is empty here, so 0 is added and level and
    // experience stay 0, yet the message and the update event still come.
    track.service.Initialize();
    EXPECT_EQ(track.updateCount, 1);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"[TROPHY]Добавлено опыта: 0 Текущий уровень: 0 Текущий опыт: 0"}));
}

TEST(TrophyService, ATrophyIsCollectedOnceAndOnlyWhenOpened) {
    Track track(Levels(3));
    std::vector<std::string> collected;
    auto listening = track.service.OnTrophyCollect().Subscribe([&](const std::string& id) { collected.push_back(id); });
    Tests::LogCapture log;
    EXPECT_EQ(track.service.CollectTrophy("t0"), TrophyContent{}) << "not opened yet";
    // Reaching exactly 100 is enough to open t0; the threshold does not have to be exceeded.
    track.service.AddExperience(100);
    track.Data().OpenTrophy("t0");  // opening twice keeps one entry
    EXPECT_EQ(track.Data().OpenedTrophies, (std::vector<std::string>{"t0"}));
    EXPECT_TRUE(track.provider.IsAvailable("t0"));
    // The first collection returns the content, 10 for t0, moves the trophy to the collected list
    // and raises the event. The refused calls before and after it return empty content and raise
    // no event, so one id is heard in all.
    EXPECT_EQ(track.service.CollectTrophy("t0").HardCurrency, 10);
    EXPECT_EQ(track.service.CollectTrophy("t0"), TrophyContent{}) << "collected already";
    EXPECT_EQ(track.Data().CollectedTrophies, (std::vector<std::string>{"t0"}));
    EXPECT_EQ(collected, (std::vector<std::string>{"t0"}));
    EXPECT_TRUE(track.provider.IsCollected("t0"));
    EXPECT_TRUE(track.provider.IsNotAvailable("t0"));
    std::vector<std::string> warnings;
    // Only warnings are compared, so messages of other levels written along the way do not matter.
    // The two expected ones belong to the refused collections.
    for (const auto& entry : log.Entries())
        if (entry.level == core::LogLevel::Warning) warnings.push_back(entry.text);
    EXPECT_EQ(warnings, (std::vector<std::string>{"[TROPHY]Попытка взять недоступный трофей: t0",
                                                  "[TROPHY]Попытка взять недоступный трофей: t0"}));
}

TEST(TrophiesConfig, AnUnknownIdWarnsAndGivesTheEmptyDescriptor) {
    const auto config = Levels(2);
    EXPECT_EQ(config->GetDescriptor("t1").Level, 2);
    Tests::LogCapture log;
    const auto& missing = config->GetDescriptor("t9");
    // Compares addresses, which is stricter than ==, since descriptors are equal when their ids
    // are. The lookup returns a reference to the one shared empty descriptor.
    EXPECT_EQ(&missing, &TrophyDescriptor::Empty());
    EXPECT_TRUE(missing.Id.empty());
    EXPECT_FALSE(missing.Content.IncludeChest);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"[TROPHY]В TrophiesConfig нет уровня с id: t9"}));
}

TEST(TrophyDescriptor, IsTheSameTrophyByIdAlone) {
    TrophyDescriptor a{"t1", 1, 100};
    TrophyDescriptor b{"t1", 4, 900};
    // Level and experience differ on purpose, to show that they play no part in the comparison.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, (TrophyDescriptor{"t2", 1, 100}));
    EXPECT_NE(a.Hash(), b.Hash()) << "the hash takes the level and experience too";
}

TEST(TrophyContent, TextListsTheSetPartsInFieldOrderEachEndingInAPlus) {
    struct Case {
        TrophyContent content;
        const char* text;
    };
    // The chest is set before the currency, yet the text lists the currency first: the order comes
    // from the fields, not from the assignments.
    TrophyContent hardAndChest;
    hardAndChest.IncludeChest = true;
    hardAndChest.ChestId = "chest_2";
    hardAndChest.IncludeHardCurrency = true;
    hardAndChest.HardCurrency = 60;
    TrophyContent offerOnly;
    offerOnly.IncludeOffer = true;
    offerOnly.OfferId = Meta::Offers::OfferId::StartBundle1;
    offerOnly.HardCurrency = 5;  // not flagged: not listed
    // Copies the two parts set above and adds the other three, so this case covers all five parts
    // in their listed order.
    TrophyContent all = hardAndChest;
    all.IncludeSoftCurrency = true;
    all.SoftCurrency = 2500.5;
    all.IncludeModule = true;
    all.ModuleId = "module_drill";
    all.IncludeOffer = true;
    all.OfferId = Meta::Offers::OfferId::NoAds;
    // Every listed part brings its own " + ", the last one included, and content without any flag
    // gives no text at all.
    const std::vector<Case> cases = {
        {{}, ""},
        {hardAndChest, "HardCurrency: 60 + ChestId: chest_2 + "},
        {offerOnly, "OfferId: StartBundle1 + "},
        {all,
         "HardCurrency: 60 + SoftCurrency: 2500.5 + ModuleId: module_drill + ChestId: chest_2 + OfferId: NoAds + "},
    };
    for (const auto& c : cases) EXPECT_EQ(c.content.ToString(), c.text);
}

}  // namespace
