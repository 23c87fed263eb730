/*
 * Tests the factory that rents effect instances from one pool per id and takes them back when
 * their lifetime is over. A normal play rents an instance, places it and returns a task that
 * completes on the return; a single effect is kept and reused; a spawned one belongs to the
 * caller. The templates are built in code with a chosen lifetime and prewarm count, so a test can
 * tell from IdleCount and the active children of the root where each instance is. Time moves only
 * through the frame loop, at 1/60 s a step.
 */
#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game/FX/Configs/VfxServiceConfig.h"
#include "Game/FX/VfxFactory.h"
#include "Game/FX/View/ChangeableColorVfx.h"
#include "Game/FX/View/PoolableFx.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "tests/support/FrameLoop.h"

namespace {

using Game::FX::VfxFactory;
using Game::FX::VfxId;
using Game::FX::Configs::VfxData;
using Game::FX::Configs::VfxServiceConfig;
using Game::FX::View::PoolableFx;

/// A one-burst effect template living `lifetime` seconds, `prewarm` copies made at start.
std::shared_ptr<engine::Prefab> Effect(float lifetime, int prewarm, bool changeable = false) {
    // Captures by value, because the prefab runs this after Effect has returned, once for each
    // instance built.
    return std::make_shared<engine::Prefab>("vfx/test", [=](engine::GameObject& root) {
        auto* particles = root.AddComponent<engine::ParticleSystem>();
        // With a duration of 0 and a single burst at time 0, the effect lives exactly as long as
        // its particles do.
        particles->Main().duration = 0.f;
        particles->Main().startLifetime = lifetime;
        particles->Main().loop = false;
        particles->Main().playOnAwake = false;
        particles->Emission().rateOverTime = 0.f;
        particles->Emission().bursts = {{0.f, 3}};
        auto* poolable = root.AddComponent<PoolableFx>();
        poolable->vfx = particles;
        poolable->prewarmCount = prewarm;
        if (changeable) root.AddComponent<Game::FX::View::ChangeableColorVfx>()->vfx = particles;
    });
}

std::shared_ptr<VfxServiceConfig> Config(std::vector<VfxData> data) {
    return std::make_shared<VfxServiceConfig>(std::move(data));
}

/// The instances under the root that are active: the ones playing.
std::vector<PoolableFx*> Playing(VfxFactory& factory) {
    std::vector<PoolableFx*> out;
    engine::Transform* root = factory.Root();
    for (int i = 0; i < root->ChildCount(); ++i) {
        engine::GameObject* child = root->GetChild(i)->GetGameObject();
        // Returned instances stay children of the root and are merely switched off, so the active
        // flag tells them apart. An active one need not be emitting: a finished single effect is
        // listed as well.
        if (child->ActiveSelf()) out.push_back(child->GetComponent<PoolableFx>());
    }
    return out;
}

// Compares with a tolerance, as directions that come out of a rotation are rarely exact.
void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(VfxFactory, PrewarmsEveryKindUnderTheRootFarBehindTheScene) {
    Tests::FrameLoop loop;
    VfxFactory factory(Config({{VfxId::StoneDamage, Effect(0.5f, 3)}, {VfxId::DestroyOrb, Effect(0.5f, 0)}}));
    factory.Initialize();
    // Building the pools again would double the three children, or fail on an id that already has
    // a pool.
    factory.Initialize();  // once only
    engine::Transform* root = factory.Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetGameObject()->Name(), "[VFX_ROOT]");
    EXPECT_EQ(factory.IdleCount(VfxId::StoneDamage), 3);
    EXPECT_EQ(factory.IdleCount(VfxId::DestroyOrb), 0) << "a count of 0 leaves the pool empty";
    ASSERT_EQ(root->ChildCount(), 3);
    for (int i = 0; i < root->ChildCount(); ++i) {
        EXPECT_FALSE(root->GetChild(i)->GetGameObject()->ActiveSelf());
        // Idle instances are parked at z = -1000, away from the places where effects play.
        ExpectNear(root->GetChild(i)->Position(), {0.f, 0.f, -1000.f});
    }

    // The empty pool makes its instance on the first play.
    factory.PlayVfx(VfxId::DestroyOrb, {1.f, 2.f, 0.f}).Forget();
    ASSERT_EQ(Playing(factory).size(), 1u);
    ExpectNear(Playing(factory)[0]->GetTransform()->Position(), {1.f, 2.f, 0.f});
}

