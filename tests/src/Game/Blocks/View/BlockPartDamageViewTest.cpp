/*
 * Checks what a block's view shows when the block is hit, dressed, resized, destroyed or killed.
 * Shader values are read back through Value and compared with the expected mask offsets and edge
 * flags. Effects that run over time are driven by stepping the frame loop, and the scheduler and
 * tween counts show whether anything is left running. The core test builds its object by hand; the
 * others start from Dressed, which gives a test block a material.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../BlockTestWorld.h"
#include "Game/Blocks/View/CorePart.h"
#include "tests/support/FrameLoop.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Texture.h"

namespace {

using BlockTests::Value;
using Game::Blocks::View::BlockPart;
using Game::Blocks::View::BlockPartDamageView;

class BlockPartDamageViewTest : public ::testing::Test {
protected:
    Tests::FrameLoop loop;
    BlockTests::BlockTestWorld run;
    Game::Blocks::Configs::BlockConfig config;

    BlockPart* Dressed(engine::Vector2 at = {}) {
        BlockPart* block = run.Block(at);
        block->SetMaterial(engine::Material::Create("Custom/NewMaskShader"), config);
        return block;
    }
};

// The offset is the stage times 0.25 and does not depend on the health fraction: 0.9 health with
// stage 3 still gives 0.75. Each case uses a new block, so no earlier stage carries over.
TEST_F(BlockPartDamageViewTest, StageIndexPicksTheQuarterOfTheDestructionMask) {
    struct Case {
        float hpPart;
        int stage;
        float uv;
    };
    for (const Case& c :
         std::vector<Case>{{1.f, 0, 0.f}, {0.7f, 1, 0.25f}, {0.4f, 2, 0.5f}, {0.9f, 3, 0.75f}, {0.f, 3, 0.75f}}) {
        SCOPED_TRACE(c.stage);
        BlockPart* block = Dressed();
        block->Damage(c.hpPart, c.stage);
        EXPECT_FLOAT_EQ(Value(*block, BlockPartDamageView::StartUv), c.uv);
    }
}

// A hit changes the linked neighbours, not the block itself, whose four flags stay 0. Both upper
// neighbours are updated, since a block can have several above it.
TEST_F(BlockPartDamageViewTest, DamageOpensTheFacingEdgesOfTheNeighbours) {
    BlockPart* block = Dressed();
    BlockPart* right = Dressed({1.f, 0.f});
    BlockPart* upperA = Dressed({0.f, 1.f});
    BlockPart* upperB = Dressed({0.5f, 1.f});
    BlockPart* lower = Dressed({0.f, -1.f});
    block->RightNeighbor = right;
    block->UpperNeighbors = {upperA, upperB};
    block->LowerNeighbors = {lower};

    block->Damage(0.5f, 1);

    // The order has to match the flags vector in Expect, as both are indexed by i.
    const char* flags[] = {BlockPartDamageView::UseLeftSideMask, BlockPartDamageView::UseRightSideMask,
                           BlockPartDamageView::UseTopSideMask, BlockPartDamageView::UseDownSideMask};
    struct Expect {
        BlockPart* part;
        const char* name;
        std::vector<float> flags;  // left, right, top, bottom
    };
    for (const Expect& e : std::vector<Expect>{{block, "block", {0, 0, 0, 0}},
                                               {right, "right", {0, 1, 0, 0}},
                                               {upperA, "upper a", {0, 0, 0, 1}},
                                               {upperB, "upper b", {0, 0, 0, 1}},
                                               {lower, "lower", {0, 0, 1, 0}}}) {
        SCOPED_TRACE(e.name);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Value(*e.part, flags[i]), e.flags[i]) << flags[i];
    }
    // A left neighbour shows its own left edge.
    BlockPart* left = Dressed({-1.f, 0.f});
    right->LeftNeighbor = left;
    right->Damage(0.5f, 2);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Value(*left, flags[i]), i == 0 ? 1.f : 0.f) << flags[i];
    // The links decide who is updated, not the positions. The LeftNeighbor of the damaged block is
    // now another part, so this one, which stands beside it, is not touched.
    EXPECT_EQ(Value(*block, BlockPartDamageView::UseLeftSideMask), 0.f);

    // A re-dressed block starts with closed edges.
    right->SetMaterial(engine::Material::Create("Custom/NewMaskShader"), config);
    EXPECT_EQ(Value(*right, BlockPartDamageView::UseRightSideMask), 0.f);
}

// The view scale is the size plus additionalScale: 0.4 + 0.1 = 0.5. Outside preview it is divided
// by 4, giving 0.125, and a texture offset of 0, 0.25, 0.5 or 0.75 picks the variant. The depth
// scale stays 1.
TEST_F(BlockPartDamageViewTest, OutsidePreviewTheSpriteShowsOneOfFourVariants) {
    config.additionalScale = 0.1f;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        // Seeding before each block makes the random choice repeatable; eight seeds try several
        // draws.
        BlockPartDamageView::SetRandomSeed(seed);
        BlockPart* block = Dressed();
        block->SetupSizeOnCreation(0.4f, 0.34f, config);
        EXPECT_FLOAT_EQ(block->ViewScale(), 0.5f);
        block->SetBlockSprite(nullptr, false);
        EXPECT_FLOAT_EQ(block->ViewScale(), 0.125f);
        EXPECT_EQ(block->DamageView()->SpriteTransform()->LocalScale().z, 1.f);
        const float uv = Value(*block, BlockPartDamageView::MainTexUv);
        EXPECT_TRUE(uv == 0.f || uv == 0.25f || uv == 0.5f || uv == 0.75f) << uv;
    }
    BlockPart* preview = Dressed();
    preview->SetupSizeOnCreation(0.4f, 0.34f, config);
    preview->SetBlockSprite(nullptr, true);
    EXPECT_FLOAT_EQ(preview->ViewScale(), 0.5f);
}

TEST_F(BlockPartDamageViewTest, BoundsAreTheWorldBoxOfTheMainSprite) {
    BlockPart* block = Dressed({2.f, -1.f});
    // Without a sprite to draw: an empty box where the sprite is.
    EXPECT_EQ(block->GetBounds(), (engine::Rect{2.f, -1.f, 0.f, 0.f}));
    // 16 pixels of four bytes each make the 64. At 8 pixels per unit, a side of 4 pixels is 0.5
    // units.
    auto texture = engine::Texture::Create(4, 4, std::vector<uint8_t>(64, 255));
    block->DamageView()->MainSprite()->SetSprite(engine::Sprite::Create(texture, 8.f));  // 0.5 units, centred
    block->DamageView()->SpriteTransform()->SetLocalScale({2.f, 1.f, 1.f});
    // With x doubled the sprite is 1 by 0.5 around (2, -1), and the rectangle starts at its lowest
    // corner: 2 - 0.5 = 1.5 and -1 - 0.25 = -1.25.
    const engine::Rect bounds = block->GetBounds();
    EXPECT_FLOAT_EQ(bounds.x, 1.5f);
    EXPECT_FLOAT_EQ(bounds.y, -1.25f);
    EXPECT_FLOAT_EQ(bounds.width, 1.f);
    EXPECT_FLOAT_EQ(bounds.height, 0.5f);
    // A quarter turn swaps the extents.
    block->DamageView()->SpriteTransform()->SetEulerAngles({0.f, 0.f, 90.f});
    // Rotation can leave small rounding errors, so the sizes are compared with a tolerance.
    EXPECT_NEAR(block->GetBounds().width, 0.5f, 1e-5f);
    EXPECT_NEAR(block->GetBounds().height, 1.f, 1e-5f);
}

TEST_F(BlockPartDamageViewTest, AHitShakesAndFlashesThenComesBackToRest) {
    auto effects = std::make_shared<Game::Blocks::Configs::BlockDamageEffectsConfig>();
    effects->activeShake = true;
    effects->activeBounce = true;
    BlockPart* block = Dressed();
    block->SetDamageEffectConfig(effects);
    BlockPartDamageView& view = *block->DamageView();
    // Read before the hit, as the shake moves this same transform.
    const engine::Vector3 rest = view.SpriteTransform()->LocalPosition();

    block->Damage(0.5f, 1);
    EXPECT_TRUE(view.IsShaking());
    EXPECT_TRUE(view.IsFlashing());
    loop.Step(3);
    EXPECT_GT(Value(*block, BlockPartDamageView::FlashIntensityID), 0.f);

    loop.Step(60);
    EXPECT_FALSE(view.IsShaking());
    EXPECT_FALSE(view.IsFlashing());
    EXPECT_FALSE(view.IsBouncing());
    EXPECT_EQ(Value(*block, BlockPartDamageView::FlashIntensityID), 0.f);
    // Compared exactly: the effect has to put back the resting position itself, not merely end
    // close to it.
    EXPECT_EQ(view.SpriteTransform()->LocalPosition().x, rest.x);
    EXPECT_EQ(view.SpriteTransform()->LocalPosition().y, rest.y);
}

TEST_F(BlockPartDamageViewTest, DestroyingABlockMidEffectStopsItsRoutines) {
    auto effects = std::make_shared<Game::Blocks::Configs::BlockDamageEffectsConfig>();
    effects->activeBounce = true;
    BlockPart* block = Dressed();
    block->SetDamageEffectConfig(effects);
    block->Damage(0.5f, 2);
    // Proves there is pending work to stop; otherwise the zero count at the end would mean
    // nothing.
    const std::size_t pending = loop.Scheduler().PendingCount();
    ASSERT_GT(pending, 0u);

    engine::Object::Destroy(block->GO());
    loop.Step(2);  // freed; nothing of it may still run

    // A routine or tween left behind would act on a view that is already freed.
    EXPECT_EQ(loop.Scheduler().PendingCount(), 0u);
    EXPECT_EQ(loop.Tweens().ActiveCount(), 0u);
}

TEST_F(BlockPartDamageViewTest, CoreShowsNoStageAndItsKillStopsTheIdleEffect) {
    engine::GameObject* root = engine::GameObject::Create("Core");
    auto* core = root->AddComponent<Game::Blocks::View::CorePart>();
    engine::GameObject* view = engine::GameObject::Create("View");
    view->GetTransform()->SetParent(root->GetTransform(), false);
    auto* damage = view->AddComponent<BlockPartDamageView>();
    damage->mainSprite = view->AddComponent<engine::SpriteRenderer>();
    core->damageView = damage;
    core->coreIdleVfx = root->AddComponent<engine::ParticleSystem>();
    core->coreIdleVfx->Play();
    core->AttachCollider(run.physics);
    EXPECT_EQ(core->Collider().Role(), BlockPart::CoreColliderRole);

    int destroyed = 0;
    // Adds 100 for a wrong part, so a final 1 means one event, raised for this core.
    auto sub = core->BlockDestroyed.Subscribe([&](BlockPart& part) { destroyed += &part == core ? 1 : 100; });
    core->Damage(0.1f, 3);
    // For an ordinary block stage 3 writes a mask offset; a core leaves its sprite without a
    // property block.
    EXPECT_FALSE(damage->MainSprite()->HasPropertyBlock());

    core->Kill(config);
    EXPECT_FALSE(core->coreIdleVfx->IsPlaying());
    EXPECT_TRUE(core->IsDead());
    EXPECT_FALSE(core->Collider().Enabled());
    EXPECT_FALSE(damage->MainSprite()->Enabled());
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
