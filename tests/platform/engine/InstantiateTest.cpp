/*
 * Checks that an InstantiateOperation builds its copies in batches, one batch per frame, under a
 * given parent, and ends early if that parent is destroyed.
 */
#include "EngineFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/InstantiateOperation.h"
#include "platform/engine/Resources.h"

namespace {

using namespace engine;

using InstantiateTest = EngineTest;

TEST_F(InstantiateTest, ManyCopiesArriveOverLaterFramesInBatches) {
    Resources::RegisterPrefab("blocks/stone", [](GameObject&) {});
    auto* root = GameObject::Create("pool");
    auto op = InstantiateOperation::Start(Resources::Load<Prefab>("blocks/stone"), 7, root->GetTransform(), 3);
    EXPECT_FALSE(op->IsDone());
    EXPECT_TRUE(op->Result().empty()) << "nothing is built inside the call";
    // 7 copies in batches of 3 make 3, 3 and a last batch of 1.
    const std::vector<size_t> expected = {3, 6, 7};
    for (size_t built : expected) {
        Frames(1);
        EXPECT_EQ(op->Result().size(), built);
    }
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(root->GetTransform()->ChildCount(), 7);

    auto orphan = InstantiateOperation::Start(Resources::Load<Prefab>("blocks/stone"), 5, root->GetTransform(), 2);
    Frames(1);
    Object::Destroy(root);
    Frames(2);
    EXPECT_TRUE(orphan->IsDone()) << "stops when its parent is destroyed";
    // Only the first batch of 2 was built before the parent went; the other 3 copies are never
    // made. Every copy was a child of root, so none is left to find.
    EXPECT_EQ(orphan->Result().size(), 2u);
    EXPECT_EQ(GameObject::Find("stone"), nullptr);
}

}  // namespace
