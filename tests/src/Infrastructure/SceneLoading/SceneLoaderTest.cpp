/*
 * Checks that a scene load is handed to its caller only when it is held just short of activation,
 * and that resources are found by exact path. SceneLoader gives a task whose result is the
 * engine's load operation; the caller then allows activation, and the scene is built on a later
 * frame. Gates can delay the handover for scenes they name. A scene that cannot load fails the
 * task instead.
 */
#include "Infrastructure/SceneLoading/ResourceLoader.h"
#include "Infrastructure/SceneLoading/SceneLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace Infrastructure::SceneLoading;

TEST(SceneLoader, HoldsTheLoadAtItsActivationPointUntilAllowed) {
    Tests::FrameLoop loop;
    int built = 0;
    // The builder counts its own runs, which shows whether the scene was activated and not merely
    // loaded.
    engine::SceneManager::RegisterScene("Next", 1, [&](engine::Scene&) { ++built; });
    SceneLoader loader;
    auto load = loader.Load("Next", engine::LoadSceneMode::Single);
    EXPECT_FALSE(load.IsCompleted()) << "delivered only once held";
    loop.StepUntil([&] { return load.IsCompleted(); }, 30);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    auto operation = load.GetResult();
    EXPECT_GE(operation->Progress(), SceneLoader::ActivationPoint);
    EXPECT_FALSE(operation->AllowSceneActivation());
    // Ten more frames show that the hold lasts and is not just a late activation.
    loop.Step(10);
    EXPECT_EQ(built, 0) << "held while activation is not allowed";
    EXPECT_FALSE(operation->IsDone());

    operation->SetAllowSceneActivation(true);
    loop.Step();
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Next");
}

TEST(SceneLoader, DeliversTheHeldLoadOnlyOnceEveryGateOfTheSceneIsOpen) {
    // Closed for "Next" alone: IsOpenFor("Other") is true even while open is false.
    struct Gate : ISceneActivationGate {
        bool open = false;
        bool IsOpenFor(const std::string& scene) const override { return open || scene != "Next"; }
    };
    Tests::FrameLoop loop;
    engine::SceneManager::RegisterScene("Next", 1, [](engine::Scene&) {});
    engine::SceneManager::RegisterScene("Other", 2, [](engine::Scene&) {});
    // Shared with the loader, so the test can open the gate while the load is waiting.
    auto gate = std::make_shared<Gate>();
    SceneLoader loader({gate});
    auto other = loader.Load("Other", engine::LoadSceneMode::Single);
    loop.StepUntil([&] { return other.IsCompleted(); }, 30);
    ASSERT_TRUE(other.IsCompletedSuccessfully()) << "a gate holds only the scenes it names";
    // Lets the first load finish before the second begins.
    other.GetResult()->SetAllowSceneActivation(true);
    loop.Step();

    auto load = loader.Load("Next", engine::LoadSceneMode::Single);
    loop.Step(30);
    EXPECT_FALSE(load.IsCompleted()) << "held while a gate is closed";
    gate->open = true;
    loop.Step();
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_GE(load.GetResult()->Progress(), SceneLoader::ActivationPoint);
}

TEST(SceneLoader, ASceneThatCannotLoadFailsTheCallerWithItsName) {
    Tests::FrameLoop loop;
    Tests::LogCapture log;
    SceneLoader loader;
    auto load = loader.Load("Nowhere", engine::LoadSceneMode::Single);
    // Faulted at once, with no frame stepped.
    ASSERT_TRUE(load.IsFaulted()) << "the caller is not left waiting";
    try {
        // GetResult rethrows the failure stored in the task.
        load.GetResult();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("\"Nowhere\""));
    }
    EXPECT_THAT(log.Lines(), ::testing::Contains(::testing::HasSubstr("Scene \"Nowhere\" failed to load")));
}

TEST(ResourceLoader, LoadsByPathAndAnswersNullOtherwise) {
    Tests::FrameLoop loop;
    Tests::LogCapture log;
    engine::Resources::RegisterPrefab("ui/thing", [](engine::GameObject&) {});
    ResourceLoader loader;
    IResourceLoader& resources = loader;
    auto found = resources.Load<engine::Prefab>("ui/thing");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Path(), "ui/thing");
    // Two of these differ from the registered path only by a leading "../" or "/", so a null
    // answer shows that paths are not normalised before the lookup.
    for (const char* path : {"ui/missing", "../ui/thing", "/ui/thing", ""}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(resources.Load<engine::Prefab>(path), nullptr);
    }
}

}  // namespace
