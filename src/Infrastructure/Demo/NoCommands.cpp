/*
 * Answers both kinds of command lookup with null, so code given this service must check the result
 * before using it.
 */
#include "Infrastructure/Demo/NoCommands.h"

namespace Infrastructure::Demo {

std::shared_ptr<Commands::ICommand> NoCommands::GetCommand(const Commands::CommandType<Commands::ICommand>&) {
    return nullptr;
}

std::shared_ptr<Commands::IAsyncCommand> NoCommands::GetAsyncCommand(
    const Commands::CommandType<Commands::IAsyncCommand>&) {
    return nullptr;
}

}  // namespace Infrastructure::Demo
