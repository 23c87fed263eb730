/*
 * Checks how commands are built, cached and released: one instance per type in each scene, built
 * from that scene's container with the application's bindings behind it. The command types count
 * their runs or hold on to services, which lets a test see who built them and how long they live.
 * Async tests tick the scheduler by hand, and one Update tick completes one NextFrame wait. A
 * scene's end empties its cache, so after that a command lives only as long as someone else holds
 * it.
 */
#include "Infrastructure/Commands/CommandsInstaller.h"
#include "Infrastructure/Commands/IAsyncCommand.h"
#include "Infrastructure/Commands/ICommand.h"
#include "Infrastructure/Commands/ICommandsService.h"
#include "platform/di/Container.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

// Named, so error texts carry readable type names.
namespace commands_test {

using Infrastructure::Commands::IAsyncCommand;
using Infrastructure::Commands::ICommand;

// A per-scene service: which scene's container built the command shows in its name.
struct SceneTag {
    std::string name;
};

class OpenShopCommand : public ICommand {
public:
    using Inject = di::Args<std::shared_ptr<SceneTag>>;
    explicit OpenShopCommand(std::shared_ptr<SceneTag> tag) : tag(std::move(tag)) { ++built; }
    void Execute() override { ++executed; }

    std::shared_ptr<SceneTag> tag;
    int executed = 0;
    // Static, so it counts across all instances and tests; a test that reads it sets it to 0
    // first.
    static inline int built = 0;
};

class LoadLobbyCommand : public IAsyncCommand {
public:
    using Inject = di::Args<std::shared_ptr<SceneTag>>;
    explicit LoadLobbyCommand(std::shared_ptr<SceneTag> tag) : tag(std::move(tag)) {}
    // Runs up to the wait as soon as it is called; the rest follows on the next frame. The part
    // after the wait reads members through this, so whoever starts the task must keep the command
    // alive until it ends.
    tasks::Task<> AsyncExecute() override {
        ++started;
        co_await tasks::NextFrame();
        ++finished;
        lastScene = tag->name;
    }

    std::shared_ptr<SceneTag> tag;
    int started = 0;
    int finished = 0;
    std::string lastScene;
};

// Both kinds at once, to show that the two caches never share an instance.
class ReloadCommand : public ICommand, public IAsyncCommand {
public:
    void Execute() override {}
    tasks::Task<> AsyncExecute() override { co_return; }
};

struct Wallet {};
class BuyCommand : public ICommand {
public:
    using Inject = di::Args<Wallet&>;
    // Needs a Wallet, which Scene doesn't bind, so building the command fails until another
    // container in the chain provides one.
    explicit BuyCommand(Wallet&) {}
    void Execute() override {}
};

}  // namespace commands_test

namespace {

using namespace commands_test;
using Infrastructure::Commands::CommandsInstaller;
using Infrastructure::Commands::ICommandsService;
using ::testing::HasSubstr;

// An application container and one scene under it, composed as the game does.
struct Scene {
    // The application is the parent container and is held by address, so it must outlive the
    // scene; the tests declare it first for that reason. Validate runs before Start, so a broken
    // binding shows up before anything is started.
    explicit Scene(di::Container& app, std::string name) : container(&app) {
        container.Bind<SceneTag>().FromInstance(std::make_shared<SceneTag>(SceneTag{std::move(name)}));
        container.Install<CommandsInstaller>();
        container.Validate();
        container.Start();
    }
    // The pointer from Resolve is gone when this returns, so the reference is good only while the
    // container keeps the service.
    ICommandsService& Commands() { return *container.Resolve<ICommandsService>(); }
    di::Container container;
};

TEST(CommandsService, OneInstancePerTypePerSceneBuiltWithThatScenesServices) {
    di::Container app;
    OpenShopCommand::built = 0;
    Scene lobby(app, "Lobby");
    Scene game(app, "Game");

    auto first = lobby.Commands().GetCommand<OpenShopCommand>();
    auto again = lobby.Commands().GetCommand<OpenShopCommand>();
    EXPECT_EQ(first, again);
    EXPECT_EQ(OpenShopCommand::built, 1);
    first->Execute();
    EXPECT_EQ(again->executed, 1) << "the state a command keeps is shared by every caller";

    auto inGame = game.Commands().GetCommand<OpenShopCommand>();
    EXPECT_NE(inGame, first);
    // The second scene builds its own command, which raises the count to 2; the repeated request
    // in the lobby had left it at 1.
    EXPECT_EQ(OpenShopCommand::built, 2);
    EXPECT_EQ(first->tag->name, "Lobby");
    EXPECT_EQ(inGame->tag->name, "Game");

    EXPECT_EQ(game.Commands().GetAsyncCommand<LoadLobbyCommand>(), game.Commands().GetAsyncCommand<LoadLobbyCommand>());
    EXPECT_NE(game.Commands().GetAsyncCommand<LoadLobbyCommand>(),
              lobby.Commands().GetAsyncCommand<LoadLobbyCommand>());
}

TEST(CommandsService, SyncAndAsyncCachesAreSeparate) {
    di::Container app;
    Scene scene(app, "Game");
    auto& commands = scene.Commands();
    auto sync = commands.GetCommand<ReloadCommand>();
    auto async = commands.GetAsyncCommand<ReloadCommand>();
    // Both pointers have the type ReloadCommand, so unequal addresses mean two objects and not two
    // base parts of one.
    EXPECT_NE(sync.get(), async.get());
    EXPECT_EQ(commands.GetCommand<ReloadCommand>(), sync);
    EXPECT_EQ(commands.GetAsyncCommand<ReloadCommand>(), async);
}

TEST(CommandsService, UnboundDependencyFailsOnRequestThenSucceedsOnceBound) {
    di::Container app;
    Scene scene(app, "Lobby");
    auto& commands = scene.Commands();
    try {
        // The missing Wallet shows up at this request and not in the Validate that Scene ran, so a
        // command's needs are checked when it is first built.
        commands.GetCommand<BuyCommand>();
        FAIL() << "built without its wallet";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("'commands_test::BuyCommand'"));
        EXPECT_THAT(e.what(), HasSubstr("no binding for 'commands_test::Wallet'"));
    }
    // Nothing was cached, so the next request tries again; the application's binding counts.
    app.Bind<Wallet>();
    auto bought = commands.GetCommand<BuyCommand>();
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(commands.GetCommand<BuyCommand>(), bought);
}

