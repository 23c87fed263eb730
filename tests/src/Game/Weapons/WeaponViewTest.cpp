/*
 * Checks the life of rocket and orb views: reuse through the pool, destruction behind the systems'
 * back, and the bindings made by the installers. The first two tests drive a WeaponsTestWorld
 * frame by frame. The installer checks share ExpectInstalled, which builds a small container for
 * one weapon, lets its factory warm up and then examines pool, root object, collider and disposal.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Ecs/IEcsInjectable.h"
#include "Game/LevelCompletion/Ecs/Components/CompleteLevelRequest.h"
#include "Game/Orbs/Configs/OrbsConfig.h"
#include "Game/Orbs/Ecs/Components/AddOrb.h"
#include "Game/Orbs/Ecs/Components/AddOrbRadius.h"
#include "Game/Orbs/Ecs/Components/AddOrbSpeed.h"
#include "Game/Orbs/Ecs/Components/SpawnOrbRequest.h"
#include "Game/Orbs/Installers/OrbInstaller.h"
#include "Game/Rockets/Configs/RocketsConfig.h"
#include "Game/Rockets/Ecs/Components/AddRocketDetectRadius.h"
#include "Game/Rockets/Ecs/Components/AddRocketSpeed.h"
#include "Game/Rockets/Ecs/Components/AddRocketsCount.h"
#include "Game/Rockets/Ecs/Components/SpawnRocketRequest.h"
#include "Game/Rockets/Installers/RocketsInstaller.h"
#include "Infrastructure/Installers/GlobalCancellationTokenInstaller.h"
#include "WeaponsTestWorld.h"
#include "platform/di/Container.h"
#include "platform/engine/Object.h"

namespace {

using Game::Orbs::View::OrbView;
using Game::Rockets::View::RocketView;
using WeaponsTests::WeaponsTestWorld;

// A view's first life is cut short while its tweens are running, then the same object is set up
// again without being shown. If a callback of the first life still fired, it would switch on the
// view or make the rocket ready to fly in its second life.
TEST(WeaponView, AnEndedLifesLateTweenDoesNotArmTheViewRentedAgain) {
    WeaponsTestWorld run;
    // The rocket ends while it is still launching; the pool hands the same view out again.
    RocketView* rocket = run.rocketsFactory->Create();
    Game::Rockets::View::SetupRocketData rocketData;
    rocketData.rocketsFactory = run.rocketsFactory;
    rocketData.target = {0.f, 5.f, 0.f};
    rocket->Setup(rocketData);
    rocket->ShowAndEnable();
    run.Frames(20);
    rocket->DestroyWithVfx();
    // The case depends on getting the very same object back; with a different view the checks at
    // the end would prove nothing.
    ASSERT_EQ(run.rocketsFactory->Create(), rocket);
    rocket->Setup(rocketData);

    OrbView* orb = run.orbFactory->Create();
    Game::Orbs::View::SetupOrbData orbData;
    orbData.orbFactory = run.orbFactory;
    orbData.radius = 2.f;
    orb->Setup(orbData);
    orb->ShowAndEnable();
    run.Frames(20);
    orb->DestroyWithVfx();
    ASSERT_EQ(run.orbFactory->Create(), orb);
    orb->Setup(orbData);

    // Gives leftovers of both first lives plenty of frames to fire. Neither second life was shown,
    // so both views have to be alive and still inactive afterwards.
    run.Frames(180);
    EXPECT_TRUE(rocket->IsAlive());
    EXPECT_FALSE(rocket->ReadyToFly());
    EXPECT_FALSE(rocket->view->IsActive());
    EXPECT_TRUE(orb->IsAlive());
    EXPECT_FALSE(orb->view->IsActive());
}

TEST(WeaponView, AViewDestroyedWithItsSceneIsLeftAloneByTheSystems) {
    WeaponsTestWorld run;
    Ecs::MainAspect& a = run.Aspect();
    ecs::Entity e = ecs::NullEntity;
    // `e` is overwritten by each call, so every amount sits on its own entity, as a separate
    // request.
    a.AddRocketsCount.NewEntity(e).Value = 1;
    a.AddRocketDetectRadius.NewEntity(e).Value = 10.f;
    a.AddRocketSpeed.NewEntity(e).Value = 1.f;
    a.AddOrb.NewEntity(e).Value = 1;
    a.AddOrbRadius.NewEntity(e).Value = 2.f;
    a.AddOrbSpeed.NewEntity(e).Value = 90.f;
    // The block is 6 units from the ship and 5.6 from the launch point, within the detect radius
    // of 10 either way.
    run.Block({0.f, 6.f});
    run.Start();
    // The spawn requests exist only after Start has run the setup systems. Their cooldowns are
    // taken off so that creation doesn't have to wait for them.
    for (const ecs::Entity request : a.SpawnRocketRequest->Entities()) a.Cooldown.Remove(request);
    for (const ecs::Entity request : a.SpawnOrbRequest->Entities()) a.Cooldown.Remove(request);
    run.Frames(90);
    // Fatal, because front() on an empty list would be undefined behaviour.
    ASSERT_EQ(run.Rockets().size(), 1u);
    ASSERT_EQ(run.Orbs().size(), 1u);

    // The objects are destroyed directly and not returned to their factories, so the entities that
    // refer to them stay behind. The frames that follow run the movement systems over those
    // entities.
    engine::Object::DestroyImmediate(run.Rockets().front()->GetGameObject());
    engine::Object::DestroyImmediate(run.Orbs().front()->GetGameObject());
    run.Frames(30);
    // The level's end brings in the teardown systems, which must cope with the missing views too.
    a.CompleteLevelRequest.NewEntity();
    EXPECT_NO_THROW(run.Frame());
}

template <class Installer, class Config, class Pool, class Factory, class View>
void ExpectInstalled(std::shared_ptr<Config> config, const char* rootName) {
    // Checks one weapon's installer on its own; the template arguments name the types it has to
    // bind. The frame loop is declared before the container and so outlives it.
    Tests::FrameLoop loop;
    di::Container scene;
    auto physics = std::make_shared<engine::Physics2D>(engine::Vector2{0.f, 0.f});
    // The installer doesn't bring a physics world; the one bound here is compared with the
    // collider's world further down.
    scene.Bind<engine::Physics2D>().FromInstance(physics);
    scene.Install<Installer>(config);
    scene.Install<Infrastructure::Installers::GlobalCancellationTokenInstaller>();
    scene.Start();

    auto pool = scene.template Resolve<Pool>();
    auto factory = scene.template Resolve<Factory>();
    EXPECT_EQ(scene.template Resolve<Config>(), config);
    // The factory must also be listed as an injectable service, and as the same instance that
    // Resolve returns, not a second one.
    bool injectable = false;
    for (const auto& service : scene.template ResolveAll<::Ecs::IEcsInjectable>()) injectable |= service == factory;
    EXPECT_TRUE(injectable);

    // Six views at one a frame need six frames; the other two leave room for starting and
    // finishing.
    loop.Step(8);  // one a frame, then back to the pool
    EXPECT_EQ(pool->Count(), Factory::WarmUpCount);
    // The number is pinned separately, because the line above compares the pool only with the
    // factory's own constant.
    EXPECT_EQ(Factory::WarmUpCount, 6);
    engine::GameObject* root = engine::GameObject::Find(rootName);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetTransform()->ChildCount(), 6);

    // Each copy's damage collider is solid and off, on a body of the run's physics.
    View* view = factory->Create();
    const engine::Collider2D collider = view->view->collider2D;
    ASSERT_TRUE(collider.IsAlive());
    EXPECT_EQ(collider.World(), physics.get());
    EXPECT_FALSE(collider.Enabled());
    EXPECT_FALSE(collider.IsTrigger());
    EXPECT_TRUE(collider.Def().reportOnly);
    EXPECT_EQ(collider.Body().Type(), engine::BodyType2D::Dynamic);
    EXPECT_EQ(collider.Body().GravityScale(), 0.f);
    factory->Return(view);

    // This view is still out when the container is disposed of. The local pointer keeps the
    // factory alive, and a late return has to end quietly with the object inactive.
    View* flying = factory->Create();
    scene.Dispose();
    EXPECT_NO_THROW(factory->Return(flying));
    EXPECT_FALSE(flying->GetGameObject()->ActiveSelf());
}

TEST(WeaponInstallers, BindAPoolUnderItsRootAndAFactoryThatWarmsUpSixViews) {
    {
        // Each weapon has its own block because both namespaces contain Installers, Configs,
        // Pools, Factories and View; with both directives in one scope these names would be
        // ambiguous.
        SCOPED_TRACE("rockets");
        using namespace Game::Rockets;
        ExpectInstalled<Installers::RocketsInstaller, Configs::RocketsConfig, Pools::RocketViewPool,
                        Factories::RocketsFactory, View::RocketView>(
            std::make_shared<Configs::RocketsConfig>(Configs::RocketsConfig{
                std::make_shared<engine::Prefab>(View::RocketViewTemplate::Path, &View::RocketViewTemplate::Build)}),
            Pools::RocketViewPool::RootName);
    }
    {
        SCOPED_TRACE("orbs");
        using namespace Game::Orbs;
        ExpectInstalled<Installers::OrbInstaller, Configs::OrbsConfig, Pools::OrbViewPool, Factories::OrbViewFactory,
                        View::OrbView>(
            std::make_shared<Configs::OrbsConfig>(Configs::OrbsConfig{
                std::make_shared<engine::Prefab>(View::OrbViewTemplate::Path, &View::OrbViewTemplate::Build)}),
            Pools::OrbViewPool::RootName);
    }
}

}  // namespace
