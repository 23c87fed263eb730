/*
 * Checks which application events make the save integration write, and when it also waits for the
 * writes to finish. A counting repository stands behind a real container with one registered
 * object, so one save of the container adds one to the counter. Events are raised by hand while
 * the integration lives and again after it is gone. The log lines confirm the number and the
 * reason of each save.
 */
#include "packages/savesystem/DataIntegration.h"
#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "tests/packages/savesystem/SaveTestSupport.h"

namespace SaveSystemTests {
namespace {

// Counts the saves and, at each wait for the writes, how many saves there were then.
struct CountingRepository : SaveSystem::IDataRepository {
    int saves = 0;
    // Holds the save count at the moment of each wait, so {5, 6} means one wait after save 5 and
    // one after save 6.
    std::vector<int> waits;
    void Save(const SaveSystem::SaveableBase&) override { ++saves; }
    bool IsSaveableExists(const SaveSystem::SaveableBase&) override { return false; }
    std::shared_ptr<SaveSystem::SaveableBase> Load(SaveSystem::SaveableBase&) override { return nullptr; }
    // Does not add to saves, so registering the object through Get leaves the counter at 0.
    void Create(SaveSystem::SaveableBase& s) override { s.InitDefaultData(); }
    bool WaitForWrites() override {
        waits.push_back(saves);
        return true;
    }
};

TEST(DataIntegration, SavesOnFocusLossPauseSceneStartAndQuitAndWaitsForTheWritesFromTheQuitOn) {
    auto repo = std::make_shared<CountingRepository>();
    auto container = std::make_shared<SaveSystem::DataContainer>(ShapeSettings(), repo);
    // Without a registered object the container would have nothing to write and the counter would
    // never move.
    container->Get<TestMeta>();
    LogCapture log("SaveSystem");
    engine::Scene lobby("Lobby", 1);
    {
        SaveSystem::DataIntegration integration(container);
        // Gaining focus and leaving a pause are the harmless directions of the two events; just
        // the opposite ones save.
        engine::Application::RaiseFocus(true);
        engine::Application::RaisePause(false);
        EXPECT_EQ(repo->saves, 0);
        engine::Application::RaiseFocus(false);
        EXPECT_EQ(repo->saves, 1);
        engine::Application::RaisePause(true);
        EXPECT_EQ(repo->saves, 2);
        engine::SceneManager::SceneLoaded().Raise(lobby, engine::LoadSceneMode::Single);
        EXPECT_EQ(repo->saves, 3);
        integration.Save("run ended");
        EXPECT_EQ(repo->saves, 4);
        EXPECT_TRUE(repo->waits.empty()) << "saves before the quit run on while the game plays";
        engine::Application::RaiseQuit();
        EXPECT_EQ(repo->saves, 5);
        // The focus loss that a closing window brings after the quit.
        engine::Application::RaiseFocus(false);
        EXPECT_EQ(repo->saves, 6);
        // Both saves from the quit on were waited for, because the process may end before a write
        // in the background is done.
        EXPECT_EQ(repo->waits, (std::vector<int>{5, 6}));
        engine::Application::RaiseFocus(true);
    }
    // The quit already saved: destruction does not write again, and nothing is heard after it.
    EXPECT_EQ(repo->saves, 6);
    // The integration is destroyed by now. A handler still registered would raise the counter here
    // or at the scene event.
    engine::Application::RaiseFocus(false);
    engine::SceneManager::SceneLoaded().Raise(lobby, engine::LoadSceneMode::Single);
    EXPECT_EQ(repo->saves, 6);
    engine::Application::RaiseFocus(true);
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"SaveSystem: Save 1: focus lost", "SaveSystem: Save 2: paused",
                                        "SaveSystem: Save 3: scene \"Lobby\" started", "SaveSystem: Save 4: run ended",
                                        "SaveSystem: Save 5: quit", "SaveSystem: Save 6: focus lost"}));
}

TEST(DataIntegration, DestructionWithoutAQuitSavesAndWaits) {
    auto repo = std::make_shared<CountingRepository>();
    auto container = std::make_shared<SaveSystem::DataContainer>(ShapeSettings(), repo);
    container->Get<TestTimers>();
    { SaveSystem::DataIntegration integration(container); }
    // Without a quit beforehand the destructor is the last chance to save, so it must write once
    // and then wait; the recorded 1 shows that the wait came after the save.
    EXPECT_EQ(repo->saves, 1);
    EXPECT_EQ(repo->waits.back(), 1);
}

}  // namespace
}  // namespace SaveSystemTests
