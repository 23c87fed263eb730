// A block's collider is on while its sprite is on screen and off once it leaves it; it
// follows the renders, whichever way the block or the camera moves.
#include <gtest/gtest.h>

#include "../BlockTestWorld.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/SpriteRenderer.h"
#include "tests/support/FrameLoop.h"

namespace {

using Game::Blocks::View::BlockPart;

class BlockPartVisibilityTest : public ::testing::Test {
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

TEST_F(BlockPartVisibilityTest, ColliderFollowsTheSpriteIntoAndOutOfView) {
    BlockPart* seen = Block({0, 0});
    BlockPart* away = Block({50, 0});
    // One frame draws, the next hears of it; a block never seen keeps the collider it
    // was made with.
    loop.Step(2);
    EXPECT_TRUE(seen->Collider().Enabled());
    EXPECT_TRUE(away->Collider().Enabled());

    // The camera moves to the other block.
    camera->GetTransform()->SetPosition({50, 0, -10});
    loop.Step(2);
    EXPECT_FALSE(seen->Collider().Enabled());
    EXPECT_TRUE(away->Collider().Enabled());

    // The block moves into view instead.
    seen->PartTransform()->SetPosition({50, 1, 0});
    loop.Step(2);
    EXPECT_TRUE(seen->Collider().Enabled());

    // Parked while it leaves the view, it is off once back.
    seen->GetGameObject()->SetActive(false);
    seen->PartTransform()->SetPosition({0, 0, 0});
    loop.Step(2);
    seen->GetGameObject()->SetActive(true);
    loop.Step(2);
    EXPECT_FALSE(seen->Collider().Enabled());
}

}  // namespace
