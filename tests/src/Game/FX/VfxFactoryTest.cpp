#include <gtest/gtest.h>

#include <memory>

#include "Game/FX/VfxFactory.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/LogCapture.h"

namespace {

using Game::FX::VfxFactory;
using Game::FX::VfxId;

std::shared_ptr<engine::Prefab> Effect() {
    return std::make_shared<engine::Prefab>("vfx/test", [](engine::GameObject& root) {
        auto* particles = root.AddComponent<engine::ParticleSystem>();
        particles->Main().duration = 0.1f;
        particles->Main().startLifetime = 0.1f;
        particles->Main().loop = false;
        particles->Main().playOnAwake = false;
    });
}

TEST(VfxFactory, AnEffectPlaysTurnedTowardItsTargetAndGoesBackToItsPool) {
    Tests::FrameLoop loop;
    VfxFactory factory;
    factory.Register(VfxId::DamagePart, Effect());
    engine::GameObject* ship = engine::GameObject::Create("Ship");
    ship->GetTransform()->SetPosition({-1.f, 0.f, 0.f});

    auto played = factory.PlayVfxWithRotation(VfxId::DamagePart, {0.f, 0.f, 0.f}, ship->GetTransform());
    ASSERT_EQ(factory.Root()->GetTransform()->ChildCount(), 1);
    engine::Transform* effect = factory.Root()->GetTransform()->GetChild(0);
    const engine::Vector3 up = effect->Up();
    EXPECT_NEAR(up.x, -1.f, 1e-4f);
    EXPECT_NEAR(up.y, 0.f, 1e-4f);
    EXPECT_EQ(factory.IdleCount(VfxId::DamagePart), 0);

    for (int i = 0; i < 30 && !played.IsCompleted(); ++i) loop.Step();
    EXPECT_TRUE(played.IsCompletedSuccessfully());
    EXPECT_EQ(factory.IdleCount(VfxId::DamagePart), 1);

    // The pooled instance is used again.
    factory.PlayVfx(VfxId::DamagePart, {1.f, 1.f, 0.f}).Forget();
    EXPECT_EQ(factory.Root()->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(factory.IdleCount(VfxId::DamagePart), 0);
}

TEST(VfxFactory, AnUnknownEffectIsLoggedAndEndsAtOnce) {
    Tests::FrameLoop loop;
    Tests::LogCapture log;
    VfxFactory factory;
    auto played = factory.PlayVfx(VfxId::CoreExplosion, {});
    EXPECT_TRUE(played.IsCompletedSuccessfully());
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back(), "Vfx: No vfx template for CoreExplosion");
}

}  // namespace
