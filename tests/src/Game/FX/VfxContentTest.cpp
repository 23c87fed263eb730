/*
 * Loads the real effect and block configs and checks that they fit together and can be seen. The
 * first test compares the ids that may be played with the ids that have a template; the second
 * plays each configured effect through the factory and counts the quads drawn before, during and
 * after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "Game/Blocks/Configs/PlanetBlocksConfigReader.h"
#include "Game/FX/Configs/VfxServiceConfigReader.h"
#include "Game/FX/VfxFactory.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NullRenderer.h"
#include "platform/engine/Transform.h"
#include "tests/support/FrameLoop.h"

namespace {

using Game::FX::VfxId;

// Being a set it drops duplicates, so its size can be compared with the number of known ids.
std::set<VfxId> Configured(const Game::FX::Configs::VfxServiceConfig& config) {
    std::set<VfxId> ids;
    for (const auto& data : config.VFXData()) ids.insert(data.id);
    return ids;
}

TEST(VfxContent, EveryKindTheGamePlaysHasATemplate) {
    const auto config = Game::FX::Configs::VfxServiceConfigReader::Load();
    const std::set<VfxId> configured = Configured(config);
    // Starts from a fixed list of ids; the loop below adds those the block configs choose.
    std::set<VfxId> played{VfxId::DamagePart,        VfxId::DestroyPart,  VfxId::DestroyOrb,
                           VfxId::DestroyRocket,     VfxId::LaserRayShot, VfxId::CoreExplosion,
                           VfxId::CriticalAnnouncer, VfxId::EndOfFuel,    VfxId::EndOfCapacity};
    const auto blocks = Game::Blocks::Configs::PlanetBlocksConfigReader::Load();
    for (const auto& block : blocks.Configs()) {
        played.insert(block->DamageVfxId());
        played.insert(block->DestroyVfxId());
    }
    for (VfxId id : played) EXPECT_TRUE(configured.count(id)) << "no template for " << static_cast<int>(id);
    // The rest too, so that data choosing any kind (a talent's replacement) finds one.
    EXPECT_EQ(configured.size(), Game::FX::kVfxIdNames.size());
    // An entry may exist and still carry no prefab, which the id checks above would not notice.
    for (const auto& data : config.VFXData()) EXPECT_TRUE(data.vfx) << static_cast<int>(data.id);
}

// Plays every authored kind in front of a camera and counts what the frame draws.
TEST(VfxContent, EveryAuthoredEffectDrawsParticlesWhereItPlays) {
    Tests::FrameLoop loop;
    auto* cameraObject = engine::GameObject::Create("Camera");
    // Ten units in front of the origin along negative z, so effects played at the origin lie in
    // view.
    cameraObject->GetTransform()->SetPosition({0.f, 0.f, -10.f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(7.f);

    auto config =
        std::make_shared<Game::FX::Configs::VfxServiceConfig>(Game::FX::Configs::VfxServiceConfigReader::Load());
    Game::FX::VfxFactory factory(config);
    factory.Initialize();
    loop.Step();
    EXPECT_EQ(loop.Loop().Renderer().QuadCount(), 0u) << "prewarmed instances draw nothing";

    engine::GameObject* ship = engine::GameObject::Create("Ship");
    // Placed away from the origin, so the effects have a direction to turn toward.
    ship->GetTransform()->SetPosition({0.f, 3.f, 0.f});
    for (const auto& data : config->VFXData()) {
        SCOPED_TRACE(data.vfx->Path());
        auto played = factory.PlayVfxWithRotation(data.id, {0.f, 0.f, 0.f}, ship->GetTransform());
        loop.Step(2);
        EXPECT_GT(loop.Loop().Renderer().QuadCount(), 0u);
        // The limit of 300 steps also catches an effect that never ends: its task would still be
        // open at the next check.
        loop.StepUntil([&] { return played.IsCompleted(); }, 300);
        EXPECT_TRUE(played.IsCompletedSuccessfully());
        // The renderer needs one more frame after the return before its count shows the instance
        // is gone.
        loop.Step();
        EXPECT_EQ(loop.Loop().Renderer().QuadCount(), 0u) << "nothing left once it is back in its pool";
    }
}

}  // namespace
