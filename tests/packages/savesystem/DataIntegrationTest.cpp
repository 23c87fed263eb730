#include "packages/savesystem/DataIntegration.h"
#include "platform/engine/Application.h"
#include "tests/packages/savesystem/SaveTestSupport.h"

namespace SaveSystemTests {
namespace {

struct CountingRepository : SaveSystem::IDataRepository {
    int saves = 0;
    void Save(const SaveSystem::SaveableBase&) override { ++saves; }
    bool IsSaveableExists(const SaveSystem::SaveableBase&) override { return false; }
    std::shared_ptr<SaveSystem::SaveableBase> Load(SaveSystem::SaveableBase&) override { return nullptr; }
    void Create(SaveSystem::SaveableBase& s) override { s.InitDefaultData(); }
};

TEST(DataIntegration, SavesOnFocusLossPauseAndQuitOnly) {
    auto repo = std::make_shared<CountingRepository>();
    auto container = std::make_shared<SaveSystem::DataContainer>(ShapeSettings(), repo);
    container->Get<TestMeta>();
    {
        SaveSystem::DataIntegration integration(container);
        engine::Application::RaiseFocus(true);
        engine::Application::RaisePause(false);
        EXPECT_EQ(repo->saves, 0);
        engine::Application::RaiseFocus(false);
        EXPECT_EQ(repo->saves, 1);
        engine::Application::RaisePause(true);
        EXPECT_EQ(repo->saves, 2);
        engine::Application::RaiseQuit();
        EXPECT_EQ(repo->saves, 3);
        engine::Application::RaiseFocus(true);
    }
    // The quit already saved: destruction does not write again, and nothing is heard after it.
    EXPECT_EQ(repo->saves, 3);
    engine::Application::RaiseFocus(false);
    EXPECT_EQ(repo->saves, 3);
    engine::Application::RaiseFocus(true);
}

TEST(DataIntegration, DestructionWithoutAQuitSaves) {
    auto repo = std::make_shared<CountingRepository>();
    auto container = std::make_shared<SaveSystem::DataContainer>(ShapeSettings(), repo);
    container->Get<TestTimers>();
    { SaveSystem::DataIntegration integration(container); }
    EXPECT_EQ(repo->saves, 1);
}

}  // namespace
}  // namespace SaveSystemTests
