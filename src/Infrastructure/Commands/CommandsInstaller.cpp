#include "Infrastructure/Commands/CommandsInstaller.h"

#include "Infrastructure/Commands/AsyncCommandsFactory.h"
#include "Infrastructure/Commands/CommandsFactory.h"
#include "Infrastructure/Commands/CommandsService.h"
#include "platform/di/Container.h"

#include <memory>

namespace Infrastructure::Commands {

void CommandsInstaller::InstallBindings(di::Container& container) {
    // The factories build through the container that owns their binding: the scene's.
    container.Bind<ICommandsFactory>().To<CommandsFactory>().FromFactory(
        [](di::Container& owner) { return std::make_shared<CommandsFactory>(owner); });
    container.Bind<IAsyncCommandsFactory>().To<AsyncCommandsFactory>().FromFactory(
        [](di::Container& owner) { return std::make_shared<AsyncCommandsFactory>(owner); });
    // Disposed with the scene, which empties its cache of the scene's commands.
    container.Bind<ICommandsService, di::IDisposable>().To<CommandsService>();
}

}  // namespace Infrastructure::Commands
