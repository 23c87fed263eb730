/*
 * Builds a new async command per call through the factory's container; CreateCommand adds the
 * command's name to errors.
 */
#include "Infrastructure/Commands/AsyncCommandsFactory.h"

#include "Infrastructure/Commands/CommandCreation.h"

namespace Infrastructure::Commands {

std::shared_ptr<IAsyncCommand> AsyncCommandsFactory::Create(const CommandType<IAsyncCommand>& type) {
    return CreateCommand(type, _instantiator);
}

}  // namespace Infrastructure::Commands
