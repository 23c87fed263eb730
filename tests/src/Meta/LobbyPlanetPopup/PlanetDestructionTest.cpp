/*
 * Checks when a planet may be destroyed, what the reward amounts to, what destruction removes and
 * how its config is read. Destruction runs in two phases: TryStartPlanetDestroy changes the
 * profile at once, and StartPlanetViewDestroy later fades the map view over several frames. The
 * model computes rewards from the mining and destruction configs, which the cases overwrite in a
 * fresh PopupWorld before asking. The last two cases leave that world aside and read configs
 * directly.
 */
#include "Meta/PlanetDestruction/Configs/PlanetDestroyConfigReader.h"
#include "tests/src/Meta/LobbyPlanetPopup/PopupWorld.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using PopupTests::PopupWorld;
using Strings = std::vector<std::string>;

bool Has(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// A planet may go only when each of its resources is also mined on another owned planet,
// and only when it has destruction data.
TEST(PlanetDestruction, ResourceSourceRule) {
    struct Case {
        const char* name;
        const char* planet;
        Strings owned;
        bool clearItems;
        bool interactable;
    };
    // p_1 needs both stone and iron covered: p_3 brings stone alone, so the first row fails, and
    // adding p_4 supplies the iron. The last row has its sources covered and still fails, since
    // p_4 has no destruction data here.
    const std::vector<Case> cases = {
        {"iron only here", "p_1", {"p_1", "p_3"}, false, false},
        {"stone and iron elsewhere", "p_1", {"p_1", "p_3", "p_4"}, false, true},
        {"the only owned planet", "p_3", {"p_3"}, false, false},
        {"stone also on p_1", "p_3", {"p_3", "p_1"}, false, true},
        {"a locked source does not count", "p_3", {"p_3"}, false, false},
        {"no items: always", "p_3", {"p_3"}, true, true},
        {"covered but no destruction data", "p_4", {"p_4", "p_1"}, false, false},
    };
    for (const Case& c : cases) {
        PopupWorld w;
        // The p_4 row looks up a record that does not exist, which writes a log line; the capture
        // takes it.
        Tests::LogCapture logs;
        w.profile->OpenedPlanets() = c.owned;
        w.profile->LockedPlanets() = {"p_2"};
        // Index 2 is the record of p_3. With no resources there is nothing another planet would
        // have to cover, so the rule holds even for the sole owned planet.
        if (c.clearItems) w.mining->planetDatas[2].itemsPercentages.clear();
        w.model->PlanetId = c.planet;
        EXPECT_EQ(w.model->IsDestroyButtonInteractable(), c.interactable) << c.name;
    }
}

TEST(PlanetDestruction, AMissingRecordIsLoggedAndAnswersNone) {
    PopupWorld w;
    Tests::LogCapture logs;
    EXPECT_EQ(w.destroyConfig->GetPlanetDestroyData("p_4"), nullptr);
    // The complete line is compared, prefix and planet id included, so a change to the wording
    // fails here.
    EXPECT_NE(std::find(logs.Lines().begin(), logs.Lines().end(),
                        "PLANET DESTROY: [PLANET DESTROY]PlanetDestroyConfig dose not have PlanetDestroyData of "
                        "planet id = p_4"),
              logs.Lines().end())
        << ::testing::PrintToString(logs.Lines());
    w.model->PlanetId = "p_4";
    // A missing record gives a price of 0 and no core part instead of a failure. The price alone
    // therefore can't tell whether a planet may be destroyed; that is for the interactable check.
    EXPECT_EQ(w.model->GetHardCostToDestroyPlanet(), 0.0);
    EXPECT_FALSE(w.model->GetDestroyRewardItemsData().HasCoreItem());
}

// cycles = floor(time / trip), total = ceil(cycles * per trip), multiplied = ceil(amount * factor).
TEST(PlanetDestruction, RewardTable) {
    struct Case {
        const char* name;
        float time;
        double perTrip;
        double amount, multiplied;
    };
    // A trip takes 60 here. For 180 and 2.5 per trip: 180 / 60 = 3 cycles, 3 * 2.5 = 7.5, rounded
    // up to 8, times 2 gives 16. For 30 the half cycle is floored to 0, so nothing is earned.
    const std::vector<Case> cases = {
        {"less than one trip", 30.f, 10.0, 0, 0},
        {"2.5 per trip, 3 trips", 180.f, 2.5, 8, 16},
        {"1 per trip, 3 trips, x2", 180.f, 1.0, 3, 6},
    };
    for (const Case& c : cases) {
        PopupWorld w;
        w.destroyConfig->timeToCountRewardedResources = c.time;
        // A single resource with a share of 1 takes the whole total, which keeps the splitting
        // between resources out of these numbers.
        w.mining->planetDatas[2] = PopupTests::Mining("p_3", {{"stone", 1.f}}, 60.f, c.perTrip);
        w.model->PlanetId = "p_3";
        const auto reward = w.model->GetDestroyRewardItemsData();
        // The entry is present even when its amount is 0, as in the first row.
        ASSERT_EQ(reward.ItemDatas.size(), 1u) << c.name;
        EXPECT_EQ(reward.ItemDatas[0].Id, "stone") << c.name;
        EXPECT_EQ(reward.ItemDatas[0].ItemAmount, c.amount) << c.name;
        EXPECT_FALSE(reward.ItemDatas[0].IsPercentageFormat) << c.name;
        EXPECT_EQ(reward.ItemDatas[0].MultiplierItemAmount, c.multiplied) << c.name;
        ASSERT_TRUE(reward.HasCoreItem()) << c.name << ": the core part comes without trips";
        EXPECT_EQ(reward.CoreData->Id, "core_crystal") << c.name;
        EXPECT_EQ(reward.CoreData->ItemAmount, 5) << c.name;
        EXPECT_EQ(reward.CoreData->MultiplierItemAmount, 10) << c.name;

        w.model->AddPlanetDestroyReward(reward);
        EXPECT_EQ(w.Resource("stone"), c.amount) << c.name;
        EXPECT_EQ(w.Resource("core_crystal"), 5) << c.name;
        // The multiplier tops up what the base reward already paid: in the second row stone goes
        // from 8 to 16, not to 24. It must therefore follow the base reward. The core part stays
        // at 5 although its record carries a multiplied amount of 10.
        w.model->AddPlanetMultiplierDestroyReward(reward);
        EXPECT_EQ(w.Resource("stone"), c.multiplied) << c.name << ": the item ends at its multiplied amount";
        EXPECT_EQ(w.Resource("core_crystal"), 5) << c.name << ": the core part is not multiplied";
    }
}

TEST(PlanetDestruction, TheRewardFollowsTheMiningLevelAndSplitsTheRemainderToALargestShare) {
    PopupWorld w;
    w.profile->GetPlanetMiningData("p_2")->IncreaseMiningLevel();  // 20 per trip
    w.destroyConfig->timeToCountRewardedResources = 60.f;          // one trip
    w.mining->planetDatas[1] = PopupTests::Mining("p_2", {{"stone", 0.33f}, {"silicon", 0.33f}}, 60.f, 10.0);
    w.model->PlanetId = "p_2";
    // The callback replaces the choice between equally large shares, and answering 1 picks the
    // second, so the result is the same on every run. Each share of 20 is 20 * 0.33 = 6.6, cut to
    // 6.
    const auto reward = w.model->GetDestroyRewardItemsData([](size_t) { return size_t{1}; });
    ASSERT_EQ(reward.ItemDatas.size(), 2u);
    // 20 split: 6 and 6 truncated, the 8 left go to the picked one of the equal shares.
    EXPECT_EQ(reward.ItemDatas[0].ItemAmount, 6);
    EXPECT_EQ(reward.ItemDatas[1].ItemAmount, 14);
}

TEST(PlanetDestruction, DestroyRemovesTheListsAddsExperienceAndFadesTheView) {
    PopupWorld w;
    // p_1 starts in both the opened and the completed list, so a removal from just one of them
    // would be noticed.
    w.profile->OpenedPlanets() = {"p_1", "p_3"};
    w.profile->CompletedPlanetIds() = {"p_1"};
    w.profile->GetPlanetMiningData("p_1");
    const int32_t before = w.profile->TrophiesData().Experience;

    engine::GameObject* object = engine::GameObject::Create("PlanetView");
    auto* planetView = object->AddComponent<Meta::GlobalMap::View::GlobalMapPlanetView>();
    planetView->spriteRenderer = object->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* strip = engine::GameObject::Create("Resources");
    strip->GetTransform()->SetParent(object->GetTransform());
    planetView->resourcesView = strip->AddComponent<Meta::GlobalMap::View::GlobalMapPlanetResourcesView>();
    w.map->views["p_1"] = planetView;

    w.destroyService->TryStartPlanetDestroy("p_1");
    EXPECT_FALSE(Has(w.profile->OpenedPlanets(), "p_1"));
    EXPECT_FALSE(Has(w.profile->CompletedPlanetIds(), "p_1"));
    EXPECT_FALSE(w.profile->IsPlanetLocked("p_1"));
    // Entries in the mining list may be null, so each is tested before its id is read.
    EXPECT_TRUE(std::none_of(w.profile->PlanetMiningDatas().begin(), w.profile->PlanetMiningDatas().end(),
                             [](const auto& m) { return m && m->PlanetId() == "p_1"; }));
    // The experience arrives with the first phase, before anything fades.
    EXPECT_EQ(w.profile->TrophiesData().Experience, before + 7);
    EXPECT_TRUE(w.map->removed.empty()) << "the view stays until the popup closes";

    w.destroyService->StartPlanetViewDestroy();
    // No frame has been stepped yet: the strip is hidden in the call itself, while the planet's
    // sprite still has its fade ahead.
    EXPECT_FALSE(strip->ActiveSelf()) << "the resource strip goes first";
    EXPECT_EQ(w.vibration->haptics, 1);
    w.loop.StepUntil([&] { return !w.map->removed.empty(); }, 240);
    EXPECT_EQ(w.map->removed, Strings{"p_1"});
    EXPECT_FLOAT_EQ(planetView->spriteRenderer->GetColor().a, 0.f);
    // The service forgets the planet once its view is gone, so a later view destruction has no
    // stale id to work on.
    EXPECT_FALSE(w.destroyService->PlanetId().has_value());
    engine::Object::Destroy(object);
}

TEST(PlanetDestruction, DisposingDuringTheFadeKeepsTheViewAndAnEmptyIdDoesNothing) {
    PopupWorld w;
    // An empty id leaves no planet remembered, so the second call has nothing to fade and gives no
    // haptic.
    w.destroyService->TryStartPlanetDestroy("");
    w.destroyService->StartPlanetViewDestroy();
    EXPECT_EQ(w.vibration->haptics, 0);

    engine::GameObject* object = engine::GameObject::Create("PlanetView");
    auto* planetView = object->AddComponent<Meta::GlobalMap::View::GlobalMapPlanetView>();
    planetView->spriteRenderer = object->AddComponent<engine::SpriteRenderer>();
    w.map->views["p_1"] = planetView;
    w.profile->CompletedPlanetIds() = {"p_1"};
    w.destroyService->TryStartPlanetDestroy("p_1");
    w.destroyService->StartPlanetViewDestroy();
    // A few frames put the disposal in the middle of the fade. The long run after it would have
    // been enough to finish the fade, so an empty removal list shows that disposing cancelled it.
    w.loop.Step(5);
    w.destroyService->Dispose();
    w.loop.Step(240);
    EXPECT_TRUE(w.map->removed.empty());
    engine::Object::Destroy(object);
}

// Planet talents lock their planets again at every lobby start: a destroyed planet must not
// come back to be bought and destroyed for another reward.
TEST(PlanetDestruction, ADestroyedPlanetIsNeverLockedAgain) {
    PopupWorld w;
    w.profile->CompletedPlanetIds() = {"p_1"};
    w.destroyService->TryStartPlanetDestroy("p_1");
    // Destruction is remembered apart from the opened, completed and locked lists, which no longer
    // name the planet. AddLockedPlanet has to respect that memory, or the id would look like one
    // never seen.
    EXPECT_TRUE(w.playerPlanets->IsPlanetDestroyed("p_1"));
    w.playerPlanets->AddLockedPlanet("p_1");
    EXPECT_FALSE(w.profile->IsPlanetLocked("p_1"));
    w.playerPlanets->AddLockedPlanet("p_3");
    EXPECT_TRUE(w.profile->IsPlanetLocked("p_3")) << "other planets still lock";
}

TEST(PlanetDestruction, ConfigReaderReadsTheRecordsAndRejectsBadValues) {
    const auto node =
        Infrastructure::Configs::ConfigNode::Parse("destroy.json",
                                                   R"({"timeToCountRewardedResources": 120, "rewardedMultiplier": 3,
            "planetDestroyDatas": [{"PlanetId": "p_2", "CoreResource": {"itemId": "core_crystal", "amount": 4},
                                    "HardCostToDestroyPlanet": 30}]})");
    const auto config = Meta::PlanetDestruction::Configs::PlanetDestroyConfigReader::Read(node);
    EXPECT_EQ(config.timeToCountRewardedResources, 120.f);
    EXPECT_EQ(config.rewardedMultiplier, 3);
    ASSERT_EQ(config.planetDestroyDatas.size(), 1u);
    EXPECT_EQ(config.planetDestroyDatas[0].CoreResource.amount, 4);
    EXPECT_EQ(config.planetDestroyDatas[0].HardCostToDestroyPlanet, 30);
    // Three kinds of bad input must throw: a multiplier of 0, an unknown key inside a record and a
    // negative price.
    for (const char* bad : {R"({"rewardedMultiplier": 0})", R"({"planetDestroyDatas": [{"PlanetId": "p", "x": 1}]})",
                            R"({"planetDestroyDatas": [{"PlanetId": "p", "HardCostToDestroyPlanet": -1}]})"})
        EXPECT_ANY_THROW(Meta::PlanetDestruction::Configs::PlanetDestroyConfigReader::Read(
            Infrastructure::Configs::ConfigNode::Parse("destroy.json", bad)))
            << bad;
}

TEST(PlanetDestruction, TheAuthoredConfigCoversEveryPlanet) {
    const auto config = Meta::PlanetDestruction::Configs::PlanetDestroyConfigReader::Load();
    // This reads the authored config, not the one PopupWorld sets up, so p_4 must have a record
    // here although it lacks one in the cases above.
    for (int i = 1; i <= 10; ++i) {
        Tests::LogCapture logs;
        EXPECT_NE(config.GetPlanetDestroyData("p_" + std::to_string(i)), nullptr) << i;
    }
}

}  // namespace
