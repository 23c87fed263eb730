/*
 * Checks when the shop counts as having a free chest and how often the provider announces it. The
 * first test sets up cooldowns and held chests and asks the provider directly; the second feeds it
 * a fixed frame time and counts the events.
 */
#include "Meta/Chests/Services/ChestConditionProvider.h"
#include "Meta/Shop/Services/FreeChestsAvailableProvider.h"
#include "tests/src/Meta/Chests/ChestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Meta::Shop::Services::FreeChestsAvailableProvider;

// provider is built from w and database, so both must be declared before it. It shares database
// with the test, which can therefore still set the timer after construction.
struct FreeChests {
    ChestTests::ChestWorld w;
    std::shared_ptr<ChestTests::ChestDatabase> database = ChestTests::Database();
    FreeChestsAvailableProvider provider{
        std::make_shared<Meta::Chests::Services::ChestConditionProvider>(w.modules.talents.world.profile, w.service),
        database};
};

TEST(FreeChestsAvailableProvider, AnyChestHeldOrWithItsVideoReadyIsFree) {
    struct Case {
        const char* name;
        std::vector<std::string> cooling;
        std::vector<std::string> held;
        bool free;
    };
    for (const Case& c : std::vector<Case>{{"no cooldown yet", {}, {}, true},
                                           {"one video ready", {"chest_g"}, {}, true},
                                           {"every video cooling", {"chest_g", "chest_plain"}, {}, false},
                                           {"cooling but held", {"chest_g", "chest_plain"}, {"chest_plain"}, true}}) {
        FreeChests f;
        // Cooldowns start at the world's own `now`, and the test lets no time pass, so a listed
        // chest is still cooling when the provider is asked.
        for (const auto& id : c.cooling) f.w.Save().AddRVCooldown(id, f.w.now, 100);
        for (const auto& id : c.held) f.w.service->Create(id);
        EXPECT_EQ(f.provider.CheckHaveFreeChests(), c.free) << c.name;
    }
}

TEST(FreeChestsAvailableProvider, TellsTheLobbyAgainEachTimeTheIndicatorTimerFills) {
    FreeChests f;
    f.database->indicatorTimer = 2;
    // 0.5 is exact in binary, so three ticks add up to 1.5 and the fourth reaches 2 without
    // rounding.
    f.provider.SetDeltaTimeSource([] { return 0.5f; });
    int raised = 0;
    auto heard = f.provider.OnChestsAvailableChanges().Subscribe([&] { ++raised; });
    for (int frame = 0; frame < 3; ++frame) f.provider.Tick();
    EXPECT_EQ(raised, 0);
    f.provider.Tick();
    EXPECT_EQ(raised, 1) << "at 2 s";
    for (int frame = 0; frame < 4; ++frame) f.provider.Tick();
    EXPECT_EQ(raised, 2) << "counted again from 0";
}

}  // namespace
