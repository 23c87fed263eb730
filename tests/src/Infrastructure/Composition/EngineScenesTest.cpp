/*
 * Checks the bridge between the engine's scenes and the project's containers by moving a test loop
 * frame by frame. An EngineScenes is made over a ProjectContext, Compose() then registers the
 * scenes with the engine, and from there on engine loads create containers and engine frames reach
 * the objects in them. FrameProbe reports what arrives, marked with its scene, to a journal bound
 * at application level. The last test covers scenes that cannot be built or started and the change
 * to the lobby that follows.
 */
#include "Infrastructure/Composition/EngineScenes.h"
#include "Infrastructure/Composition/ProjectContext.h"
#include "platform/di/Container.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IFixedTickable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ILateTickable.h"
#include "platform/di/ITickable.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TestLoop.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Infrastructure::Composition::EngineScenes;
using Infrastructure::Composition::ProjectContext;
using ::testing::ElementsAre;
using Journal = std::vector<std::string>;

// Writes each call as "<scene>:<call>", the scene coming from its container's binding.
class FrameProbe : public di::IInitializable,
                   public di::ITickable,
                   public di::ILateTickable,
                   public di::IFixedTickable,
                   public di::IDisposable {
public:
    using Inject = di::Args<Journal&, const std::string&>;
    // The journal is kept by reference and has to outlive the probe, while the scene name is
    // copied. The journal comes from the application's binding, the name from the scene's own.
    FrameProbe(Journal& journal, const std::string& scene) : _journal(journal), _scene(scene) {}
    void Initialize() override { Write("Initialize"); }
    void Tick() override { Write("Tick"); }
    void LateTick() override { Write("LateTick"); }
    void FixedTick() override { Write("FixedTick"); }
    void Dispose() override { Write("Dispose"); }

private:
    void Write(const char* call) { _journal.push_back(_scene + ":" + call); }
    Journal& _journal;
    std::string _scene;
};

// Binding a string in the scene's container lets one probe class serve several scenes: in "Game"
// its tick is written as "Game:Tick". The name is captured by value because the returned function
// outlives this call.
std::function<void(di::Container&)> SceneWithProbe(std::string name) {
    return [name](di::Container& c) {
        c.Bind<std::string>().FromInstance(std::make_shared<std::string>(name));
        c.BindInterfacesTo<FrameProbe>();
    };
}

class EngineScenesTest : public ::testing::Test {
protected:
    engine::TestLoop loop;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    // The optional fourth entry of a scene builds its objects. "Loading" uses it to leave a mark
    // in the journal; "Game" goes without one.
    ProjectContext project{
        [j = journal](di::Container& c) { c.Bind<Journal>().FromInstance(j); },
        {{"Loading", 0, SceneWithProbe("Loading"), [j = journal](engine::Scene&) { j->push_back("Loading:built"); }},
         {"Game", 2, SceneWithProbe("Game")}}};
};

TEST_F(EngineScenesTest, ContainersFollowTheEnginesScenesAndTheFrame) {
    EngineScenes scenes(project);
    project.Compose();
    EXPECT_TRUE(engine::SceneManager::HasScene("Loading"));
    EXPECT_TRUE(engine::SceneManager::HasScene("Game"));

    engine::SceneManager::LoadScene("Loading");
    EXPECT_THAT(*journal, ElementsAre("Loading:built", "Loading:Initialize")) << "objects exist before the container";
    journal->clear();
    loop.Step(1, 0.03f);  // long enough for one fixed step
    EXPECT_THAT(*journal, ElementsAre("Loading:FixedTick", "Loading:Tick", "Loading:LateTick"));

    journal->clear();
    // Loaded by build index this time: 2 is the index given to "Game" in the fixture.
    auto load = engine::SceneManager::LoadSceneAsync(2);
    load->SetAllowSceneActivation(false);
    // Several frames pass so that the load has time to get as far as it can while held. The old
    // scene keeps its container meanwhile.
    loop.Step(4);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(project.SceneContainer("Game"), nullptr) << "no container while the load is held";
    EXPECT_NE(project.SceneContainer("Loading"), nullptr);
    // Drops the ticks "Loading" received while the load was held. A "Loading:Tick" found after
    // this point would come from the frame that changes the scene.
    journal->clear();
    load->SetAllowSceneActivation(true);
    loop.Step();
    ASSERT_TRUE(load->IsDone());
    EXPECT_EQ(project.SceneContainer("Loading"), nullptr);
    ASSERT_NE(project.SceneContainer("Game"), nullptr);
    // A superset check leaves the order and further calls, such as "Game:LateTick", open.
    EXPECT_THAT(*journal, ::testing::IsSupersetOf({"Loading:Dispose", "Game:Initialize", "Game:Tick"}));
    EXPECT_THAT(*journal, ::testing::Not(::testing::Contains("Loading:Tick")));
}

