/*
 * Builds planets from saved layouts in a PlanetTestWorld and checks the layers, links, components,
 * pool use and materials that result. A layout goes to run.Planet, which gives a view; its creator
 * then takes blocks from run.pool, and tests that need to interrupt the work step run.loop
 * themselves. The creator exposes two layer lists that must not be mixed up: Layers() runs from
 * the last stored layer to the first, while PlanetLayers() is sorted by block count and is the one
 * neighbour records index. The material test calls CreateLayerMaterial directly and needs no
 * world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Blocks/Ecs/Components/BlockDurabilityLevel.h"
#include "Game/Blocks/Ecs/Components/BlockId.h"
#include "Game/Blocks/Ecs/Components/BlockReference.h"
#include "Game/Blocks/Ecs/Components/CoreStage.h"
#include "Game/Blocks/Ecs/Components/CoreTag.h"
#include "Game/Blocks/Ecs/Components/HotBlock.h"
#include "Game/Blocks/View/BlockPart.h"
#include "Game/Blocks/View/BlockPartDamageView.h"
#include "Game/Blocks/View/CorePart.h"
#include "Game/Blocks/Configs/BlockDamageEffectsConfig.h"
#include "Game/Blocks/Configs/BlockEffectConfig.h"
#include "Game/Damage/Ecs/Components/DamageableComponent.h"
#include "Game/Health/Ecs/Components/HealthComponent.h"
#include "Game/Health/Ecs/Components/HealthOwner.h"
#include "Game/Planet/View/PlanetLayer.h"
#include "Game/PlanetView/Ecs/Components/PlanetViewComponent.h"
#include "PlanetTestWorld.h"
#include "platform/engine/Material.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/Transform.h"
#include "tests/src/Ecs/RunWorldFakes.h"
#include "tests/support/LogCapture.h"

namespace {

using Game::Blocks::View::BlockPart;
using PlanetTests::PlanetCreator;
using PlanetTests::PlanetTestWorld;

// Substring search over the captured lines, so a caller can pass the fixed start of a message and
// leave out a tail that varies.
bool Logged(const Tests::LogCapture& log, const std::string& text) {
    for (const auto& line : log.Lines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

// Names come in the order of Layers(), not in the sorted order.
std::vector<std::string> LayerNames(const PlanetTests::PlanetView& view) {
    std::vector<std::string> names;
    for (const auto& layer : view.Creator()->Layers()) names.push_back(layer->GetGameObject()->Name());
    return names;
}

// With 4, 6 and 4 blocks the two orders differ: layers are created as stored 2, 1, 0 but sorted as
// stored 1, 0, 2. A mix-up of the two lists therefore shows.
TEST(PlanetCreator, BuildsLayersFromTheLastStoredOneAndSortsThemStably) {
    PlanetTestWorld run;
    auto stone = PlanetTests::Config(1, "Stone");
    auto iron = PlanetTests::Config(2, "Iron");
    auto gold = PlanetTests::Config(3, "Gold");
    // Stored 0 and 2 hold as many blocks: the tie goes to the lower stored index.
    auto* view = run.Planet(PlanetTests::Layout({4, 6, 4}, {stone, iron, gold}));
    int created = 0;
    // Subscribed before the build starts, because the event has already fired by the time
    // run.Build hands back its finished task.
    auto counted = view->Creator()->PlanetCreated.Subscribe([&] { ++created; });
    auto build = run.Build(*view);
    ASSERT_TRUE(build.IsCompletedSuccessfully());

    PlanetCreator& creator = *view->Creator();
    EXPECT_TRUE(creator.IsPlanetCreated());
    EXPECT_EQ(created, 1);
    // The number in brackets is the stored index, which makes the reversed creation order visible
    // in the names.
    EXPECT_EQ(LayerNames(*view), (std::vector<std::string>{"Gold LAYER [2]", "Iron LAYER [1]", "Stone LAYER [0]"}));
    for (const auto& layer : creator.Layers()) {
        EXPECT_EQ(layer->blocksRotOffset, 180.f);
        EXPECT_EQ(layer->GetTransform()->Parent(), creator.GetTransform());
    }
    // The first created layer is the last stored one, hence index 0 against index 2.
    EXPECT_EQ(creator.Layers()[0]->radius, creator.saveData.data[2].radius);

    const auto& sorted = creator.PlanetLayers();
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0].config, iron);
    EXPECT_EQ(sorted[1].config, stone);
    EXPECT_EQ(sorted[2].config, gold);
    EXPECT_EQ(sorted[1].layerMaterial, sorted[1].Parts[0]->DamageView()->MainSprite()->SharedMaterial())
        << "one material per layer, shared by its blocks";
    EXPECT_NE(sorted[0].layerMaterial, sorted[1].layerMaterial);

    // Neighbour records name blocks of the sorted order.
    for (std::size_t l = 0; l < sorted.size(); ++l) {
        const auto& parts = sorted[l].Parts;
        const std::size_t n = parts.size();
        for (std::size_t b = 0; b < n; ++b) {
            SCOPED_TRACE("sorted layer " + std::to_string(l) + " block " + std::to_string(b));
            // Left is the next index and right the previous one, both closing the ring: among 4
            // blocks, block 3 has block 0 on its left. Adding n before subtracting 1 keeps the
            // unsigned index from wrapping below zero at block 0.
            EXPECT_EQ(parts[b]->LeftNeighbor.Get(), parts[(b + 1) % n].Get());
            EXPECT_EQ(parts[b]->RightNeighbor.Get(), parts[(b + n - 1) % n].Get());
        }
    }
    // Stored layer 0 (Stone, sorted 1) lies on stored layer 1 (Iron, sorted 0).
    ASSERT_EQ(sorted[1].Parts[3]->LowerNeighbors.size(), 1u);
    EXPECT_EQ(sorted[1].Parts[3]->LowerNeighbors[0].Get(), sorted[0].Parts[0].Get());
    // Sorted layer 2 is the last stored one, with no layer beneath it.
    EXPECT_TRUE(sorted[2].Parts[0]->LowerNeighbors.empty());

    // Blocks stand where they were baked.
    const auto& trs = creator.saveData.data[1].blocksTRSData[5];
    // Stored layer 1 and sorted layer 0 are the same Iron layer, so block 5 is the same block on
    // both sides.
    const engine::Vector3 at = sorted[0].Parts[5]->PartTransform()->Position();
    EXPECT_FLOAT_EQ(at.x, trs.pos.x);
    EXPECT_FLOAT_EQ(at.y, trs.pos.y);
}

// The depth has to run on across layers, so that no two of the 730 blocks share a z value. The
// test repeats the running sum and demands exact equality.
TEST(PlanetCreator, EveryPlacedBlockGetsItsOwnDepthInSinglePrecision) {
    PlanetTestWorld run;
    auto* view = run.Planet(PlanetTests::Layout({300, 250, 180}, {PlanetTests::Config(1, "Stone")}));
    auto build = run.Build(*view);
    ASSERT_TRUE(build.IsCompletedSuccessfully());
    // Placing order: stored layers from the last one, each in stored order.
    std::vector<BlockPart*> placed;
    for (const auto& layer : view->Creator()->Layers())
        for (const auto& part : layer->parts) placed.push_back(part.Get());
    ASSERT_EQ(placed.size(), 730u);
    // Kept as a float and summed step by step. A double, or the index times the step, would round
    // differently and break the exact comparison below.
    float depth = 0.f;
    for (std::size_t n = 0; n < placed.size(); ++n) {
        const float z = placed[n]->DamageView()->SpriteTransform()->LocalPosition().z;
        // For the first block this compares with negative zero, which equals zero in floating
        // point.
        ASSERT_EQ(z, -depth) << "block " << n;
        // Added after the check, so the first block lies at depth 0 and block n at n additions.
        depth += 9.9e-5f;
    }
    // Guards the test itself: if sum and product came out equal after 730 steps, the checks above
    // could not tell a running sum from a multiplication.
    EXPECT_NE(depth, static_cast<float>(730 * 9.9e-5)) << "the sum drifts from the product in single precision";
}

// Uses one plain and one hot configuration in the same planet, so that a component meant for one
// kind of block is also checked for absence on the other.
TEST(PlanetCreator, CoreAndBlocksGetTheirBaseComponents) {
    PlanetTestWorld run;
    auto plain = PlanetTests::Config(1, "Stone", 120);
    auto hot = PlanetTests::Config(5, "Magma", 300);
    // Extra components come from the configuration as JSON, on top of the base ones that both
    // kinds of block get.
    hot->ecsComponents = RunWorldTest::Components(R"([{"type": "HotBlock", "value": {"FuelMultiplicator": 2.5}}])");
    auto* view = run.Planet(PlanetTests::Layout({3, 2}, {plain, hot}));
    auto build = run.Build(*view);
    ASSERT_TRUE(build.IsCompletedSuccessfully());
    Ecs::MainAspect& a = *run.aspect;

    auto* core = view->Creator()->core.Get();
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->GetTransform()->LocalScale().x, 1.5f);
    const ecs::Entity c = core->Entity();
    ASSERT_TRUE(run.world->IsAlive(c));
    EXPECT_TRUE(a.CoreTag.Has(c));
    EXPECT_EQ(a.CoreStage.Get(c).CurrentStage, -1);
    EXPECT_EQ(a.BlockId.Get(c).ID, 100);
    EXPECT_EQ(a.Health.Get(c).Current, 800.f);
    // The reference leads from the entity back to the very part that owns it, so systems working
    // on entities can reach the view object.
    EXPECT_EQ(a.Block.Get(c).Reference.Get(), core);
    EXPECT_EQ(view->CorePart(), core) << "the view finds the core once the planet is built";

    // What the blocks of one stored layer must carry; stored is an index into the saved data, not
    // into Layers().
    struct Expect {
        const PlanetTests::PlanetView* view;
        std::size_t stored;
        int id;
        float health;
        bool hot;
    };
    for (const Expect& e : {Expect{view, 0, 1, 120.f, false}, Expect{view, 1, 5, 300.f, true}}) {
        // Layers() is reversed, so with two layers stored 0 sits at index 1 and stored 1 at index
        // 0.
        const auto& layer = view->Creator()->Layers()[1 - e.stored];
        for (const auto& part : layer->parts) {
            const ecs::Entity b = part->Entity();
            SCOPED_TRACE("block of " + layer->GetGameObject()->Name());
            ASSERT_TRUE(run.world->IsAlive(b));
            EXPECT_EQ(a.BlockId.Get(b).ID, e.id);
            EXPECT_EQ(a.Health.Get(b).Current, e.health);
            EXPECT_EQ(a.Health.Get(b).Max, e.health);
            // The expected level is the configuration id modulo 3: 1 for Stone, and 5 % 3 = 2 for
            // Magma.
            EXPECT_EQ(a.BlockDurabilityLevel.Get(b).Level, e.id % 3);
            EXPECT_EQ(a.Damageable.Get(b).Damageable, part.Get());
            EXPECT_EQ(a.HealthOwner.Get(b).Owner, part.Get());
            EXPECT_EQ(a.Block.Get(b).Reference.Get(), part.Get());
            // Blocks share several components with the core, but the two that mark the core must
            // stay off them, or queries for the core would match ordinary blocks too.
            EXPECT_FALSE(a.CoreTag.Has(b));
            EXPECT_FALSE(a.CoreStage.Has(b));
            EXPECT_EQ(a.HotBlock.Has(b), e.hot);
            if (e.hot) {
                EXPECT_EQ(a.HotBlock.Get(b).FuelMultiplicator, 2.5f);
            }
            EXPECT_EQ(part->DamageView()->ViewGo()->Layer(), 8);
        }
    }
}

// The layout needs 500 + 400 = 900 blocks, and a third of that is the batch of 300 named below.
TEST(PlanetCreator, GrowsThePoolToTheBlockCountInThirdsBeforeTakingBlocks) {
    PlanetTestWorld run(200);
    Tests::LogCapture log;
    auto* view = run.Planet(PlanetTests::Layout({500, 400}, {PlanetTests::Config(1, "Stone")}));
    auto build = run.Build(*view);
    ASSERT_TRUE(build.IsCompletedSuccessfully());
    EXPECT_TRUE(Logged(log, "Pool resized to 900 objects in ")) << "grown in batches of 300";
    EXPECT_EQ(run.Idle(), 0) << "every block came from the grown pool";
    // Counts idle and used objects alike: exactly 900 means the pool was brought up to the total,
    // with nothing made beyond it.
    EXPECT_EQ(run.pool->Container()->ChildCount(), 900);
}

// Three ways for a build to end early, each of which must leave the planet uncreated, without
// layers, and the pool complete.
TEST(PlanetCreator, LeavingMidBuildOrFailingHandsEveryBlockBack) {
    struct Case {
        const char* name;
        bool badNeighbour;  // fails while taking blocks
        bool cancel;        // the scene goes while the pool still grows
        bool dispose;       // the planet is taken down while the pool still grows
    };
    for (const Case& c : {Case{"cancelled", false, true, false}, Case{"disposed", false, false, true},
                          Case{"failed", true, false, false}}) {
        SCOPED_TRACE(c.name);
        PlanetTestWorld run(0);
        auto saved = PlanetTests::Layout({40, 30}, {PlanetTests::Config(1, "Stone")});
        // Sorted layer 0 has 40 blocks, so block 400 does not exist and the link cannot be
        // resolved.
        if (c.badNeighbour) saved.data[1].blocksTRSData[7].leftNeighbor = {0, 400};
        auto* view = run.Planet(std::move(saved));
        tasks::CancellationSource scene;
        // Started before the pool is filled. The cancel or dispose then follows before the loop
        // has been stepped once, so it reaches a build that has not finished.
        auto build = view->Creator()->CreatePlanetAsync(run.aspect, nullptr, scene.Token());
        auto fill = run.pool->InitializePoolAsync(
            engine::Resources::FindPrefab(Game::Planet::View::PlanetViewTemplates::BlockPath), 10);
        if (c.cancel) scene.Cancel();
        if (c.dispose) {
            auto dispose = view->Creator()->DisposePlanetAsync();
            dispose.Forget();
        }
        // The forgotten dispose task is not part of this condition; the five further steps give
        // such remaining work time to finish before the pool is counted.
        run.loop.StepUntil([&] { return build.IsCompleted() && fill.IsCompleted(); });
        run.loop.Step(5);
        ASSERT_TRUE(build.IsCompleted());
        // A bad record is an error and faults the task. Leaving, by cancel or by dispose, is a
        // normal end and must not.
        EXPECT_EQ(build.IsFaulted(), c.badNeighbour);
        EXPECT_FALSE(view->Creator()->IsPlanetCreated());
        EXPECT_TRUE(view->Creator()->PlanetLayers().empty());
        // Compared with the number of objects that exist, not with a fixed count, since each case
        // stops at a different point of the growth.
        EXPECT_EQ(run.Idle(), run.pool->Container()->ChildCount()) << "no block is left out of the pool";
    }
}

TEST(PlanetCreator, LargePlanetIsBuiltOverFramesAndStandsWholeOnlyAtTheEnd) {
    const std::size_t perFrame = PlanetCreator::BlocksPerFrame;
    for (const bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "the scene goes mid-build" : "built to the end");
        // The size equals the number of blocks in the layout: perFrame + 30 and perFrame + 20 add
        // up to 2 * perFrame + 50.
        PlanetTestWorld run(static_cast<int>(2 * perFrame + 50));
        auto* view = run.Planet(PlanetTests::Layout({perFrame + 30, perFrame + 20}, {PlanetTests::Config(1, "Stone")}));
        int created = 0;
        auto counted = view->Creator()->PlanetCreated.Subscribe([&] { ++created; });
        tasks::CancellationSource scene;
        auto build = view->Creator()->CreatePlanetAsync(run.aspect, nullptr, scene.Token());
        const int all = run.pool->Container()->ChildCount();
        // The creator works synchronously until its first wait, so one full share is gone before
        // the loop has moved. The layer placed first has 20 blocks more than that, so the wait
        // falls inside a layer.
        EXPECT_EQ(all - run.Idle(), static_cast<int>(perFrame)) << "one frame's share before the first wait";
        EXPECT_FALSE(view->Creator()->IsPlanetCreated());
        if (leave) scene.Cancel();
        run.loop.StepUntil([&] { return build.IsCompleted(); });
        // A cancelled build also completes successfully. Callers have to ask IsPlanetCreated to
        // learn whether there is a planet.
        ASSERT_TRUE(build.IsCompletedSuccessfully());
        EXPECT_EQ(view->Creator()->IsPlanetCreated(), !leave);
        EXPECT_EQ(created, leave ? 0 : 1);
        if (leave) {
            EXPECT_TRUE(view->Creator()->PlanetLayers().empty());
            EXPECT_EQ(run.Idle(), all) << "no block is left out of the pool";
            continue;
        }
        EXPECT_EQ(all - run.Idle(), static_cast<int>(2 * perFrame + 50));
        // Links have to join blocks placed in different frames, as the first layer is split
        // between two.
        for (const auto& layer : view->Creator()->PlanetLayers())
            for (const auto& part : layer.Parts) EXPECT_NE(part->LeftNeighbor.Get(), nullptr);
    }
}

TEST(PlanetCreator, LayerMaterialCarriesTheConfigurationsTexturesAndColours) {
    using Game::Blocks::Configs::BlockDamageEffectsConfig;
    using Game::Blocks::Configs::BlockEffectConfig;
    using View = Game::Blocks::View::BlockPartDamageView;
    // Turns a sprite name into its texture, so the checks below compare textures obtained the same
    // way.
    auto texture = [](const std::string& sprite) { return engine::SpriteLibrary::Get(sprite)->GetTexture(); };
    // Covers the optional parts, sparkle and fluid noise, separately from the properties that each
    // case must set.
    struct Case {
        const char* name;
        std::string sparkle;  // "" = none
        bool fluid;
        std::string noise;  // "" = none
    };
    const Case cases[] = {
        {"plain", "", false, ""},
        {"sparkling", "blocks/gold_vein", false, ""},
        {"fluid without noise", "", true, ""},
        {"fluid with noise", "", true, "blocks/magma_crust"},
        {"noise but no fluid", "", false, "blocks/magma_crust"},
    };
    const auto layerSprite = engine::SpriteLibrary::Get("blocks/basalt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto config = PlanetTests::Config(4, "Basalt");
        // Each colour has its own values, so two properties filled from the wrong field would be
        // noticed. The mask names differ for the same effect.
        config->paintColor = {0.1f, 0.2f, 0.3f, 1.f};
        config->gradientColor1 = {0.4f, 0.5f, 0.6f, 1.f};
        config->gradientColor2 = {0.7f, 0.8f, 0.9f, 1.f};
        auto effects = std::make_shared<BlockDamageEffectsConfig>();
        effects->destructionMaskTexture = "blocks/destruction_mask";
        effects->leftMask = "blocks/mask_left";
        effects->rightMask = "blocks/mask_right";
        effects->topMask = "blocks/mask_top";
        effects->bottomMask = "blocks/mask_bottom";
        effects->sparkleTexture = c.sparkle;
        effects->sparkleColor = {1.f, 0.9f, 0.f, 1.f};
        effects->flashColor = {1.f, 0.f, 0.f, 1.f};
        config->effectsConfig = effects;
        auto fluid = std::make_shared<BlockEffectConfig>();
        fluid->enableFluid = c.fluid;
        fluid->noiseTexture = c.noise;
        fluid->fluidStrength = 0.25f;
        config->effectConfig = fluid;

        const auto material = Game::Planet::View::CreateLayerMaterial(*config, layerSprite);
        EXPECT_EQ(material->ShaderName(), "Custom/NewMaskShader");
        EXPECT_EQ(material->GetTexture(View::MainTex), layerSprite->GetTexture());
        EXPECT_EQ(material->GetTexture(View::MaskTex), texture("blocks/destruction_mask"));
        EXPECT_EQ(material->GetTexture(View::LeftSide), texture("blocks/mask_left"));
        EXPECT_EQ(material->GetTexture(View::RightSide), texture("blocks/mask_right"));
        EXPECT_EQ(material->GetTexture(View::TopSide), texture("blocks/mask_top"));
        EXPECT_EQ(material->GetTexture(View::BottomSide), texture("blocks/mask_bottom"));
        // Without a sparkle texture the property must be absent altogether, not merely set to
        // nothing.
        EXPECT_EQ(material->HasProperty(View::SparkleTex), !c.sparkle.empty());
        if (!c.sparkle.empty()) {
            EXPECT_EQ(material->GetTexture(View::SparkleTex), texture(c.sparkle));
        }
        // The sparkle colour is expected even where there is no sparkle texture.
        EXPECT_EQ(material->GetColor(View::SparkleColor), effects->sparkleColor);
        EXPECT_EQ(material->GetColor(View::FlashColorID), effects->flashColor);
        EXPECT_EQ(material->GetColor(View::PaintColor), config->paintColor);
        EXPECT_EQ(material->GetColor(View::GradientColor1), config->gradientColor1);
        EXPECT_EQ(material->GetColor(View::GradientColor2), config->gradientColor2);
        EXPECT_EQ(material->GetFloat(View::EnableFluid), c.fluid ? 1.f : 0.f);
        // Noise texture and strength come as a pair and need both the fluid switch and a noise
        // name. With fluid alone EnableFluid is 1 but no strength is set; with a noise name alone
        // neither property appears.
        const bool noise = c.fluid && !c.noise.empty();
        EXPECT_EQ(material->HasProperty(View::NoiseTex), noise);
        EXPECT_EQ(material->HasProperty(View::FluidStrength), noise);
        if (noise) {
            EXPECT_EQ(material->GetTexture(View::NoiseTex), texture(c.noise));
            EXPECT_EQ(material->GetFloat(View::FluidStrength), 0.25f);
        }
    }
}

}  // namespace
