/*
 * Follows a mining notification from the map call through the factory and the pool to the view,
 * and back into the pool. The fixture hands the pool to the factory and the factory to the map,
 * while a shared FixedRoot lets a test decide whether there is a map object to show on. Run()
 * advances the animation.
 */
#include "Meta/IdleResourceMining/Configs/IdleResourceMiningGlobalMapConfig.h"
#include "Meta/IdleResourceMining/Factories/IdleResourceMiningResultNotificationViewFactory.h"
#include "Meta/IdleResourceMining/Services/GlobalMapIdleResourceMiningNotificationsMap.h"
#include "Meta/IdleResourceMining/View/IdleResourceMiningResultNotificationView.h"

#include "tests/src/UI/UiWidgetTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Meta::IdleResourceMining;

// The root stays null until a test sets it, which stands for a scene without a global map.
struct FixedRoot final : Services::IIdleResourceMiningMapRoot {
    engine::Transform* GetGlobalMapRoot() override { return root; }
    engine::Transform* root = nullptr;
};

class IdleMiningNotificationViewTest : public Tests::UiWidgetTest {
protected:
    void SetUp() override {
        UiWidgetTest::SetUp();
        pool = std::make_shared<Pools::IdleResourceMiningResultNotificationPool>(
            Configs::IdleResourceMiningGlobalMapConfig::Default().notificationViewPrefab);
        factory = std::make_shared<Factories::IdleResourceMiningResultNotificationViewFactory>(pool);
        map = std::make_shared<Services::GlobalMapIdleResourceMiningNotificationsMap>(factory, root);
    }
    std::shared_ptr<Pools::IdleResourceMiningResultNotificationPool> pool;
    std::shared_ptr<Factories::IdleResourceMiningResultNotificationViewFactory> factory;
    // Created with the fixture because SetUp() passes it to the map. Both share the object, so a
    // root set later in a test is seen by the map.
    std::shared_ptr<FixedRoot> root = std::make_shared<FixedRoot>();
    std::shared_ptr<Services::GlobalMapIdleResourceMiningNotificationsMap> map;
};

TEST_F(IdleMiningNotificationViewTest, WithoutAMapRootNothingIsShown) {
    map->ShowNotification("items/stone", 5, {});
    EXPECT_EQ(pool->Count(), 0);
    Run(4.f);
    EXPECT_EQ(pool->Count(), 0) << "nothing was rented, so nothing comes back";
}

TEST_F(IdleMiningNotificationViewTest, ANotificationRisesFadesAndGoesBackToThePool) {
    auto* mapObject = engine::GameObject::Create("GlobalMap");
    root->root = mapObject->GetTransform();
    map->ShowNotification("items/stone", 12500, {1.f, 2.f, 0.f});
    ASSERT_EQ(mapObject->GetTransform()->ChildCount(), 1);
    auto* view = mapObject->GetTransform()
                     ->GetChild(0)
                     ->GetGameObject()
                     ->GetComponent<View::IdleResourceMiningResultNotificationView>();
    ASSERT_NE(view, nullptr);
    // 12500 / 1000 = 12.5, shown with the suffix for thousands.
    EXPECT_EQ(view->countLabel->Text(), "12.5K");
    // Copied before time moves on. The start is shifted from the requested point, so the later
    // checks measure the rise from here and not from (1, 2).
    const auto start = view->GetTransform()->LocalPosition();
    EXPECT_NEAR(start.x, 1.f, 0.31f) << "inside the box around the start";
    EXPECT_NEAR(start.y, 2.f, 0.21f);
    EXPECT_EQ(view->GetTransform()->LocalScale().x, 0.f);

    Run(1.5f);
    EXPECT_FLOAT_EQ(view->GetTransform()->LocalScale().x, 1.f);
    EXPECT_GT(view->GetTransform()->LocalPosition().y, start.y);
    EXPECT_LT(view->spriteRenderer->GetColor().a, 1.f);
    EXPECT_GT(view->spriteRenderer->GetColor().a, 0.f);
    Run(1.6f);
    // The pointer is still usable here because the pool keeps the view, deactivated, instead of
    // destroying it.
    EXPECT_EQ(pool->Count(), 1) << "hidden and returned when done";
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
    // The rise is 2 units in total. Subtracting world positions keeps the check independent of
    // which parent the returned view has.
    EXPECT_NEAR(view->GetTransform()->Position().y - mapObject->GetTransform()->Position().y, start.y + 2.f, 0.01f);
}

}  // namespace
