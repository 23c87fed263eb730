#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Blocks/View/BlockPart.h"
#include "Game/Damage/Ecs/Components/HitByModule.h"
#include "Game/LaserRay/View/LaserRayDamageView.h"
#include "LaserRayTestWorld.h"
#include "tests/src/Game/Blocks/BlockTestWorld.h"

namespace {

using Game::LaserRay::View::LaserRayView;
using Game::LaserRay::View::SetupLaserData;
using LaserRayTests::LaserRayTestWorld;

// A shot rented and started the way the firing system does it.
LaserRayView* Fire(LaserRayTestWorld& run, float width, float length, engine::Transform* follow) {
    LaserRayView* shot = run.factory->Create();
    ecs::Entity entity = ecs::NullEntity;
    run.Aspect().LaserRayViewReference.NewEntity(entity).Reference = shot;
    shot->SetupEntity(entity);
    shot->SetupAspect(run.aspect);
    SetupLaserData data;
    data.factory = run.factory;
    data.vfxFactory = run.vfx;
    data.startPoint = follow->Position();
    data.upVector = follow->Up();
    data.followPoint = follow;
    data.width = width;
    data.length = length;
    shot->Setup(data);
    shot->FireAndDestroy();
    return shot;
}

float UniformScale(const engine::Handle<engine::ParticleSystem>& effect) {
    return effect->GetTransform()->LocalScale().x;
}

TEST(LaserRayView, WidthSetsTheScaleOfTheCollidersAndEffects) {
    struct Case {
        float width, length;
        float correction, collider, charge, ray, travel;
    };
    const Case cases[] = {
        {1.f, 10.f, 1.5f, 0.45f, 0.45f, 1.05f, 6.f},
        {3.f, 5.f, 2.5f, 0.75f, 0.75f, 1.75f, 3.f},
        {0.f, 1.f, 1.f, 0.3f, 0.3f, 0.7f, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        LaserRayTestWorld run;
        LaserRayView* shot = Fire(run, c.width, c.length, run.ship->LaserPoint());
        EXPECT_FLOAT_EQ(shot->CorrectionScale(), c.correction);
        EXPECT_FLOAT_EQ(shot->Length(), c.travel);
        const engine::Collider2D collider = shot->view->collider2D;
        EXPECT_TRUE(collider.Enabled());
        EXPECT_NEAR(collider.Def().size.x, c.collider, 1e-5f);
        EXPECT_NEAR(collider.Def().size.y, c.collider, 1e-5f);
        EXPECT_NEAR(UniformScale(shot->vfxIn), c.charge, 1e-5f);
        EXPECT_NEAR(UniformScale(shot->vfxLaserRay), c.ray, 1e-5f);
        EXPECT_EQ(shot->rb.Type(), engine::BodyType2D::Dynamic);
    }
}

TEST(LaserRayView, AShotChargesTravelsSettlesAndGoesBackToItsPool) {
    LaserRayTestWorld run;
    LaserRayView* shot = Fire(run, 1.f, 10.f, run.ship->LaserPoint());
    const ecs::Entity entity = shot->Entity();
    EXPECT_TRUE(shot->vfxIn->IsPlaying());
    EXPECT_TRUE(shot->IsFollowing());

    run.Frames(45);  // 0.75 s: charged, travelling
    EXPECT_FALSE(shot->IsFollowing());
    EXPECT_FALSE(shot->vfxIn->IsPlaying());
    EXPECT_TRUE(shot->vfxLaserRay->IsPlaying());
    EXPECT_GT(shot->movingRoot->Position().y, 0.9f + 0.5f);
    EXPECT_EQ(shot->rb.Type(), engine::BodyType2D::Dynamic);

    run.Frames(18);  // 1.05 s: settling, the beam stands at its end
    EXPECT_NEAR(shot->movingRoot->Position().y, 0.9f + 6.f, 1e-3f);
    EXPECT_EQ(shot->rb.Type(), engine::BodyType2D::Kinematic);
    EXPECT_TRUE(shot->IsAlive());

    run.Frames(20);  // 1.38 s: over
    EXPECT_FALSE(shot->IsAlive());
    EXPECT_FALSE(run.world->IsAlive(entity));
    EXPECT_FALSE(shot->view->collider2D.Enabled());
    EXPECT_FALSE(shot->GetGameObject()->ActiveSelf());
    EXPECT_EQ(run.pool->Count(), 1);
    EXPECT_EQ(shot->movingRoot->LocalPosition().y, 0.f);
}

TEST(LaserRayView, TheBeamMarksEveryBlockItCrossesOnce) {
    LaserRayTestWorld run;
    std::vector<Game::Blocks::View::BlockPart*> path(5), aside;
    // A block in the laser's world and physics, made as the planet makes it.
    auto block = [&](engine::Vector2 at) {
        engine::GameObject* root = engine::GameObject::Create("Block");
        auto* part = BlockTests::BuildBlock(*root);
        root->GetTransform()->SetPosition({at.x, at.y, 0.f});
        part->AttachCollider(*run.physics);
        part->Initialize(run.aspect, nullptr);
        const ecs::Entity entity = run.world->NewEntity();
        run.aspect->Block.Add(entity).Reference = part;
        part->SetEntity(entity);
        return part;
    };
    for (int i = 0; i < 5; ++i) path[i] = block({0.f, 2.f + static_cast<float>(i)});
    for (int i = 0; i < 3; ++i) aside.push_back(block({1.5f, 2.f + static_cast<float>(i)}));
    // Two blocks side by side on the beam's line, both touched in the same steps.
    path.push_back(block({-0.1f, 4.5f}));

    Fire(run, 1.f, 10.f, run.ship->LaserPoint());
    run.Frames(90);

    for (std::size_t i = 0; i < path.size(); ++i) EXPECT_TRUE(run.aspect->HitByModule.Has(path[i]->Entity())) << i;
    for (std::size_t i = 0; i < aside.size(); ++i) EXPECT_FALSE(run.aspect->HitByModule.Has(aside[i]->Entity())) << i;
    EXPECT_EQ(run.aspect->HitByModule->Size(), path.size());
}

struct LateEnd {
    const char* name;
    int destroyAt;  // frame of the early end
    int checkAt;    // frame at which the first shot's own work would have acted
};

TEST(LaserRayView, AShotEndedEarlyNeverActsAgainOnItsEntityOrItsPool) {
    const LateEnd cases[] = {
        {"ended while charging", 20, 46},    // its wait would have ended at 42
        {"ended while travelling", 48, 85},  // its tween would have ended at 78
    };
    for (const LateEnd& c : cases) {
        SCOPED_TRACE(c.name);
        LaserRayTestWorld run;
        LaserRayView* first = Fire(run, 1.f, 10.f, run.ship->LaserPoint());
        run.Frames(c.destroyAt);
        const ecs::Entity firstEntity = first->Entity();

        // Level completion and the core's destruction in the same frame both end it.
        first->DestroyWithVfx();
        first->DestroyWithVfx();
        EXPECT_FALSE(run.world->IsAlive(firstEntity));
        EXPECT_EQ(run.pool->Count(), 1);

        // Its entity's index serves someone else now; a late third end touches neither
        // that entity nor the pool.
        const ecs::Entity stranger = run.world->NewEntity();
        ASSERT_EQ(stranger, firstEntity);
        first->DestroyWithVfx();
        EXPECT_TRUE(run.world->IsAlive(stranger));
        EXPECT_EQ(run.pool->Count(), 1);

        // The next shot gets the same view; the first shot's wait or tween must not reach it.
        LaserRayView* second = Fire(run, 1.f, 10.f, run.ship->LaserPoint());
        ASSERT_EQ(second, first);
        run.Frames(c.checkAt - c.destroyAt);
        EXPECT_TRUE(run.world->IsAlive(stranger));
        EXPECT_TRUE(second->IsAlive());
        EXPECT_TRUE(second->IsFollowing()) << "the new shot charges its own full time";
        EXPECT_EQ(run.pool->Count(), 0);
        EXPECT_EQ(run.LiveShots(), 1u);

        run.Frames(120);
        EXPECT_FALSE(second->IsAlive());
        EXPECT_TRUE(run.world->IsAlive(stranger));
        EXPECT_EQ(run.pool->Count(), 1);
        EXPECT_EQ(run.LiveShots(), 0u);
    }
}

TEST(LaserRayView, AShotDestroyedWithItsSceneStopsItsPendingWork) {
    LaserRayTestWorld run;
    LaserRayView* shot = Fire(run, 1.f, 10.f, run.ship->LaserPoint());
    const ecs::Entity entity = shot->Entity();
    run.Frames(10);
    engine::Object::Destroy(shot->GetGameObject());
    run.Frames(120);
    // Nothing ran on the destroyed view; its entity is left to the world's own teardown.
    EXPECT_TRUE(run.world->IsAlive(entity));
    EXPECT_EQ(run.pool->Count(), 0);
}

}  // namespace
