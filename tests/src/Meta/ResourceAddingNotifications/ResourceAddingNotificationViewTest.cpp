/*
 * Drives the resource notification service through its real factory and pool over a fake map, and
 * checks where the views go. A call rents a view, puts it under the map's root, animates it over
 * frames and hands it back to the pool. The tests step the frame loop themselves, so the checks
 * between steps see chosen moments of the animation.
 */
#include "Game/Items/Configs/ItemsDatabase.h"
#include "Game/Items/Configs/ResourceConfig.h"
#include "Meta/ResourceAddingNotifications/Configs/ResourceAddingNotificationViewConfig.h"
#include "Meta/ResourceAddingNotifications/Factories/ResourceAddingNotificationViewFactory.h"
#include "Meta/ResourceAddingNotifications/Services/ResourceAddingNotificationService.h"
#include "Meta/ResourceAddingNotifications/View/ResourceAddingNotificationView.h"
#include "platform/engine/Transform.h"
#include "tests/src/Meta/ResourceAddingNotifications/FakeGlobalMap.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Meta::ResourceAddingNotifications;
using View::ResourceAddingNotificationView;

// Pool, factory and service depend on each other in that order, so the members are built top down
// and the service last, once the item database exists.
struct NotificationWorld {
    Tests::FrameLoop loop;
    std::shared_ptr<NotificationTests::FakeGlobalMap> map = std::make_shared<NotificationTests::FakeGlobalMap>();
    std::shared_ptr<Pools::ResourceAddingNotificationPool> pool =
        std::make_shared<Pools::ResourceAddingNotificationPool>(
            Configs::ResourceAddingNotificationViewConfig::Default().prefab);
    std::shared_ptr<Factories::ResourceAddingNotificationViewFactory> factory =
        std::make_shared<Factories::ResourceAddingNotificationViewFactory>(pool, map);
    std::shared_ptr<Services::ResourceAddingNotificationService> service;

    NotificationWorld() {
        pool->SetParent(
            engine::GameObject::Create(Pools::ResourceAddingNotificationPool::ResultNotificationViewPoolName)
                ->GetTransform());
        auto stone = std::make_shared<Game::Items::Configs::ResourceConfig>();
        stone->id = "stone";
        stone->icon = "items/stone";
        auto items = std::make_shared<Game::Items::Configs::ItemsDatabase>(
            "ItemsDatabase", "core", std::vector<std::shared_ptr<const Game::Items::Configs::ResourceConfig>>{stone});
        service = std::make_shared<Services::ResourceAddingNotificationService>(factory, items);
    }
    // Children are read by position under the root, so index 0 is the earliest notification still
    // there. Needs a built map, since Root is null before that.
    ResourceAddingNotificationView* Shown(int index) const {
        return map->Root()->GetChild(index)->GetGameObject()->GetComponent<ResourceAddingNotificationView>();
    }
    /// Seconds of 1/60 s frames.
    void Run(float seconds) { loop.Step(static_cast<int>(seconds * 60.f + 0.5f)); }
};

TEST(ResourceAddingNotification, WarmsFourViewsOnePerFrame) {
    NotificationWorld world;
    world.pool->SetCancellationToken(tasks::CancellationSource());
    world.factory->Initialize();
    world.loop.Step(2);
    // Four views at one per frame cannot be ready after 2 frames; 8 frames in total leave room for
    // all.
    EXPECT_LT(world.pool->Count(), 4);
    world.loop.Step(6);
    EXPECT_EQ(world.pool->Count(), 4);
}

TEST(ResourceAddingNotification, RisesOnTheMapFadesAndGoesBackOnItsOwn) {
    NotificationWorld world;
    world.service->ShowNotificationForceForAsteroid("stone", 1500, {1.f, 2.f});
    // A rent followed by a return would leave a view in the pool, so 0 shows the call stopped
    // before renting.
    EXPECT_EQ(world.pool->Count(), 0) << "no map yet: nothing is rented";

    world.map->Build();
    world.service->ShowNotificationForceForAsteroid("stone", 1500, {1.f, 2.f});
    world.Run(1.f);
    world.service->ShowNotificationForceForAsteroid("stone", 7, {1.f, 2.f});
    ASSERT_EQ(world.map->Root()->ChildCount(), 2) << "two at one point overlap";
    auto* first = world.Shown(0);
    auto* second = world.Shown(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->countLabel->Text(), "1.5K");
    EXPECT_EQ(second->countLabel->Text(), "7");
    EXPECT_EQ(second->GetTransform()->Position(), (engine::Vector3{1.f, 2.f, 0.f}));
    // No frame has passed since the second call, so it still has zero scale at its start point,
    // while the first has had 60 frames to grow and rise.
    EXPECT_EQ(second->GetTransform()->LocalScale().x, 0.f);
    EXPECT_FLOAT_EQ(first->GetTransform()->LocalScale().x, 1.f);
    EXPECT_GT(first->GetTransform()->Position().y, 2.f);

    // The first is now 3.1 s old and the second 2.1 s, so a full run ends between those two ages;
    // one more second finishes the second as well.
    world.Run(2.1f);
    EXPECT_EQ(world.pool->Count(), 1) << "the first is done and back";
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(second->GetGameObject()->ActiveSelf());
    world.Run(1.f);
    EXPECT_EQ(world.pool->Count(), 2);
}

TEST(ResourceAddingNotification, AnUnknownItemGoesStraightBack) {
    NotificationWorld world;
    world.map->Build();
    world.service->ShowNotificationForceForAsteroid("unobtainium", 5, {});
    // The pool began empty, so a count of 1 means a view was made, found no item and was returned.
    EXPECT_EQ(world.pool->Count(), 1);
    EXPECT_EQ(world.map->Root()->ChildCount(), 0);
}

TEST(ResourceAddingNotification, DestroyedWhileRisingItsCallbackNeverRuns) {
    NotificationWorld world;
    world.map->Build();
    world.service->ShowNotificationForceForAsteroid("stone", 5, {});
    engine::Object::DestroyImmediate(world.Shown(0)->GetGameObject());
    // Runs past the 3.1 s by which a notification is over, so a late return of the destroyed view
    // would show up in the count.
    world.Run(4.f);
    EXPECT_EQ(world.pool->Count(), 0);
}

}  // namespace