// The first effect ends at 0.1 s. The second starts at 0.05 s and ends at 0.15 s, so for a while
// one task is complete and the other is not.
TEST(VfxFactory, TwoPlaysUseTwoInstancesThatEachReturnAfterTheirLifetime) {
    Tests::FrameLoop loop;
    VfxFactory factory(Config({{VfxId::StoneDamage, Effect(0.1f, 2)}}));
    factory.Initialize();

    auto first = factory.PlayVfx(VfxId::StoneDamage, {0.f, 0.f, 0.f});
    loop.Step(3);  // 0.05 s
    auto second = factory.PlayVfx(VfxId::StoneDamage, {1.f, 0.f, 0.f});
    const std::vector<PoolableFx*> playing = Playing(factory);
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_NE(playing[0], playing[1]);
    EXPECT_TRUE(playing[0]->VFX()->IsAlive());
    EXPECT_TRUE(playing[1]->VFX()->IsPlaying());
    EXPECT_EQ(factory.IdleCount(VfxId::StoneDamage), 0);

    loop.StepUntil([&] { return first.IsCompleted(); });
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_FALSE(second.IsCompleted()) << "each on its own lifetime";
    EXPECT_EQ(factory.IdleCount(VfxId::StoneDamage), 1);
    loop.StepUntil([&] { return second.IsCompleted(); });
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(factory.IdleCount(VfxId::StoneDamage), 2) << "back to the prewarm count";
    EXPECT_TRUE(Playing(factory).empty());

    // More plays than prewarmed grow the pool; all come back.
    std::vector<tasks::Task<void>> plays;
    // Two idle instances serve the first two plays, and the other two have to be made.
    for (int i = 0; i < 4; ++i) plays.push_back(factory.PlayVfx(VfxId::StoneDamage, {}));
    EXPECT_EQ(Playing(factory).size(), 4u);
    // All four started in the same frame with the same lifetime, so waiting for the last is
    // enough.
    loop.StepUntil([&] { return plays.back().IsCompleted(); });
    // The pool keeps the two extra instances instead of shrinking back to its prewarm count.
    EXPECT_EQ(factory.IdleCount(VfxId::StoneDamage), 4);
}

// Even without any lifetime the task may not complete inside the call: the caller gets it open,
// and the next update closes it.
TEST(VfxFactory, ALifetimeOfZeroReturnsOnTheNextUpdate) {
    Tests::FrameLoop loop;
    VfxFactory factory(Config({{VfxId::DamagePart, Effect(0.f, 1)}}));
    // Initialize was not called here, so a play has to be able to set up the pools by itself.
    auto played = factory.PlayVfx(VfxId::DamagePart, {});
    EXPECT_FALSE(played.IsCompleted());
    EXPECT_EQ(factory.IdleCount(VfxId::DamagePart), 0);
    loop.Step();
    EXPECT_TRUE(played.IsCompletedSuccessfully());
    EXPECT_EQ(factory.IdleCount(VfxId::DamagePart), 1);
}

TEST(VfxFactory, ReturnsWaitForScaledTime) {
    Tests::FrameLoop loop;
    VfxFactory factory(Config({{VfxId::DamagePart, Effect(0.1f, 1)}}));
    auto played = factory.PlayVfx(VfxId::DamagePart, {});
    engine::Time::SetTimeScale(0.f);
    // Thirty steps are half a second of real frames, five times the lifetime, and none of it
    // counts.
    loop.Step(30);
    EXPECT_FALSE(played.IsCompleted()) << "paused game time holds the effect";
    engine::Time::SetTimeScale(1.f);
    // 0.1 s takes about six steps, so ten are enough if the wait resumes where it was held.
    loop.StepUntil([&] { return played.IsCompleted(); }, 10);
    EXPECT_TRUE(played.IsCompletedSuccessfully());
}

