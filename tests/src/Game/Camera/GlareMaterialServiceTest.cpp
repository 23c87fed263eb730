#include "Ecs/Utils/Randomizer.h"
#include "Game/Blocks/View/BlockPartDamageView.h"
#include "Game/Camera/Providers/CamerasProvider.h"
#include "Game/Camera/Services/GlareMaterialService.h"
#include "Game/Camera/View/CameraTemplates.h"
#include "Game/Camera/View/GameCameraView.h"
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
    const Case cases[] = {{0.f, 7, 0}, {1.f, 7, 7}, {0.3f, 7, 3}, {0.5f, 0, 0}, {0.01f, 3, 1}, {1.5f, 4, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(GlareMaterialService::SelectionCount(c.percentage, c.available), c.started)
            << c.percentage << " of " << c.available;
}

struct GlareRun {
    Tests::FrameLoop loop;
    std::shared_ptr<Game::Camera::Providers::CamerasProvider> cameras =
        std::make_shared<Game::Camera::Providers::CamerasProvider>();
    std::unique_ptr<GlareMaterialService> service;

    GlareRun() {
        ::Ecs::Utils::Randomizer::SetSeed(7);
        service = std::make_unique<GlareMaterialService>(cameras);
    }
    ~GlareRun() { service->Dispose(); }

    void AddCamera() {
        Game::Camera::View::CameraTemplates::Register();
        auto prefab = engine::Resources::Load<engine::Prefab>(Game::Camera::View::CameraTemplates::GameCameraPath);
        auto* view = engine::Object::Instantiate(*prefab)->GetComponent<Game::Camera::View::GameCameraView>();
        view->Camera()->SetOrthographicSize(7.f);
        cameras->RegisterCamera(Game::Camera::CamerasType::GameCamera, view);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            loop.Step();
            service->Tick();
        }
    }
};

TEST(GlareMaterialService, WaitsForTheCameraAndSkipsPartsItCannotSee) {
    GlareRun run;
    auto layer = BlockEffectsTestWorld::Layer(BlockEffectsTestWorld::Config("gold", false, true), 3);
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

    layer.Parts[0]->IsAnimating = true;
    run.service->CollectAvailable(groups[0], available);
    EXPECT_EQ(available, (std::vector<Game::Blocks::View::BlockPart*>{layer.Parts[1].Get()})) << "a taken part rests";
}

TEST(GlareMaterialService, PrimesTheMaterialsAndWaitsTheFirstStartDelayOnlyOnce) {
    GlareRun run;
    run.AddCamera();
    auto config = BlockEffectsTestWorld::Config("gold", false, true);
    auto effect = std::make_shared<Game::Blocks::Configs::BlockEffectConfig>(*config->effectConfig);
    effect->minFirstStartDelay = effect->maxFirstStartDelay = 1.f;
    effect->minGlintTime = effect->maxGlintTime = 0.1f;
    effect->minGlintDelayTime = effect->maxGlintDelayTime = 0.1f;
    effect->percentageItems = 1.f;
    effect->glintWidth = 0.25f;
    config->effectConfig = effect;
    auto layer = BlockEffectsTestWorld::Layer(config, 1);
    run.service->SetLayers({layer});
    run.Step(2);
    const double start = engine::Time::TimeSinceStart();
    run.service->SetupGlareSystem();
    EXPECT_EQ(layer.layerMaterial->GetFloat("_GlintWidth"), 0.25f);
    EXPECT_TRUE(layer.layerMaterial->HasProperty("_Amount"));

    auto* view = layer.Parts[0]->DamageView();
    auto progress = [view] { return view->PropertyBlock().GetFloat("_Amount", 0.f); };
    // Glint starts are the frames where the progress falls back below its last value.
    std::vector<double> starts;
    float last = 0.f;
    bool sawFirst = false;
    for (int frame = 0; frame < 240; ++frame) {
        run.Step();
        const float p = progress();
        if ((!sawFirst && p > 0.f) || (sawFirst && p < last)) {
            starts.push_back(engine::Time::TimeSinceStart() - start);
            sawFirst = true;
        }
        last = p;
    }
    ASSERT_GE(starts.size(), 2u);
    EXPECT_GE(starts[0], 1.0) << "the first glint waits its first-start delay";
    EXPECT_TRUE(layer.Parts[0]->WasAnimated);
    EXPECT_LT(starts[1] - starts[0], 1.0) << "later glints do not wait it again";
}

TEST(GlareMaterialService, NoGlaringLayerStartsNothing) {
    GlareRun run;
    auto layer = BlockEffectsTestWorld::Layer(BlockEffectsTestWorld::Config("stone", false, false), 1);
    run.service->SetLayers({layer});
    run.service->SetupGlareSystem();
    EXPECT_TRUE(run.service->GlareLayerGroups().empty());
    EXPECT_FALSE(layer.layerMaterial->HasProperty("_Amount"));
}

}  // namespace
