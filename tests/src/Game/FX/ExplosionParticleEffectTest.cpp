/*
 * Checks how an explosion cuts a block's picture into pieces and throws them. CellColor packs a
 * piece's grid cell into its colour, SetEffectData takes the grid, the sprites and the target's
 * transform, and PlayEffect then emits the particles. ExplosionWorld fixes the speed, the target's
 * pose and the random seed, so velocities can be worked out by hand.
 */
#include "Ecs/Utils/Randomizer.h"
#include "Game/Blocks/Configs/ExplosionEffectData.h"
#include "Game/FX/View/ExplosionParticleEffect.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TestLoop.h"
#include "platform/engine/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using Game::FX::View::ExplosionParticleEffect;

// Red is column / columns and green is (rows - 1 - row) / rows. Index 4 in a grid of 3 by 2 is
// column 1 of row 1, which gives 1/3 and 0; index 1 lies in the top row and gets 1/2.
TEST(ExplosionParticleEffect, EachPieceIsColouredWithItsGridCell) {
    struct Case {
        int index;
        float r, g;
    };
    // Three columns, two rows, counted row by row from the top left.
    const Case cases[] = {{0, 0.f, 0.5f}, {1, 1.f / 3.f, 0.5f}, {2, 2.f / 3.f, 0.5f},
                          {3, 0.f, 0.f},  {4, 1.f / 3.f, 0.f},  {5, 2.f / 3.f, 0.f}};
    for (const Case& c : cases) {
        const engine::Color color = ExplosionParticleEffect::CellColor(c.index, 3, 2);
        // One 8-bit step is allowed, since 0.5 * 255 = 127.5 has to go to a whole number.
        EXPECT_NEAR(color.r, c.r, 1.f / 255.f) << c.index;
        EXPECT_NEAR(color.g, c.g, 1.f / 255.f) << c.index;
        EXPECT_EQ(color.b, 0.f);
        EXPECT_EQ(color.a, 1.f);
        EXPECT_EQ(std::round(color.r * 255.f), color.r * 255.f) << "stored with 8 bits a channel";
    }
    EXPECT_EQ(ExplosionParticleEffect::CellColor(2, 0, 0).r, 0.f) << "an empty grid counts as one cell";
}

// The loop is declared first, so it exists before the initialisers of go and target create their
// objects.
struct ExplosionWorld {
    engine::TestLoop loop;
    engine::GameObject* go = engine::GameObject::Create("Explosion");
    engine::ParticleSystem* system;
    ExplosionParticleEffect* effect;
    engine::SpriteRenderer* target = engine::GameObject::Create("Target")->AddComponent<engine::SpriteRenderer>();

    ExplosionWorld() {
        ::Ecs::Utils::Randomizer::SetSeed(5);
        system = go->AddComponent<engine::ParticleSystem>();
        system->Main().playOnAwake = false;
        // With the system's own emission off, the particles found later are the ones PlayEffect
        // made.
        system->Emission().enabled = false;
        effect = go->AddComponent<ExplosionParticleEffect>();
        target->GetTransform()->SetPosition({2.f, 3.f, 0.f});
        target->GetTransform()->SetLocalScale({2.f, 1.f, 1.f});
        target->GetTransform()->SetRotation(engine::Quaternion::Euler(0.f, 0.f, 90.f));
    }
    // Equal lower and upper velocities leave no random range, so each piece flies at speed 2.
    void Set(int sprites, int dx = 3, int dy = 2) {
        auto data = std::make_shared<Game::Blocks::Configs::ExplosionEffectData>();
        data->mainTexture = "block";
        data->dimensionX = dx;
        data->dimensionY = dy;
        data->minVelocity = data->maxVelocity = 2.f;
        for (int i = 0; i < sprites; ++i) data->sprites.push_back("block");
        effect->SetEffectData(data, target);
    }
};

// Four pieces are asked for and six sprites are there, so four are thrown. The two directions are
// used in turn: pieces 0 and 2 take the first, 1 and 3 the second.
TEST(ExplosionParticleEffect, ThrowsOnePieceASpriteInTheTurnedDirectionsInOrder) {
    ExplosionWorld w;
    w.effect->countParts = 4;
    w.effect->partsDirection = {{{0.f, 2.f}, engine::Color::White()}, {{1.f, 0.f}, engine::Color::White()}};
    w.Set(6);
    EXPECT_EQ(w.effect->particleSystem.Get(), w.system);
    EXPECT_EQ(w.system->PropertyBlock()->GetFloat("_DimensionsX"), 3.f);
    EXPECT_FALSE(w.system->PropertyBlock()->HasTexture("_MaskTex")) << "no mask asked for";
    w.effect->PlayEffect();
    const auto& particles = w.system->Particles();
    ASSERT_EQ(particles.size(), 4u);
    // Turned by 90 degrees: up becomes left, right becomes up; the list repeats.
    const engine::Vector3 expected[] = {{-2.f, 0.f, 0.f}, {0.f, 2.f, 0.f}, {-2.f, 0.f, 0.f}, {0.f, 2.f, 0.f}};
    for (size_t i = 0; i < particles.size(); ++i) {
        EXPECT_NEAR(particles[i].velocity.x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(particles[i].velocity.y, expected[i].y, 1e-4f) << i;
        EXPECT_NEAR(particles[i].position.x, 2.f, 1e-4f);
        EXPECT_NEAR(particles[i].rotation, 90.f, 1e-3f);
        // The piece's own index picks its cell, so the four pieces show cells 0 to 3.
        EXPECT_EQ(particles[i].color.r, ExplosionParticleEffect::CellColor(static_cast<int>(i), 3, 2).r);
    }
    EXPECT_GT(particles[0].size, 0.f);
    EXPECT_FLOAT_EQ(particles[0].size, particles[1].size);
}

// Six pieces with two sprites give two pieces. The grid of 0 by 0 must not end in a division by
// zero, which would show as a size that is not finite.
TEST(ExplosionParticleEffect, FewerSpritesOrNoDirectionsNeverReachOutOfRange) {
    ExplosionWorld w;
    w.effect->countParts = 6;
    w.Set(2, 0, 0);
    w.effect->PlayEffect();
    const auto& particles = w.system->Particles();
    ASSERT_EQ(particles.size(), 2u) << "a piece needs its sprite";
    for (const auto& p : particles) {
        EXPECT_TRUE(std::isfinite(p.size));
        EXPECT_NEAR(p.velocity.x, -2.f, 1e-4f) << "no direction listed: up, turned with the target";
    }
    w.effect->countParts = 0;
    // Removes the two earlier particles, so an empty list shows that a count of 0 threw nothing.
    w.system->Clear();
    w.effect->PlayEffect();
    EXPECT_TRUE(w.system->Particles().empty());
}

}  // namespace