// The turn makes the instance's up axis point from its position to the target: (-3, 0, 0) - (0, 0,
// 0) becomes (-1, 0, 0). Forward stays on z, so the effect keeps facing the same way.
TEST(VfxFactory, TurnsTowardTheTargetAndWithoutADirectionTakesTheUnturnedRotation) {
    Tests::FrameLoop loop;
    VfxFactory factory(Config({{VfxId::DamagePart, Effect(0.f, 1)}}));
    engine::GameObject* ship = engine::GameObject::Create("Ship");
    ship->GetTransform()->SetPosition({-3.f, 0.f, 0.f});

    factory.PlayVfxWithRotation(VfxId::DamagePart, {0.f, 0.f, 0.f}, ship->GetTransform()).Forget();
    ASSERT_EQ(Playing(factory).size(), 1u);
    PoolableFx* instance = Playing(factory)[0];
    ExpectNear(instance->GetTransform()->Up(), {-1.f, 0.f, 0.f});
    ExpectNear(instance->GetTransform()->Forward(), {0.f, 0.f, 1.f});
    // With a lifetime of 0 one step brings the instance back, ready to be rented again.
    loop.Step();
    ASSERT_EQ(factory.IdleCount(VfxId::DamagePart), 1);

    // The same pooled instance, now with the target on the position: no stale turn.
    factory.PlayVfxWithRotation(VfxId::DamagePart, {-3.f, 0.f, 0.f}, ship->GetTransform()).Forget();
    ASSERT_EQ(Playing(factory).size(), 1u);
    EXPECT_EQ(Playing(factory)[0], instance);
    // Position and target coincide, so there is no direction to follow. The rotation must then be
    // reset, or the turn from the last rent would remain.
    ExpectNear(instance->GetTransform()->Up(), {0.f, 1.f, 0.f});
    ExpectNear(instance->GetTransform()->Forward(), {0.f, 0.f, 1.f});
}

// No frame passes and the effects live 1 s, so all of them stay active. The children follow the
// config order, which makes the shot 0 and the orb 1; the second shot finds its pool empty and is
// added as 2.
TEST(VfxFactory, UpVectorScaleAndColourVariantsDressTheInstance) {
    Tests::FrameLoop loop;
    VfxFactory factory(Config({{VfxId::LaserRayShot, Effect(1.f, 1)}, {VfxId::DestroyOrb, Effect(1.f, 1, true)}}));

    factory.PlayVfx(VfxId::LaserRayShot, {0.f, 1.f, 0.f}, {1.f, 0.f, 0.f}, {2.f, 3.f, 1.f}).Forget();
    PoolableFx* shot = Playing(factory).at(0);
    ExpectNear(shot->GetTransform()->Up(), {1.f, 0.f, 0.f});
    ExpectNear(shot->GetTransform()->LocalScale(), {2.f, 3.f, 1.f});
    ExpectNear(shot->GetTransform()->Position(), {0.f, 1.f, 0.f});

    const std::vector<engine::Color> gradient{engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 1)};
    factory.PlayChangeableColorVfx(VfxId::DestroyOrb, {}, gradient).Forget();
    PoolableFx* orb = Playing(factory).at(1);
    EXPECT_EQ(orb->VFX()->Main().startColorGradient.size(), 2u);
    // A template without the component plays as it is.
    factory.PlayChangeableColorVfx(VfxId::LaserRayShot, {}, gradient).Forget();
    EXPECT_TRUE(Playing(factory).at(2)->VFX()->Main().startColorGradient.empty());
}

