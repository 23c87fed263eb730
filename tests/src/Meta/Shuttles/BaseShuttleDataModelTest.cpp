/*
 * Checks the shuttle model's one-time sale of a slot for hard currency, and the view data built
 * from that model for slots, shuttles and merge previews. The model reads the profile, the wallet
 * and the slot and shuttle services of one shared world, so the tests change the world first and
 * then ask the model or the builders. Rebuilding the world shows which facts survive in the save.
 */
#include "Meta/Shuttles/Models/BaseShuttleDataModel.h"

#include "Game/Planet/Configs/PlanetConfig.h"
#include "Game/Planet/Configs/PlanetsDataBase.h"
#include "Meta/Shuttles/Extensions/CreateShuttleDataExtensions.h"
#include "tests/src/Meta/Shuttles/ShuttlesWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace ShuttlesTests;
using Builders = Meta::Shuttles::Extensions::CreateShuttleDataExtensions;
using SlotPtr = Meta::Shuttles::Providers::ShuttleSlotsProvider::SlotPtr;

// The sprite path is derived from the id, so p_2 gives planets/p_2 and a wrong planet is visible
// in the icon check.
std::shared_ptr<Game::Planet::Configs::PlanetsDataBase> Planets() {
    std::vector<std::shared_ptr<const Game::Planet::Configs::PlanetConfig>> planets;
    for (const char* id : {"p_1", "p_2"}) {
        auto planet = std::make_shared<Game::Planet::Configs::PlanetConfig>();
        planet->id = id;
        planet->planetSprite = std::string("planets/") + id;
        planets.push_back(planet);
    }
    return std::make_shared<Game::Planet::Configs::PlanetsDataBase>(planets);
}

// The base class is built before the model member, so the profile, wallet and services passed to
// the model already exist.
struct ModelWorld : ShuttlesWorld {
    ModelWorld() : model(Profile(), config, shuttles, Planets(), slots, wallet) {}
    Meta::Shuttles::Models::BaseShuttleDataModel model;
};

TEST(BaseShuttleDataModel, TheHardSlotIsOfferedAfterTheFirstSlotAndSoldOnce) {
    ModelWorld w;
    w.wallet->AddHard(500);
    SlotPtr slot;
    EXPECT_FALSE(w.model.IsAbleToBuyShuttleSlotForHard()) << "no slot yet";
    EXPECT_FALSE(w.model.TryAddNewShuttleSlotForHard(slot));
    EXPECT_EQ(w.wallet->GetHardCount(), 500);

    // The first slot has to exist before the hard one is offered. The purchase then costs 200: 500
    // - 200 = 300.
    w.Buy("hangar");
    ASSERT_TRUE(w.model.IsAbleToBuyShuttleSlotForHard());
    ASSERT_TRUE(w.model.TryAddNewShuttleSlotForHard(slot));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->ID(), "shuttleSlot_2");
    EXPECT_EQ(w.wallet->GetHardCount(), 300);
    EXPECT_TRUE(w.Profile()->HasShuttleSlotForHardBought());

    w.Buy("hangar");
    w.Restart();
    // A second model is needed because w.model was built with the pointers from before Restart.
    Meta::Shuttles::Models::BaseShuttleDataModel model(w.Profile(), w.config, w.shuttles, Planets(), w.slots, w.wallet);
    EXPECT_FALSE(model.IsAbleToBuyShuttleSlotForHard()) << "bought once, never again, whatever the slot count";
    EXPECT_FALSE(model.TryAddNewShuttleSlotForHard(slot));
    // One slot from the first hangar purchase and one for hard make 2; the second hangar purchase
    // brings the count to 4.
    EXPECT_EQ(w.Profile()->ShuttleSlotsCount(), 4);
    EXPECT_EQ(w.wallet->GetHardCount(), 300);
}

TEST(BaseShuttleDataModel, AFailedHardPurchaseChangesNothing) {
    ModelWorld w;
    w.Buy("hangar");
    // One short of the price of 200, the closest balance that must still fail. The out parameter,
    // slot count, bought flag and wallet all have to stay as they were.
    w.wallet->AddHard(199);
    SlotPtr slot;
    EXPECT_FALSE(w.model.TryAddNewShuttleSlotForHard(slot));
    EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(w.Profile()->ShuttleSlotsCount(), 1);
    EXPECT_FALSE(w.Profile()->HasShuttleSlotForHardBought());
    EXPECT_EQ(w.wallet->GetHardCount(), 199);
    EXPECT_TRUE(w.model.IsAbleToBuyShuttleSlotForHard()) << "still on offer";
}

TEST(ShuttleViewDatas, SlotsShowTheirShuttleAndThePlanetTheyMine) {
    ModelWorld w;
    const std::string mining = w.SlotWithShuttle(2);
    const std::string idle = w.SlotWithShuttle(5);
    // Three slots cover the three states: mining, holding an idle shuttle, and empty. The data
    // keeps the order in which the slots were added.
    SlotPtr free;
    w.slots->AddNewShuttleSlot(free);
    w.mining->TryStart("p_2", mining);

    const auto datas = Builders::CreateShuttleSlotViewDatas(w.model);
    ASSERT_EQ(datas.size(), 3u);
    EXPECT_EQ(datas[0].ShuttleSlotId, mining);
    EXPECT_EQ(datas[0].ShuttleIcon, "shuttles/shuttle_1");
    EXPECT_EQ(datas[0].StarsCount, 2);
    EXPECT_FLOAT_EQ(datas[0].Multiplier, 1.5f);
    EXPECT_EQ(datas[0].PlanetIcon, "planets/p_2");
    EXPECT_EQ(datas[1].ShuttleSlotId, idle);
    EXPECT_TRUE(datas[1].ShuttleIcon.has_value());
    EXPECT_FALSE(datas[1].PlanetIcon.has_value()) << "holds a shuttle but mines nothing";
    EXPECT_FLOAT_EQ(datas[1].Multiplier, 5.f);
    EXPECT_EQ(datas[2].ShuttleSlotId, free->ID());
    EXPECT_FALSE(datas[2].ShuttleIcon.has_value());
    EXPECT_EQ(datas[2].StarsCount, 0);
    // An empty slot gives multiplier 0, not a neutral 1.
    EXPECT_EQ(datas[2].Multiplier, 0.f);

    const auto shuttle = Builders::CreateShuttleViewData(w.model, "shuttle_2");
    ASSERT_NE(shuttle, nullptr);
    EXPECT_TRUE(shuttle->IsEquipped());
    EXPECT_FALSE(shuttle->IsSelectedForMerge);
    // The multiplier 1.5 marks shuttle_2 as the two-star shuttle of the first slot, since the
    // five-star one has 5.
    EXPECT_FLOAT_EQ(shuttle->Info().Multiplier, 1.5f);
    const auto loose = w.shuttles->AddShuttle(1);
    EXPECT_FALSE(Builders::CreateShuttleViewData(w.model, *loose)->IsEquipped());
    EXPECT_EQ(Builders::CreateShuttleViewData(w.model, "shuttle_99"), nullptr);

    // Merging at 3 stars previews a shuttle with 4. The profile still counts 3 shuttles: the two
    // in slots and the loose one.
    const auto merged = Builders::CreateShuttleSaveDataToMergeResult(3);
    EXPECT_EQ(merged.ID(), "merge_result");
    EXPECT_EQ(merged.StarsCount(), 4);
    EXPECT_EQ(w.Profile()->ShuttlesCount(), 3) << "the preview is never stored";
}

}  // namespace
