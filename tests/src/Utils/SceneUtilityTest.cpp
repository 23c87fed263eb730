/*
 * Registers two scenes with indices 0 and 2, loads each in turn and checks that the queries follow
 * the latest load.
 */
#include "Utils/SceneUtility.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace {

class SceneUtilityTest : public ::testing::Test {
protected:
    Tests::FrameLoop loop;
};

TEST_F(SceneUtilityTest, NamesTheActiveScene) {
    engine::SceneManager::RegisterScene("Loading", 0, [](engine::Scene&) {});
    engine::SceneManager::RegisterScene("Game", 2, [](engine::Scene&) {});
    // Game loads first although Loading was registered first, so merely reporting the first
    // registered scene would fail.
    for (const auto& [name, index] : {std::pair{"Game", 2}, std::pair{"Loading", 0}}) {
        engine::SceneManager::LoadScene(name);
        EXPECT_EQ(Utils::SceneUtility::GetCurrentSceneName(), name);
        EXPECT_EQ(Utils::SceneUtility::GetCurrentSceneIndex(), index);
    }
}

}  // namespace
