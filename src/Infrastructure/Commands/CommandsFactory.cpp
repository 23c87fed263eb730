/*
 * Builds a new command per call through the factory's container; sharing instances is left to
 * CommandsService.
 */
#include "Infrastructure/Commands/CommandsFactory.h"

#include "Infrastructure/Commands/CommandCreation.h"

namespace Infrastructure::Commands {

std::shared_ptr<ICommand> CommandsFactory::Create(const CommandType<ICommand>& type) {
    return CreateCommand(type, _instantiator);
}

}  // namespace Infrastructure::Commands
