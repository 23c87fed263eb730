/*
 * Holds one object of each test saveable and fills them with content that depends only on three
 * counts. FillProfile appends to the lists it fills, so it needs a fresh profile: a second call
 * would double the planets and modules. ForEach then hands the parts to a callback one by one.
 */
#pragma once

// A whole profile of the six test saveables, filled to a chosen size.

#include "tests/packages/savesystem/Shapes/ShapeSaveables.h"

#include <string>

namespace SaveSystemTests {

struct ShapeProfile {
    TestInventory inventory;
    TestPlayer player;
    TestMeta meta;
    TestRateUs rateUs;
    TestTimers timers;
    TestAnalytics analytics;

    // The comma operator runs the calls strictly left to right, so the visiting order is fixed.
    // The six arguments have different types, so f must be generic, such as a lambda taking auto&.
    template <class F>
    void ForEach(F&& f) {
        f(inventory), f(player), f(meta), f(rateUs), f(timers), f(analytics);
    }
    template <class F>
    void ForEach(F&& f) const {
        f(inventory), f(player), f(meta), f(rateUs), f(timers), f(analytics);
    }
};

/// Deterministic content: `inventoryEntries` items over four categories, `planets`
/// planets (every other one mining), `modules` modules.
inline void FillProfile(ShapeProfile& p, int inventoryEntries, int planets, int modules) {
    const char* categories[] = {"wallet", "items", "skills", "PlayerResources"};
    // Entries go round the categories in turn: with five entries, item_0 (0.0) and item_4 (6.0)
    // both land in "wallet".
    for (int i = 0; i < inventoryEntries; ++i)
        p.inventory.inventoryItems[categories[i % 4]]["item_" + std::to_string(i)] = i * 1.5;
    p.player.level = 17;
    p.player.installTime = 1767052800;
    p.player.lastLevelResult = "CoreDestroyed";
    p.player.lastLevelProgress = 0.75f;
    p.player.gdprAccepted = true;
    // Too large for 32 bits, so a narrowing on the way through the save would show.
    p.player.sessionTotal = 5000000000LL;
    p.player.booleanFields.fields.insert_or_assign("levelFinishIsSent", FlagField(true));
    p.meta.planetIdToLoad = "planet_0";
    for (int i = 0; i < planets; ++i) {
        const std::string id = "planet_" + std::to_string(i);
        p.meta.openedPlanets.push_back(id);
        PlanetRecord r;
        r.planetId = id;
        r.miningLevel = i % 7;
        // Odd planets keep a null pointer, so both the present and the null form occur once there
        // are two planets.
        if (i % 2 == 0) {
            r.miningProgressData = std::make_shared<ProgressRecord>();
            r.miningProgressData->shuttleSlotId = "slot_" + std::to_string(i);
            r.miningProgressData->startTime = 1767052800.5 + i;
        }
        p.meta.planetMiningDatas.push_back(std::move(r));
        p.meta.planetSessionMap.insert_or_assign(id, i * 3);
    }
    for (int i = 0; i < modules; ++i) {
        ModuleRecord m;
        m.id = "module_" + std::to_string(i);
        m.level = 1 + i % 5;
        // The remainder stays within the three Tier values. Module 4 gets level 5, tier Rare and
        // power 1.0.
        m.tier = static_cast<Tier>(i % 3);
        m.power = 0.25f * static_cast<float>(i);
        p.meta.modules.push_back(std::move(m));
    }
    p.meta.nextUpdateTime = 1767139200.25;
    p.meta.levelResultData.Update(RunResult::OutOfFuel);
    auto coins = std::make_shared<CoinReward>();
    coins->amount = 250;
    coins->multiplier = 2;
    auto item = std::make_shared<ItemReward>();
    item->amount = 3;
    item->itemId = "iron";
    // Two different classes in one list of base pointers, so the class of each entry has to
    // survive saving.
    p.meta.rewards = {coins, item};
    p.rateUs.shownCount = 2;
    p.rateUs.nextDisplayTime = 1767225600;
    for (int i = 0; i < 3; ++i) {
        WaitRecord w;
        w.startDate = 1767052800 + i;
        w.leftTime = 30.5 * i;
        w.paused = i == 1;
        p.timers.timers.insert_or_assign("timer_" + std::to_string(i), w);
    }
    for (int i = 0; i < 10; ++i) p.analytics.tmpLevelsData.insert_or_assign("res_" + std::to_string(i), i * 10.0);
    p.analytics.startLevelTime = 1767052900;
    p.analytics.completedPlanets = {"planet_0", "planet_1"};
}

}  // namespace SaveSystemTests
