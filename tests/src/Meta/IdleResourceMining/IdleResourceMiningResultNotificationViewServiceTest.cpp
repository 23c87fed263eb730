/*
 * Tests the pacing of mining notifications: results are queued per planet, and the service's
 * Tick() hands them to a map with a minimum gap between two of the same planet. Two clocks run
 * apart from each other: `now` makes the mining yield, while the service's own clock decides when
 * a result is shown. The tests set that clock and call Initialize() before mining ticks, then step
 * the frames by hand.
 */
#include "Meta/IdleResourceMining/Services/IdleResourceMiningResultNotificationViewService.h"

#include "Game/Items/Configs/ItemsDatabaseReader.h"
#include "Meta/IdleResourceMining/Configs/IdleResourceMiningGlobalMapConfig.h"
#include "Meta/IdleResourceMining/Services/IIdleResourceMiningNotificationsMap.h"
#include "tests/src/Meta/Shuttles/ShuttlesWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ShuttlesTests;
using Meta::IdleResourceMining::Services::IdleResourceMiningResultNotificationViewService;

// Stores each call as one line of text, so a test can compare content and order together. The
// casts cut off fractions, which is enough for the whole numbers used here.
struct RecordingMap final : Meta::IdleResourceMining::Services::IIdleResourceMiningNotificationsMap {
    void ShowNotification(const std::string& icon, double count, engine::Vector3 start) override {
        shown.push_back(icon + " " + std::to_string(static_cast<int>(count)) + " at " +
                        std::to_string(static_cast<int>(start.x)) + "," + std::to_string(static_cast<int>(start.y)));
    }
    std::vector<std::string> shown;
};

struct NotificationsWorld : ShuttlesWorld {
    explicit NotificationsWorld(double delay) {
        // Joins the p_1 that ShuttlesWorld already brings, so that two queues can be watched side
        // by side.
        database->planetDatas.push_back(Planet("p_2"));
        auto tuning = std::make_shared<Meta::IdleResourceMining::Configs::IdleResourceMiningGlobalMapConfig>();
        tuning->delayInSecondsShowNotificationsToOnePlanet = delay;
        notifications = std::make_shared<IdleResourceMiningResultNotificationViewService>(
            mining, map, tuning, config,
            std::make_shared<Game::Items::Configs::ItemsDatabase>(Game::Items::Configs::ItemsDatabaseReader::Load()));
        // The clock reads this object's field through `this`, so the world has to stay where it
        // was built.
        notifications->SetClock([this] { return clock; });
        notifications->Initialize();
    }
    // Runs before the members and the base are destroyed, while the mining service and the clock
    // still exist.
    ~NotificationsWorld() { notifications->Dispose(); }
    /// Frames of 1/16 s (exact in binary); the mining clock stands still.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock += 0.0625;
            notifications->Tick();
        }
    }
    double clock = 100;
    std::shared_ptr<RecordingMap> map = std::make_shared<RecordingMap>();
    std::shared_ptr<IdleResourceMiningResultNotificationViewService> notifications;
};

TEST(IdleMiningNotifications, EachPlanetShowsOneAtATimeAtMostEveryDelay) {
    NotificationsWorld w(0.3);
    w.mining->TryStart("p_1", w.SlotWithShuttle(1));
    w.mining->TryStart("p_2", w.SlotWithShuttle(1));
    // One trip takes 10 s, so the tick below completes exactly one trip per planet.
    w.now += 10;
    w.mining->Tick();  // three items for each planet
    ASSERT_EQ(w.notifications->QueuedCount("p_1"), 3u);

    w.Frames(1);
    EXPECT_EQ(w.map->shown.size(), 2u) << "one per planet in the first frame, the planets do not wait for each other";
    w.Frames(4);  // 0.25 s later
    EXPECT_EQ(w.map->shown.size(), 2u);
    w.Frames(1);  // 0.3125 s later
    EXPECT_EQ(w.map->shown.size(), 4u);
    // 20 frames are 1.25 s, well beyond the 0.3125 s the third pair needs. The planets advance in
    // the same frames, which is why their entries come in pairs in the list below.
    w.Frames(20);
    EXPECT_EQ(w.notifications->QueuedCount("p_1"), 0u);
    // The item icon, the amount and the planet's start offset from the mothership.
    EXPECT_THAT(w.map->shown,
                ::testing::ElementsAre("items/stone 3 at 1,2", "items/stone 3 at 1,2", "items/iron_ore 0 at 1,2",
                                       "items/iron_ore 0 at 1,2", "items/silicon 0 at 1,2", "items/silicon 0 at 1,2"));
}

// The gap must be longer than the delay, not equal to it. The first notification is shown at
// 100.0625 and four frames later the clock reads 100.3125, a difference of exactly 0.25. With a
// step that is not exact in binary, rounding would decide the outcome.
TEST(IdleMiningNotifications, ADelayExactlyReachedIsNotEnough) {
    NotificationsWorld w(0.25);
    w.mining->TryStart("p_1", w.SlotWithShuttle(1));
    w.now += 10;
    w.mining->Tick();
    w.Frames(1);
    w.Frames(4);  // exactly 0.25 s later
    EXPECT_EQ(w.map->shown.size(), 1u);
    w.Frames(1);
    EXPECT_EQ(w.map->shown.size(), 2u);
}

// Entries leave the queue at the usual pace even when there is nowhere to show them, so the queue
// does not grow. Three ticks empty three entries, which also means that a step of 0.31 s exceeds
// the default delay.
TEST(IdleMiningNotifications, WithoutAMapTheyArePacedAndDropped) {
    ShuttlesWorld w;
    auto notifications = std::make_shared<IdleResourceMiningResultNotificationViewService>(
        w.mining, std::make_shared<Meta::IdleResourceMining::Services::NoIdleResourceMiningNotificationsMap>(),
        std::make_shared<Meta::IdleResourceMining::Configs::IdleResourceMiningGlobalMapConfig>(), w.config,
        std::make_shared<Game::Items::Configs::ItemsDatabase>(Game::Items::Configs::ItemsDatabaseReader::Load()));
    double clock = 0;
    notifications->SetClock([&] { return clock; });
    notifications->Initialize();
    w.mining->TryStart("p_1", w.SlotWithShuttle(1));
    w.now += 10;
    w.mining->Tick();
    for (int i = 0; i < 3; ++i) {
        clock += 0.31;
        notifications->Tick();
    }
    EXPECT_EQ(notifications->QueuedCount("p_1"), 0u);
    // Called by hand, since this test does without NotificationsWorld and its destructor.
    notifications->Dispose();
}

}  // namespace
