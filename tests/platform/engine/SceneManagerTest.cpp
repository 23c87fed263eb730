/*
 * Tests scene loading: when the switch happens, what survives it and in what order loads run.
 * Scenes are registered as builder functions with a name and an index, and each test starts in the
 * Loading scene. An asynchronous load moves on only as frames run, so the tests step frames
 * between starting a load and checking its result.
 */
#include "EngineFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace {

using engine::GameObject;
using engine::SceneManager;

class SceneManagerTest : public EngineTest {
protected:
    // The base SetUp runs first, before any scene is registered or loaded.
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::RegisterScene("Loading", 0, [](engine::Scene&) { GameObject::Create("loading screen"); });
        SceneManager::RegisterScene("Lobby", 1, [](engine::Scene&) { GameObject::Create("lobby window"); });
        SceneManager::RegisterScene("Game", 2, [](engine::Scene&) { GameObject::Create("planet"); });
        SceneManager::LoadScene("Loading");
    }
};

TEST_F(SceneManagerTest, LoadIsHeldAtNinetyPercentUntilActivationIsAllowed) {
    // A handle can be asked later whether its object was destroyed, which a raw pointer cannot
    // answer once the object is gone.
    engine::Handle<GameObject> screen(GameObject::Find("loading screen"));
    GameObject* kept = GameObject::Create("kept");
    engine::Object::DontDestroyOnLoad(kept);
    std::vector<std::string> loaded;
    // Subscribed after the Loading scene is in place, so the list holds only what this test loads.
    // The subscription is kept in sub for the whole test.
    auto sub = SceneManager::SceneLoaded().Subscribe(
        [&](engine::Scene& s, engine::LoadSceneMode) { loaded.push_back(s.Name()); });

    auto op = SceneManager::LoadSceneAsync("Lobby");
    // Must be set before any frame runs, or the load could finish and switch scenes.
    op->SetAllowSceneActivation(false);
    Frames(10);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Loading");
    EXPECT_TRUE(screen) << "old scene still shown while held";
    EXPECT_TRUE(loaded.empty());

    bool completed = false;
    // This subscription is dropped at once; the one held in done is still there when the load
    // completes.
    op->Completed().Subscribe([&](engine::AsyncOperation&) { completed = true; }).Reset();
    auto done = op->Completed().Subscribe([&](engine::AsyncOperation&) { completed = true; });
    op->SetAllowSceneActivation(true);
    // Ten frames have already brought the load to 0.9, so one more is enough to activate it.
    Frames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Lobby");
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
    EXPECT_EQ(loaded, std::vector<std::string>{"Lobby"});
    EXPECT_TRUE(screen.IsDestroyed()) << "objects of the unloaded scene are destroyed";
    EXPECT_NE(GameObject::Find("kept"), nullptr) << "don't-destroy objects survive";
    EXPECT_NE(GameObject::Find("lobby window"), nullptr);
}

TEST_F(SceneManagerTest, LoadsByIndexInOrderAndRefusesUnknownScenes) {
    // Both loads are requested before a frame runs, so the second has to wait its turn. After
    // three frames Game is active and Lobby still pending; three more replace Game, which removes
    // its planet.
    auto first = SceneManager::LoadSceneAsync(2);
    auto second = SceneManager::LoadSceneAsync("Lobby");
    Frames(3);
    EXPECT_TRUE(first->IsDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
    EXPECT_FALSE(second->IsDone()) << "the second load starts after the first";
    Frames(3);
    EXPECT_TRUE(second->IsDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Lobby");
    EXPECT_EQ(GameObject::Find("planet"), nullptr);
    // An unknown name or index throws at the call itself rather than giving an operation that
    // never finishes.
    EXPECT_THROW(SceneManager::LoadSceneAsync("Nowhere"), std::invalid_argument);
    EXPECT_THROW(SceneManager::LoadSceneAsync(7), std::invalid_argument);
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheActiveScene) {
    auto op = SceneManager::LoadSceneAsync("Game", engine::LoadSceneMode::Additive);
    Frames(3);
    ASSERT_TRUE(op->IsDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Loading");
    EXPECT_NE(GameObject::Find("planet"), nullptr);
    // Nothing is unloaded in additive mode, so objects of both scenes can be found and the count
    // is 2.
    EXPECT_NE(GameObject::Find("loading screen"), nullptr);
    EXPECT_EQ(SceneManager::SceneCount(), 2);
}

TEST_F(SceneManagerTest, SceneObjectsAwakeOnlyOnceTheWholeSceneExists) {
    struct Finder : engine::Component {
        // The object looked for is created after this component, so it is found only if Awake
        // waits until the builder has returned.
        void Awake() override { found = GameObject::Find("made later") != nullptr; }
        bool found = false;
    };
    Finder* finder = nullptr;
    // The builder writes to the local finder by reference, so finder is set only once LoadScene
    // has run it.
    SceneManager::RegisterScene("Built", 3, [&](engine::Scene&) {
        finder = GameObject::Create("first")->AddComponent<Finder>();
        GameObject::Create("made later");
    });
    SceneManager::LoadScene("Built");
    ASSERT_NE(finder, nullptr);
    EXPECT_TRUE(finder->found);
}

}  // namespace