TEST(CommandsService, AsyncCommandAwaitedTwiceRunsTwiceOnOneInstance) {
    tasks::Scheduler scheduler;
    di::Container app;
    Scene scene(app, "Game");
    auto command = scene.Commands().GetAsyncCommand<LoadLobbyCommand>();

    // The command comes in as a parameter and not as a capture: parameters are copied into the
    // coroutine's frame, while the lambda object itself is gone after this statement, before the
    // waits are over.
    auto twice = [](std::shared_ptr<LoadLobbyCommand> c) -> tasks::Task<> {
        co_await c->AsyncExecute();
        co_await c->AsyncExecute();
    }(command);
    EXPECT_EQ(command->started, 1);
    // The first run started during the call above and stopped at its wait. This tick finishes it
    // and starts the second run at once, giving finished 1 and started 2; the next tick finishes
    // the second.
    scheduler.Tick(tasks::FramePhase::Update, 0.016, 0.016);
    EXPECT_EQ(command->finished, 1);
    EXPECT_EQ(command->started, 2);
    scheduler.Tick(tasks::FramePhase::Update, 0.016, 0.016);
    EXPECT_TRUE(twice.IsCompletedSuccessfully());
    EXPECT_EQ(command->finished, 2);
}

TEST(CommandsService, AsyncWorkOfACommandOutlivesItsScene) {
    // A loading scene's command finishes its load after that scene is gone.
    tasks::Scheduler scheduler;
    di::Container app;
    // Declared outside the block, so the task outlives the scene that started it.
    tasks::Task<> running;
    std::weak_ptr<LoadLobbyCommand> weak;
    {
        Scene loading(app, "Loading");
        auto command = loading.Commands().GetAsyncCommand<LoadLobbyCommand>();
        weak = command;
        // The coroutine's own copy of the pointer is what keeps the command alive. After Dispose
        // and the end of the block, the cache and the local pointer no longer hold it.
        running = [](std::shared_ptr<LoadLobbyCommand> c) -> tasks::Task<> { co_await c->AsyncExecute(); }(command);
        loading.container.Dispose();
    }
    ASSERT_FALSE(weak.expired()) << "the running work holds its command";
    scheduler.Tick(tasks::FramePhase::Update, 0.016, 0.016);
    EXPECT_TRUE(running.IsCompletedSuccessfully());
    // Finishing the coroutine releases its parameters, so the command goes away even though the
    // task object still exists.
    EXPECT_TRUE(weak.expired());
}

// A command that holds a service which holds the commands service back, as the run's
// commands hold the run's services.
struct Holder {
    std::shared_ptr<ICommandsService> commands;
};
class HoldingCommand : public ICommand {
public:
    using Inject = di::Args<std::shared_ptr<Holder>>;
    explicit HoldingCommand(std::shared_ptr<Holder> holder) : holder(std::move(holder)) {}
    void Execute() override {}
    std::shared_ptr<Holder> holder;
};

// Builds a ring of owners: the service caches the command, the command holds the Holder, and the
// Holder holds the service. Shared pointers can't free such a ring by themselves, so Dispose has
// to empty the cache to break it. Without that step neither weak pointer would expire.
TEST(CommandsService, TheSceneEndDropsItsCommandsSoNothingKeepsTheSceneAlive) {
    di::Container app;
    std::weak_ptr<ICommandsService> service;
    std::weak_ptr<HoldingCommand> command;
    {
        di::Container scene(&app);
        scene.Bind<Holder>().FromInstance(std::make_shared<Holder>());
        scene.Install<CommandsInstaller>();
        scene.Start();
        auto commands = scene.Resolve<ICommandsService>();
        scene.Resolve<Holder>()->commands = commands;
        // Just a weak pointer is kept, so the test itself doesn't hold the command alive.
        command = std::static_pointer_cast<HoldingCommand>(commands->GetCommand<HoldingCommand>());
        service = commands;
        EXPECT_EQ(commands->GetCommand<HoldingCommand>(), command.lock()) << "cached while the scene runs";
        scene.Dispose();
        // The command is gone right after Dispose, although the local pointer still holds the
        // service. The service follows when the block ends and that pointer, the container and the
        // Holder are destroyed.
        EXPECT_TRUE(command.expired());
    }
    EXPECT_TRUE(service.expired());
}

TEST(CommandsInstaller, GivesEachSceneItsOwnService) {
    di::Container app;
    di::Container scene(&app);
    scene.Install<CommandsInstaller>();
    EXPECT_NO_THROW(scene.Validate());
    scene.Start();
    EXPECT_NE(scene.TryResolve<ICommandsService>(), nullptr);
    // Lookup goes from a scene up to the application and not down, and TryResolve answers null
    // where nothing is bound.
    EXPECT_EQ(app.TryResolve<ICommandsService>(), nullptr) << "a scene's service is not the application's";
}

}  // namespace
