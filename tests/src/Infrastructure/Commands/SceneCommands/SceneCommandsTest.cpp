/*
 * Runs the scene-changing commands through a real container and reads the outcome from one shared
 * journal. The fixture binds a profile and a recording loader, installs the commands and hands out
 * their service; HeldDisposer stands in for the planet's disposal and stays pending until a test
 * completes it. Since disposers and loader write to the same journal, the order of disposal and
 * load can be compared directly. Disposers have to be bound before the commands that use them are
 * built. The last two tests make a load or a disposal fail and follow the error into the task or
 * on to the lobby.
 */
#include "Infrastructure/Commands/CommandsInstaller.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/Commands/SceneCommands/IPlanetDisposer.h"
#include "Infrastructure/Commands/SceneCommands/LoadFirstSceneCommand.h"
#include "Infrastructure/Commands/SceneCommands/LoadGameSceneCommand.h"
#include "Infrastructure/Commands/SceneCommands/LoadLobbySceneCommand.h"
#include "Infrastructure/Commands/SceneCommands/ReloadGameSceneCommand.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "platform/di/Container.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestDoubles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace Infrastructure::Commands;
using namespace Infrastructure::Commands::SceneCommands;
using Journal = std::vector<std::string>;
using ::testing::ElementsAre;

// Finishes the disposal only when the test says so.
template <class I>
class HeldDisposer : public I {
public:
    HeldDisposer(std::shared_ptr<Journal> journal, std::string name)
        : _journal(std::move(journal)), _name(std::move(name)) {}
    // The journal entry is written at the call, while the returned task stays pending until the
    // test completes done. This lets a test look at the state between the start of the disposal
    // and its end.
    tasks::Task<> DisposePlanetAsync() override {
        _journal->push_back("dispose:" + _name);
        return done.Task();
    }
    tasks::CompletionSource<> done;

private:
    std::shared_ptr<Journal> _journal;
    std::string _name;
};

// Members are initialised in declaration order, so journal has to stand before loader, which takes
// it in its initialiser.
struct SceneCommands : ::testing::Test {
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<Tests::RecordingSceneLoader> loader = std::make_shared<Tests::RecordingSceneLoader>(journal);
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile =
        std::make_shared<Infrastructure::UserProfile::ExtendedUserProfile>(Tests::FreshData(), [] { return 0; });
    di::Container container;

    // No disposer is bound here. Tests that need a planet bind one themselves, before their first
    // call to Commands().
    SceneCommands() {
        container.Bind<Infrastructure::UserProfile::ExtendedUserProfile>().FromInstance(profile);
        container.Bind<Infrastructure::SceneLoading::ISceneLoader>().FromInstance(
            std::static_pointer_cast<Infrastructure::SceneLoading::ISceneLoader>(loader));
        container.Install<CommandsInstaller>();
    }
    std::shared_ptr<ICommandsService> Commands() { return container.Resolve<ICommandsService>(); }
};

