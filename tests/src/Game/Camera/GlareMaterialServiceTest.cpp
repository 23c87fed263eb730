/*
 * Follows GlareMaterialService from choosing block parts to running their glints. Layers go in
 * through SetLayers, a few frames let the service find its camera and view volume, and
 * SetupGlareSystem then starts the glints, whose progress is read from "_Amount" in a part's
 * property block. GlareRun fixes the random seed and ticks the service after each engine frame.
 * The timing tests set minimum and maximum equal, so their delays do not depend on random draws.
 */
#include "Ecs/Utils/Randomizer.h"
#include "Game/Blocks/View/BlockPartDamageView.h"
#include "Game/Camera/Providers/CamerasProvider.h"
#include "Game/Camera/Services/GlareMaterialService.h"
#include "Game/Camera/View/CameraTemplates.h"
#include "Game/Camera/View/GameCameraView.h"
#include "platform/engine/GeometryUtility.h"
#include "platform/engine/Material.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "tests/src/Game/Camera/BlockEffectsTestWorld.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Game::Camera::Services::GlareMaterialService;
using Tests::BlockEffectsTestWorld;

TEST(GlareMaterialService, StartsTheShareOfAvailablePartsRoundedUp) {
    struct Case {
        float percentage;
        std::size_t available, started;
    };
    // Rounding up means a small share still starts something: 0.01 of 3 is 0.03 and gives 1, and
    // 0.3 of 7 is 2.1 and gives 3. A share above 1 is capped, so 1.5 of 4 stays 4, and with
    // nothing available nothing starts.
    const Case cases[] = {{0.f, 7, 0}, {1.f, 7, 7}, {0.3f, 7, 3}, {0.5f, 0, 0}, {0.01f, 3, 1}, {1.5f, 4, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(GlareMaterialService::SelectionCount(c.percentage, c.available), c.started)
            << c.percentage << " of " << c.available;
}

// The loop comes first, so it exists before the service and is destroyed after it.
struct GlareRun {
    Tests::FrameLoop loop;
    std::shared_ptr<Game::Camera::Providers::CamerasProvider> cameras =
        std::make_shared<Game::Camera::Providers::CamerasProvider>();
    std::unique_ptr<GlareMaterialService> service;

    GlareRun() {
        ::Ecs::Utils::Randomizer::SetSeed(7);
        // Built after the seed is set, so random draws follow the same sequence in each run.
        service = std::make_unique<GlareMaterialService>(cameras);
    }
    // Runs while the loop and the cameras still exist. One test disposes the service itself, so
    // Dispose must accept a second call.
    ~GlareRun() { service->Dispose(); }

    // Separate from the constructor, so that a test can watch the service while no camera is
    // registered.
    Game::Camera::View::GameCameraView* AddCamera() {
        Game::Camera::View::CameraTemplates::Register();
        auto prefab = engine::Resources::Load<engine::Prefab>(Game::Camera::View::CameraTemplates::GameCameraPath);
        auto* view = engine::Object::Instantiate(*prefab)->GetComponent<Game::Camera::View::GameCameraView>();
        view->Camera()->SetOrthographicSize(7.f);
        cameras->RegisterCamera(Game::Camera::CamerasType::GameCamera, view);
        return view;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            loop.Step();
            // Ticks after the engine frame, so the service works with that frame's time and
            // positions.
            service->Tick();
        }
    }
};

TEST(GlareMaterialService, WaitsForTheCameraAndSkipsPartsItCannotSee) {
    GlareRun run;
    auto layer = BlockEffectsTestWorld::Layer(BlockEffectsTestWorld::Config("gold", false, true), 3);
    // Far outside the view, and moved before grouping, so the group is built with the final
    // position.
    layer.Parts[2]->GetTransform()->SetPosition({1000.f, 0.f, 0.f});
    const auto groups = GlareMaterialService::GroupGlareLayers({layer});
    ASSERT_EQ(groups.size(), 1u);
    std::vector<Game::Blocks::View::BlockPart*> available;

    run.Step(3);
    EXPECT_FALSE(run.service->IsInitialized()) << "no camera yet: it keeps asking";
    run.service->CollectAvailable(groups[0], available);
    EXPECT_TRUE(available.empty()) << "nothing is available before the first view volume";

    run.AddCamera();
    run.Step(2);
    ASSERT_TRUE(run.service->IsInitialized());
    run.service->CollectAvailable(groups[0], available);
    EXPECT_EQ(available, (std::vector<Game::Blocks::View::BlockPart*>{layer.Parts[0].Get(), layer.Parts[1].Get()}));

    // The flag alone takes a part out of the selection, although it is still in view.
    layer.Parts[0]->IsAnimating = true;
    run.service->CollectAvailable(groups[0], available);
    EXPECT_EQ(available, (std::vector<Game::Blocks::View::BlockPart*>{layer.Parts[1].Get()})) << "a taken part rests";
}

TEST(GlareMaterialService, PrimesTheMaterialsAndWaitsTheFirstStartDelayOnlyOnce) {
    GlareRun run;
    run.AddCamera();
    auto config = BlockEffectsTestWorld::Config("gold", false, true);
    // Works on a copy, which then replaces the configuration's shared effect as a whole.
    auto effect = std::make_shared<Game::Blocks::Configs::BlockEffectConfig>(*config->effectConfig);
    effect->minFirstStartDelay = effect->maxFirstStartDelay = 1.f;
    effect->minGlintTime = effect->maxGlintTime = 0.1f;
    effect->minGlintDelayTime = effect->maxGlintDelayTime = 0.1f;
    effect->percentageItems = 1.f;
    effect->glintWidth = 0.25f;
    config->effectConfig = effect;
    auto layer = BlockEffectsTestWorld::Layer(config, 1);
    run.service->SetLayers({layer});
    // Gives the service frames to pick up the camera before the glints are set up.
    run.Step(2);
    const double start = engine::Time::TimeSinceStart();
    run.service->SetupGlareSystem();
    // Setting up writes the effect's values to the layer's material and adds "_Amount" there,
    // before a glint has run.
    EXPECT_EQ(layer.layerMaterial->GetFloat("_GlintWidth"), 0.25f);
    EXPECT_TRUE(layer.layerMaterial->HasProperty("_Amount"));

    auto* view = layer.Parts[0]->DamageView();
    auto progress = [view] { return view->PropertyBlock().GetFloat("_Amount", 0.f); };
    // Glint starts are the frames where the progress falls back below its last value.
    std::vector<double> starts;
    float last = 0.f;
    bool sawFirst = false;
    // 240 frames are about 4 seconds: one for the first delay, the rest for many cycles of a 0.1 s
    // glint and a 0.1 s pause.
    for (int frame = 0; frame < 240; ++frame) {
        run.Step();
        const float p = progress();
        // The first start is the moment progress leaves 0. Later ones show as a drop, for example
        // from 0.8 to 0, since progress otherwise rises or holds.
        if ((!sawFirst && p > 0.f) || (sawFirst && p < last)) {
            starts.push_back(engine::Time::TimeSinceStart() - start);
            sawFirst = true;
        }
        last = p;
    }
    // Stops here if there are fewer than two starts, because both are indexed below.
    ASSERT_GE(starts.size(), 2u);
    EXPECT_GE(starts[0], 1.0) << "the first glint waits its first-start delay";
    EXPECT_TRUE(layer.Parts[0]->WasAnimated);
    // A cycle takes about 0.2 s, whereas a repeated first delay would push the gap to 1 s or more.
    EXPECT_LT(starts[1] - starts[0], 1.0) << "later glints do not wait it again";
}

TEST(GlareMaterialService, APassFindsTheSamePartsAsTestingEachAgainstTheView) {
    GlareRun run;
    auto* camera = run.AddCamera();
    run.Step(2);
    ASSERT_TRUE(run.service->HasFrustum());
    // A long row and a second row far below: the view sees a stretch of the first only.
    auto layer = BlockEffectsTestWorld::Layer(BlockEffectsTestWorld::Config("gold", false, true), 80);
    auto below = BlockEffectsTestWorld::Layer(BlockEffectsTestWorld::Config("gold", false, true), 20, -400.f);
    // Sends the even parts to x = -40 + i at varying heights and leaves the odd ones at x = i.
    // Neighbours in the list are then about 40 apart, so an order taken from positions would
    // differ from the group's.
    for (int i = 0; i < 80; i += 2)
        layer.Parts[static_cast<std::size_t>(i)]->GetTransform()->SetPosition(
            {-40.f + static_cast<float>(i), 0.3f * static_cast<float>(i % 7), 0.f});
    const auto groups = GlareMaterialService::GroupGlareLayers({layer, below});
    // The two layers have separate configurations with the same resource id, and they form one
    // group.
    ASSERT_EQ(groups.size(), 1u);
    const auto planes = engine::GeometryUtility::CalculateFrustumPlanes(*camera->Camera());
    std::vector<Game::Blocks::View::BlockPart*> expected, available;
    // The reference result: each part's box is tested against the view planes directly, without
    // the service.
    for (const auto& handle : groups[0].Parts)
        if (engine::GeometryUtility::TestPlanesAABB(planes, Game::Camera::Data::GlarePartGrid::BoxOf(*handle)))
            expected.push_back(handle.Get());
    // Together these two checks make sure that some parts are in view and some are not; otherwise
    // the comparison would show little.
    ASSERT_FALSE(expected.empty());
    ASSERT_LT(expected.size(), groups[0].Parts.size());
    run.service->CollectAvailable(groups[0], available);
    EXPECT_EQ(available, expected) << "every part in view, in the group's order";
}

TEST(GlareMaterialService, PartsGlintTogetherAndAGonePartOrADisposeEndsTheirGlints) {
    GlareRun run;
    run.AddCamera();
    auto config = BlockEffectsTestWorld::Config("gold", false, true);
    auto effect = std::make_shared<Game::Blocks::Configs::BlockEffectConfig>(*config->effectConfig);
    effect->minFirstStartDelay = effect->maxFirstStartDelay = 0.f;
    effect->minGlintTime = effect->maxGlintTime = 0.5f;
    effect->minGlintDelayTime = effect->maxGlintDelayTime = 0.1f;
    effect->percentageItems = 1.f;
    config->effectConfig = effect;
    auto layer = BlockEffectsTestWorld::Layer(config, 3);
    // Sets another value on the first part, checked below to show that a glint's writes leave it
    // in place.
    layer.Parts[0]->DamageView()->UpdateMaterialPropertyView(0.f, 2);
    run.service->SetLayers({layer});
    run.Step(2);
    run.service->SetupGlareSystem();
    auto progress = [&](std::size_t i) { return layer.Parts[i]->DamageView()->PropertyBlock().GetFloat("_Amount"); };

    // 12 frames are 0.2 s into a 0.5 s glint, so each part should be strictly between 0 and 1.
    run.Step(12);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_GT(progress(i), 0.f) << "part " << i << " glints with the others";
        EXPECT_LT(progress(i), 1.f) << "part " << i;
    }
    const auto* held = layer.Parts[0]->DamageView()->MainSprite()->PropertyBlock();
    ASSERT_NE(held, nullptr);
    // The renderer's own block is read here, because a value kept in the damage view alone would
    // not be drawn.
    EXPECT_EQ(held->GetFloat("_Amount", -1.f), progress(0)) << "the sprite draws the value";
    EXPECT_EQ(held->GetFloat("_UvStart", -1.f), 0.5f) << "the other values stay";

    // Removes a part in the middle of its glint; the 90 frames that follow cover more than two
    // cycles of 0.6 s.
    engine::Object::Destroy(layer.Parts[1]->GetGameObject());
    int changes = 0;
    for (int frame = 0; frame < 90; ++frame) {
        const float before = progress(0);
        run.Step();
        if (progress(0) != before) ++changes;
    }
    EXPECT_FALSE(layer.Parts[1]);
    EXPECT_GT(changes, 30) << "the others go on glinting";

    // Waits until the part is part-way through a glint. Between glints the value holds still
    // anyway, and a stop could not be seen.
    for (int frame = 0; frame < 120 && !(progress(2) > 0.f && progress(2) < 1.f); ++frame) run.Step();
    ASSERT_GT(progress(2), 0.f);
    ASSERT_LT(progress(2), 1.f);
    run.service->Dispose();
    const float frozen = progress(2);
    // One second is longer than a whole cycle, so a glint still running would have changed the
    // value.
    run.Step(60);
    EXPECT_EQ(progress(2), frozen) << "a dispose ends the glint where it is";
}

TEST(GlareMaterialService, NoGlaringLayerStartsNothing) {
    GlareRun run;
    auto layer = BlockEffectsTestWorld::Layer(BlockEffectsTestWorld::Config("stone", false, false), 1);
    run.service->SetLayers({layer});
    run.service->SetupGlareSystem();
    EXPECT_TRUE(run.service->GlareLayerGroups().empty());
    // The missing property shows that the material was not primed either.
    EXPECT_FALSE(layer.layerMaterial->HasProperty("_Amount"));
}

}  // namespace
