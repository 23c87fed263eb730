/*
 * Checks the flag that ChangeableColorVfx keeps for itself against the real state of its particle
 * system. PlayVfx and StopVfx go by the flag, while FireVfx plays whatever the flag says, so the
 * two states can drift apart, as they do here on purpose.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Game/FX/View/ChangeableColorVfx.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/TestLoop.h"

namespace {

using Game::FX::View::ChangeableColorVfx;

TEST(ChangeableColorVfx, PlaysAndStopsOnlyWhatItStartedWhileFireAlwaysPlays) {
    engine::TestLoop loop;
    auto* go = engine::GameObject::Create("fx");
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    // Makes sure nothing is playing before the first check.
    particles->Stop(true);
    auto* vfx = go->AddComponent<ChangeableColorVfx>();
    vfx->vfx = particles;

    vfx->StopVfx();  // never started: left alone
    EXPECT_FALSE(vfx->IsVfxPlaying());
    vfx->PlayVfx();
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_TRUE(vfx->IsVfxPlaying());

    // Stopped from outside, a second PlayVfx does not start it again; FireVfx does.
    particles->Stop();
    // The flag is still true from the first call, so this one does nothing.
    vfx->PlayVfx();
    EXPECT_FALSE(particles->IsPlaying());
    vfx->FireVfx();
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_TRUE(vfx->IsVfxPlaying()) << "fire leaves the flag alone";
    vfx->StopVfx();
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_FALSE(vfx->IsVfxPlaying());

    vfx->SetupColors({engine::Color(1, 0, 0, 1), engine::Color(0, 0, 1, 1)});
    EXPECT_EQ(particles->Main().startColorGradient.size(), 2u);
    // A copy of the default material, so the pointer comparison below can hold only if this very
    // object was set.
    auto material = std::make_shared<engine::Material>(*engine::Material::DefaultSprite());
    vfx->SetupMaterial(material);
    EXPECT_EQ(particles->SharedMaterial(), material);
}

}  // namespace