// Scene choice depends on CORE_GAMEPLAY_1 being among the completed tutorials: a list with two
// other names still leads to "Game", so a list that is merely not empty is not enough.
TEST_F(SceneCommands, TheTutorialRecordChoosesTheFirstScene) {
    struct Case {
        const char* name;
        std::vector<std::string> completed;
        const char* scene;
    };
    const Case cases[] = {
        {"fresh profile: no record", {}, "Game"},
        {"other tutorials done", {"MERGE_MODULES", "CORE_GAMEPLAY_2"}, "Game"},
        {"core gameplay done", {"CORE_GAMEPLAY_1"}, "Lobby"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& tutorials = profile->TutorialsData();
        tutorials.Completed = c.completed;
        journal->clear();
        auto command = Commands()->GetCommand<LoadFirstSceneCommand>();
        auto load = command->ExecuteAsAsyncOperation();
        ASSERT_TRUE(load.IsCompletedSuccessfully());
        // This form hands back the operation with activation held. Execute() below then makes a
        // second load of the same scene, which is why the journal shows two equal entries, for
        // example "load:Lobby" twice.
        EXPECT_FALSE(load.GetResult()->AllowSceneActivation()) << "the caller activates it";
        command->Execute();
        EXPECT_THAT(*journal, ElementsAre(std::string("load:") + c.scene, std::string("load:") + c.scene));
    }
    for (auto mode : loader->modes) EXPECT_EQ(mode, engine::LoadSceneMode::Single);
}

TEST_F(SceneCommands, GameLoadActivatesOnlyWhenItsCommandEnds) {
    auto command = Commands()->GetAsyncCommand<LoadGameSceneCommand>();
    auto run = command->AsyncExecute();
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_THAT(*journal, ElementsAre("load:Game"));
    ASSERT_EQ(loader->operations.size(), 1u);
    EXPECT_TRUE(loader->operations[0]->AllowSceneActivation());
    // The same instance runs again on a second request.
    EXPECT_TRUE(Commands()->GetAsyncCommand<LoadGameSceneCommand>()->AsyncExecute().IsCompletedSuccessfully());
    // The journal was not cleared after the first run, so the second request shows as a second
    // "load:Game".
    EXPECT_THAT(*journal, ElementsAre("load:Game", "load:Game"));
}

TEST_F(SceneCommands, ThePlanetIsTakenApartBeforeTheNextSceneLoads) {
    // The two transitions use different interfaces: leaving for the lobby waits for
    // IPlanetDisposeService, restarting the game waits for IPlanetViewDisposer. Separate names in
    // the journal show which one was called.
    auto lobbyDisposer = std::make_shared<HeldDisposer<IPlanetDisposeService>>(journal, "service");
    auto viewDisposer = std::make_shared<HeldDisposer<IPlanetViewDisposer>>(journal, "view");
    container.Bind<IPlanetDisposeService>().FromInstance(
        std::static_pointer_cast<IPlanetDisposeService>(lobbyDisposer));
    container.Bind<IPlanetViewDisposer>().FromInstance(std::static_pointer_cast<IPlanetViewDisposer>(viewDisposer));

    auto leave = Commands()->GetAsyncCommand<LoadLobbySceneCommand>()->AsyncExecute();
    EXPECT_THAT(*journal, ElementsAre("dispose:service")) << "no load while the planet is still there";
    // Completing the source resumes the waiting command within this call, so the task can be
    // checked on the next line without running a loop.
    lobbyDisposer->done.SetResult();
    ASSERT_TRUE(leave.IsCompletedSuccessfully());
    EXPECT_THAT(*journal, ElementsAre("dispose:service", "load:Lobby"));

    journal->clear();
    auto restart = Commands()->GetAsyncCommand<ReloadGameSceneCommand>()->AsyncExecute();
    EXPECT_THAT(*journal, ElementsAre("dispose:view"));
    viewDisposer->done.SetResult();
    ASSERT_TRUE(restart.IsCompletedSuccessfully());
    EXPECT_THAT(*journal, ElementsAre("dispose:view", "load:Game"));
    // Covers the operations of both transitions, the lobby's and the game's, as the loader keeps
    // them across the journal's clearing.
    for (const auto& operation : loader->operations) EXPECT_TRUE(operation->AllowSceneActivation());
}

TEST_F(SceneCommands, FailuresSurfaceAndNothingIsActivated) {
    // Without a planet bound (the lobby) the commands still build.
    loader->failing = {"Lobby", "Game"};
    std::vector<tasks::Task<>> runs;
    runs.push_back(Commands()->GetAsyncCommand<LoadLobbySceneCommand>()->AsyncExecute());
    runs.push_back(Commands()->GetAsyncCommand<ReloadGameSceneCommand>()->AsyncExecute());
    for (auto& run : runs) {
        // Errors do not leave AsyncExecute() directly; they are stored in the task and thrown
        // again by GetResult().
        ASSERT_TRUE(run.IsFaulted());
        try {
            run.GetResult();
        } catch (const std::exception& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr("failed to load"));
        }
    }
    // A load that fails leaves no operation behind, so there is nothing that could be activated.
    EXPECT_TRUE(loader->operations.empty());

    auto failingDisposer = std::make_shared<HeldDisposer<IPlanetDisposeService>>(journal, "service");
    container.Bind<IPlanetDisposeService>().FromInstance(
        std::static_pointer_cast<IPlanetDisposeService>(failingDisposer));
    journal->clear();
    loader->failing.clear();
    // The child container finds the profile, loader and disposer in its parent, but gets its own
    // command service from the install below. The service of the outer container was already used
    // above, before the disposer was bound.
    di::Container scene(&container);  // a fresh scene, so the command is built with the disposer
    scene.Install<CommandsInstaller>();
    auto leave = scene.Resolve<ICommandsService>()->GetAsyncCommand<LoadLobbySceneCommand>()->AsyncExecute();
    failingDisposer->done.SetException(std::make_exception_ptr(std::runtime_error("planet stuck")));
    ASSERT_TRUE(leave.IsFaulted());
    try {
        leave.GetResult();
    } catch (const std::exception& e) {
        EXPECT_THAT(e.what(), ::testing::AllOf(::testing::HasSubstr("\"Lobby\""), ::testing::HasSubstr("planet stuck")))
            << "the transition's log names the change";
    }
    // The failing list is empty by now, so a load would have succeeded and been written here. Its
    // absence shows that the failed disposal stopped the command.
    EXPECT_THAT(*journal, ElementsAre("dispose:service")) << "a planet that could not go keeps its scene";
}

TEST_F(SceneCommands, ARestartThatCannotLoadTheRunGoesToTheLobby) {
    Tests::LogCapture log;
    auto viewDisposer = std::make_shared<HeldDisposer<IPlanetViewDisposer>>(journal, "view");
    container.Bind<IPlanetViewDisposer>().FromInstance(std::static_pointer_cast<IPlanetViewDisposer>(viewDisposer));
    // The lobby stays loadable, which makes the fallback succeed. With both scenes failing, as in
    // the test above, the restart ends faulted instead.
    loader->failing = {"Game"};

    auto restart = Commands()->GetAsyncCommand<ReloadGameSceneCommand>()->AsyncExecute();
    viewDisposer->done.SetResult();
    ASSERT_TRUE(restart.IsCompletedSuccessfully()) << "the lobby shows instead";
    EXPECT_THAT(*journal, ElementsAre("dispose:view", "load:Game", "load:Lobby"));
    // Of the two loads in the journal the one for "Game" failed and left no operation, so
    // operations[0] belongs to the lobby.
    ASSERT_EQ(loader->operations.size(), 1u);
    EXPECT_TRUE(loader->operations[0]->AllowSceneActivation());
    EXPECT_THAT(log.Lines(), ::testing::Contains(::testing::AllOf(::testing::HasSubstr("\"Game\" failed to load"),
                                                                  ::testing::HasSubstr("loading \"Lobby\""))));
}

}  // namespace