// Each way to play is tried with an id that is not configured. Those that return a task report the
// error through it, while the plain calls at the end throw directly.
TEST(VfxFactory, AMissingKindFailsNamingTheIdAndPlaysNothing) {
    Tests::FrameLoop loop;
    VfxFactory factory(Config({{VfxId::StoneDamage, Effect(0.1f, 1)}}));
    engine::GameObject* ship = engine::GameObject::Create("Ship");

    struct Case {
        const char* name;
        // Wrapped in a function so that the call happens inside the loop, under its own trace
        // name.
        std::function<tasks::Task<void>()> play;
    };
    const Case cases[] = {
        {"PlayVfx", [&] { return factory.PlayVfx(VfxId::CoreExplosion, {}); }},
        {"PlayVfxWithRotation",
         [&] { return factory.PlayVfxWithRotation(VfxId::CoreExplosion, {}, ship->GetTransform()); }},
        {"PlayChangeableColorVfx", [&] { return factory.PlayChangeableColorVfx(VfxId::CoreExplosion, {}, {}); }},
        {"PlayVfx up",
         [&] {
             return factory.PlayVfx(VfxId::CoreExplosion, {}, {0.f, 1.f, 0.f});
         }},
        {"PlayVfx up and scale",
         [&] {
             return factory.PlayVfx(VfxId::CoreExplosion, {}, {0.f, 1.f, 0.f}, {1.f, 1.f, 1.f});
         }},
        {"PlaySingleVfxAsync", [&] { return factory.PlaySingleVfxAsync(VfxId::CoreExplosion, {}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto played = c.play();
        // The call itself returns normally; the exception waits in the task until GetResult.
        ASSERT_TRUE(played.IsFaulted());
        try {
            played.GetResult();
            FAIL() << "no failure";
        } catch (const std::out_of_range& e) {
            // The message has to carry both the name and the number of the id.
            EXPECT_NE(std::string(e.what()).find("CoreExplosion (61)"), std::string::npos) << e.what();
        }
        EXPECT_TRUE(Playing(factory).empty());
        // The failed play must not have taken an instance from a pool of another kind.
        EXPECT_EQ(factory.IdleCount(VfxId::StoneDamage), 1);
    }
    EXPECT_THROW(factory.Spawn(VfxId::EndOfFuel), std::out_of_range);
    EXPECT_THROW(factory.PlaySingleVfx(VfxId::EndOfFuel, {}), std::out_of_range);
    // The id is looked up first, so the error is about the missing pool and not about the null
    // instance.
    EXPECT_THROW(factory.ReturnPoolableVfx(VfxId::EndOfFuel, nullptr), std::out_of_range);
    EXPECT_TRUE(Playing(factory).empty());
}

// Two instances are prewarmed, so a second one would be at hand; that only one is active shows the
// factory chose to reuse it.
TEST(VfxFactory, ASingleEffectPlayingOnlyMovesAndPlaysAgainOnceDone) {
    Tests::FrameLoop loop;
    VfxFactory factory(Config({{VfxId::CoreExplosion, Effect(0.2f, 2)}}));

    auto first = factory.PlaySingleVfxAsync(VfxId::CoreExplosion, {1.f, 0.f, 0.f});
    loop.Step(3);
    ASSERT_EQ(Playing(factory).size(), 1u);
    PoolableFx* single = Playing(factory)[0];
    // No step lies between this reading and the comparison below, so any difference would come
    // from a restart.
    const float played = single->VFX()->PlaybackTime();
    EXPECT_GT(single->VFX()->ParticleCount(), 0);

    factory.PlaySingleVfx(VfxId::CoreExplosion, {4.f, 0.f, 0.f});
    EXPECT_EQ(Playing(factory).size(), 1u) << "no second instance";
    ExpectNear(single->GetTransform()->Position(), {4.f, 0.f, 0.f});
    EXPECT_FLOAT_EQ(single->VFX()->PlaybackTime(), played) << "not restarted";

    loop.StepUntil([&] { return first.IsCompleted(); });
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    // The effect is over but the object stays active, as the factory holds on to it for the next
    // single play.
    EXPECT_FALSE(single->VFX()->IsAlive());
    EXPECT_TRUE(single->GetGameObject()->ActiveSelf()) << "a single instance is not given back";

    factory.PlaySingleVfx(VfxId::CoreExplosion, {0.f, 0.f, 0.f});
    EXPECT_EQ(Playing(factory).size(), 1u);
    EXPECT_TRUE(single->VFX()->IsPlaying()) << "the same instance plays again";
}

// Stopping ends the emission and drops the factory's hold on the instance, while its particles
// live on. The stopped instance is still active, which is why the next play brings the count to
// two.
TEST(VfxFactory, StoppingASingleEffectForgetsItAndAMissingOneIsIgnored) {
    Tests::FrameLoop loop;
    VfxFactory factory(Config({{VfxId::CoreExplosion, Effect(1.f, 2)}}));
    factory.StopSingleVfx(VfxId::CoreExplosion);  // none yet
    factory.StopSingleVfx(VfxId::EndOfFuel);      // not even configured

    tasks::CancellationSource cts;
    auto waiting = factory.PlaySingleVfxAsync(VfxId::CoreExplosion, {}, cts.Token());
    loop.Step();
    PoolableFx* single = Playing(factory).at(0);
    factory.StopSingleVfx(VfxId::CoreExplosion);
    EXPECT_FALSE(single->VFX()->IsPlaying());
    EXPECT_GT(single->VFX()->ParticleCount(), 0) << "its particles fade out on their own";

    factory.PlaySingleVfx(VfxId::CoreExplosion, {});
    EXPECT_EQ(Playing(factory).size(), 2u) << "the next single play rents another";
    cts.Cancel();
    // The task was still open after the stop, so cancelling its token is what ends the wait.
    EXPECT_TRUE(waiting.IsCanceled());
}

// Spawn rents without starting a timed return. Two seconds of steps are twice the lifetime, and
// the instance is still active until the caller hands it back under the same id.
TEST(VfxFactory, SpawnedInstancesAreTheCallersUntilGivenBack) {
    Tests::FrameLoop loop;
    VfxFactory factory(Config({{VfxId::LaserRayShot, Effect(1.f, 2)}}));
    PoolableFx* spawned = factory.Spawn(VfxId::LaserRayShot);
    EXPECT_TRUE(spawned->GetGameObject()->ActiveSelf());
    EXPECT_EQ(factory.IdleCount(VfxId::LaserRayShot), 1);
    loop.Step(120);
    EXPECT_TRUE(spawned->GetGameObject()->ActiveSelf()) << "never returned by the factory";
    factory.ReturnPoolableVfx(VfxId::LaserRayShot, spawned);
    EXPECT_FALSE(spawned->GetGameObject()->ActiveSelf());
    EXPECT_EQ(factory.IdleCount(VfxId::LaserRayShot), 2);
}

// Dispose cancels the open waits, and with them the return to the pool. One second of steps is
// well past the 0.5 s lifetime, so a return that was still pending would have shown.
TEST(VfxFactory, AfterDisposePlayingEffectsStayWhereTheyAre) {
    Tests::FrameLoop loop;
    VfxFactory factory(Config({{VfxId::DestroyRocket, Effect(0.5f, 1)}}));
    auto played = factory.PlayVfx(VfxId::DestroyRocket, {});
    loop.Step();
    factory.Dispose();
    EXPECT_TRUE(played.IsCanceled());
    loop.Step(60);
    ASSERT_EQ(Playing(factory).size(), 1u) << "neither deactivated nor returned";
    EXPECT_EQ(factory.IdleCount(VfxId::DestroyRocket), 0);
    EXPECT_TRUE(factory.PlayVfx(VfxId::DestroyRocket, {}).IsCanceled()) << "nothing plays any more";
}

// Pools are made in config order. The first entry gets one, the repeated id throws, and the third
// is never reached; the pool made before the error remains.
TEST(VfxFactory, AKindListedTwiceStopsThePrewarmThere) {
    Tests::FrameLoop loop;
    VfxFactory factory(Config({{VfxId::StoneDamage, Effect(0.1f, 1)},
                               {VfxId::StoneDamage, Effect(0.1f, 1)},
                               {VfxId::IronDamage, Effect(0.1f, 1)}}));
    EXPECT_THROW(factory.Initialize(), std::invalid_argument);
    EXPECT_TRUE(factory.HasPool(VfxId::StoneDamage));
    EXPECT_FALSE(factory.HasPool(VfxId::IronDamage));
}

TEST(VfxFactory, RegisteredTemplatesWithoutAPoolableFxPlayTheirParticleSystem) {
    Tests::FrameLoop loop;
    VfxFactory factory;
    factory.Register(VfxId::DamagePart, std::make_shared<engine::Prefab>("vfx/bare", [](engine::GameObject& root) {
                         auto* particles = root.AddComponent<engine::ParticleSystem>();
                         particles->Main().startLifetime = 0.1f;
                         particles->Main().loop = false;
                         particles->Main().playOnAwake = false;
                     }));
    EXPECT_EQ(factory.IdleCount(VfxId::DamagePart), 0) << "nothing made before it is used";
    // The bare template has no PoolableFx, yet the instance found below has one with its particle
    // system set, so the factory must supply it.
    auto played = factory.PlayVfx(VfxId::DamagePart, {});
    ASSERT_EQ(Playing(factory).size(), 1u);
    EXPECT_TRUE(Playing(factory)[0]->VFX()->IsPlaying());
    loop.StepUntil([&] { return played.IsCompleted(); });
    EXPECT_EQ(factory.IdleCount(VfxId::DamagePart), 1);

    // Registered once initialised: its pool is there at once.
    factory.Register(VfxId::DestroyPart, Effect(0.1f, 2));
    // The play above already initialised the factory, so this pool is filled at registration and
    // not on first use.
    EXPECT_EQ(factory.IdleCount(VfxId::DestroyPart), 2);
}

}  // namespace