// "Demo" is registered with the engine directly and is missing from the project's definitions, so
// loading it must neither start a container nor fail.
TEST_F(EngineScenesTest, ScenesTheProjectDoesNotKnowGetNoContainer) {
    EngineScenes scenes(project);
    project.Compose();
    engine::SceneManager::RegisterScene("Demo", 9, {});
    engine::SceneManager::LoadScene("Demo");
    loop.Step();
    EXPECT_TRUE(journal->empty());
}

TEST_F(EngineScenesTest, DroppingTheBridgeStopsTheFrameCalls) {
    {
        EngineScenes scenes(project);
        project.Compose();
        engine::SceneManager::LoadScene("Game");
    }
    // Cleared after the bridge is gone, so that calls from the load or from the bridge's end do
    // not count. The project itself is still alive here; what is missing is the link to the loop.
    journal->clear();
    loop.Step();
    EXPECT_TRUE(journal->empty());
}

}  // namespace

namespace {

class FailsToStart : public di::IInitializable {
public:
    void Initialize() override { throw std::runtime_error("broken on purpose"); }
};

// Two ways to fail are covered: "BrokenObjects" throws while its objects are built,
// "BrokenContainer" when its container starts and calls Initialize().
TEST(EngineScenesFallback, ASceneThatCannotRunGivesWayToTheLobby) {
    engine::TestLoop loop;
    Tests::LogCapture log;
    // The scene builder below captures both variables by reference, so they are declared before
    // the project that holds it.
    int lobbies = 0;
    bool lobbyBroken = false;
    ProjectContext project({}, {{"Lobby",
                                 1,
                                 {},
                                 [&](engine::Scene&) {
                                     // Counted before the throw, so an attempt that fails is
                                     // counted too.
                                     ++lobbies;
                                     if (lobbyBroken) throw std::runtime_error("no lobby");
                                 }},
                                {"BrokenObjects", 2, {}, [](engine::Scene&) { throw std::runtime_error("no art"); }},
                                {"BrokenContainer", 3, [](di::Container& c) { c.BindInterfacesTo<FailsToStart>(); }}});
    EngineScenes scenes(project);
    project.Compose();
    for (const char* name : {"BrokenObjects", "BrokenContainer"}) {
        SCOPED_TRACE(name);
        lobbies = 0;
        engine::SceneManager::LoadSceneAsync(name);
        // More than one frame is needed: the broken scene has to load first, and the lobby's load
        // follows from its failure.
        loop.Step(8);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Lobby");
        EXPECT_EQ(lobbies, 1);
        EXPECT_NE(project.SceneContainer("Lobby"), nullptr);
        EXPECT_EQ(project.SceneContainer(name), nullptr);
        EXPECT_THAT(log.Lines(), ::testing::Contains(::testing::HasSubstr(std::string("Scene \"") + name +
                                                                          "\" cannot run; loading \"Lobby\"")));
    }
    // The lobby itself failing is logged, not retried for ever.
    lobbyBroken = true;
    lobbies = 0;
    engine::SceneManager::LoadSceneAsync("Lobby");
    loop.Step(12);
    // Twelve frames leave room for further attempts, so a count of 1 shows that the failed lobby
    // did not request itself again.
    EXPECT_EQ(lobbies, 1);
}

}  // namespace
