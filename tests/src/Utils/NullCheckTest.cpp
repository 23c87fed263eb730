/*
 * Separates two meanings of null: a handle to a destroyed object tests false, yet IsNull reports
 * true only where no object was ever referenced.
 */
#include "Utils/NullCheck.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"

namespace {

class NullCheckTest : public ::testing::Test {
protected:
    Tests::FrameLoop loop;
};

TEST_F(NullCheckTest, ADestroyedObjectStillReferencedIsNotNull) {
    auto* object = engine::GameObject::Create("gone");
    engine::Handle<engine::GameObject> handle = object;
    engine::Object::Destroy(object);
    // The step lets the destruction take effect, while the handle goes on referring to the object.
    loop.Step();
    EXPECT_FALSE(handle) << "the engine sees it as gone";
    EXPECT_FALSE(Utils::NullCheck::IsNull(handle)) << "but the reference is still there";
    EXPECT_TRUE(Utils::NullCheck::IsNull(engine::Handle<engine::GameObject>()));
    EXPECT_TRUE(Utils::NullCheck::IsNull(static_cast<const engine::Object*>(nullptr)));
    EXPECT_FALSE(Utils::NullCheck::IsNull(engine::GameObject::Create("here")));
}

}  // namespace
