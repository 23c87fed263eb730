// A block keeps its collider while it lives, on screen or off: a ship out of view must not
// fly through blocks nor find colliders made around it when the camera catches up.
#include <gtest/gtest.h>

#include "../BlockTestWorld.h"
#include "Game/Blocks/Configs/BlockConfig.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/SpriteRenderer.h"
#include "tests/support/FrameLoop.h"

namespace {

using Game::Blocks::View::BlockPart;

class BlockPartColliderTest : public ::testing::Test {
public:
    Tests::FrameLoop loop;
    BlockTests::BlockTestWorld run;
    engine::Camera* camera = nullptr;

    void SetUp() override {
        engine::GameObject* go = engine::GameObject::Create("Camera");
        go->GetTransform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<engine::Camera>();
    }
    BlockPart* Block(engine::Vector2 at) {
        BlockPart* part = run.Block(at);
        part->DamageView()->MainSprite()->SetSprite(engine::SpriteLibrary::Get("block"));
        return part;
    }
};

TEST_F(BlockPartColliderTest, TheColliderStaysInAndOutOfViewUntilTheBlockIsKilled) {
    BlockPart* seen = Block({0, 0});
    BlockPart* away = Block({50, 0});
    loop.Step(2);
    EXPECT_TRUE(seen->DamageView()->MainSprite()->IsVisible());
    EXPECT_FALSE(away->DamageView()->MainSprite()->IsVisible());
    EXPECT_TRUE(seen->Collider().Enabled());
    EXPECT_TRUE(away->Collider().Enabled());

    // The camera moves to the other block.
    camera->GetTransform()->SetPosition({50, 0, -10});
    loop.Step(2);
    EXPECT_FALSE(seen->DamageView()->MainSprite()->IsVisible());
    EXPECT_TRUE(seen->Collider().Enabled()) << "out of view, still solid";
    EXPECT_TRUE(run.physics.Raycast({0, 5}, {0, -1}, 10.f).has_value());

    // Killed, it has none, whether it is seen or not (even with its sprite shown again).
    away->Kill(Game::Blocks::Configs::BlockConfig{});
    seen->Kill(Game::Blocks::Configs::BlockConfig{});
    seen->DamageView()->EnableSprite();
    camera->GetTransform()->SetPosition({0, 0, -10});
    loop.Step(2);
    EXPECT_TRUE(seen->DamageView()->MainSprite()->IsVisible());
    EXPECT_FALSE(away->Collider().Enabled());
    EXPECT_FALSE(seen->Collider().Enabled());
}

}  // namespace
