#include <gtest/gtest.h>

#include <memory>

#include "Ecs/IEcsInjectable.h"
#include "Game/LaserRay/Configs/LaserRayConfig.h"
#include "Game/LaserRay/Factories/LaserRayFactory.h"
#include "Game/LaserRay/Installers/LaserRayInstaller.h"
#include "Game/LaserRay/Pools/LaserRayPool.h"
#include "Game/LaserRay/View/LaserRayDamageView.h"
#include "Game/LaserRay/View/LaserRayView.h"
#include "Game/LaserRay/View/LaserRayViewTemplate.h"
#include "Infrastructure/Installers/GlobalCancellationTokenInstaller.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/physics2d/Physics2D.h"
#include "tests/support/FrameLoop.h"

namespace {

using namespace Game::LaserRay;

TEST(LaserRayInstaller, BindsAPoolUnderItsRootAndAFactoryThatWarmsUpTwoShots) {
    Tests::FrameLoop loop;
    di::Container scene;
    auto physics = std::make_shared<engine::Physics2D>(engine::Vector2{0.f, 0.f});
    scene.Bind<engine::Physics2D>().FromInstance(physics);
    scene.Install<Installers::LaserRayInstaller>(std::make_shared<Configs::LaserRayConfig>(Configs::LaserRayConfig{
        std::make_shared<engine::Prefab>(View::LaserRayViewTemplate::Path, &View::LaserRayViewTemplate::Build)}));
    scene.Install<Infrastructure::Installers::GlobalCancellationTokenInstaller>();
    scene.Start();

    auto pool = scene.Resolve<Pools::LaserRayPool>();
    auto factory = scene.Resolve<Factories::LaserRayFactory>();
    EXPECT_TRUE(scene.Resolve<Configs::LaserRayConfig>()->laserPrefab);
    // The run's systems get the factory among the scene's injectables.
    bool injectable = false;
    for (const auto& service : scene.ResolveAll<::Ecs::IEcsInjectable>()) injectable |= service == factory;
    EXPECT_TRUE(injectable);

    loop.Step(3);  // one shot a frame, then back to the pool
    EXPECT_EQ(pool->Count(), Factories::LaserRayFactory::WarmUpCount);
    engine::GameObject* root = engine::GameObject::Find(Pools::LaserRayPool::RootName);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetTransform()->ChildCount(), 2);

    // Every copy has its body and its damage collider (off until fired) in the run's physics.
    View::LaserRayView* shot = factory->Create();
    EXPECT_TRUE(shot->rb.IsAlive());
    EXPECT_EQ(shot->rb.World(), physics.get());
    EXPECT_TRUE(shot->view->collider2D.IsAlive());
    EXPECT_FALSE(shot->view->collider2D.Enabled());
    EXPECT_TRUE(shot->view->collider2D.IsTrigger());
    factory->Return(shot);
    EXPECT_EQ(pool->Count(), 2);

    // A shot still flying when its scene's pool goes is switched off, not lost in a throw.
    View::LaserRayView* flying = factory->Create();
    scene.Dispose();
    EXPECT_NO_THROW(factory->Return(flying));
    EXPECT_FALSE(flying->GetGameObject()->ActiveSelf());
}

}  // namespace
