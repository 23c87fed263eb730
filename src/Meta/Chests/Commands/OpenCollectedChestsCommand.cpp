/*
 * Opens held chests one at a time, grants each drop and queues it, then shows one window for the
 * whole batch. Both AsyncExecute overloads go through OpenAllOf for the opening and ShowWindow for
 * the display, linked by the number of chests opened. The drops themselves reach the window
 * through the shared context, not through the command call.
 */
#include "Meta/Chests/Commands/OpenCollectedChestsCommand.h"

#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Chests/Commands/ShowChestWindowCommand.h"
// The window command is built from these.
#include "packages/windows/IWindowService.h"
#include "Meta/Chests/Configs/ChestConfig.h"
#include "Meta/Chests/Services/ChestConditionProvider.h"
#include "Meta/Chests/Services/ChestContentProcessor.h"
#include "Meta/Chests/Services/ChestService.h"
#include "Meta/Chests/Services/ChestWindowContext.h"

#include <stdexcept>
#include <utility>

namespace Meta::Chests::Commands {

OpenCollectedChestsCommand::OpenCollectedChestsCommand(
    std::shared_ptr<Services::ChestService> chests, std::shared_ptr<Services::ChestConditionProvider> conditions,
    std::shared_ptr<Services::ChestContentProcessor> content, std::shared_ptr<Services::ChestWindowContext> context,
    std::shared_ptr<Infrastructure::Commands::ICommandsService> commands)
    : _chests(std::move(chests)), _conditions(std::move(conditions)), _content(std::move(content)),
      _context(std::move(context)), _commands(std::move(commands)) {
    // The methods use these five without further null tests, so construction is where a missing
    // one has to be caught.
    if (!_chests || !_conditions || !_content || !_context || !_commands)
        throw std::invalid_argument(
            "OpenCollectedChestsCommand needs the chest services, the context and the commands");
}

int OpenCollectedChestsCommand::OpenAllOf(const std::string& chestId) {
    int opened = 0;
    // Counted down from what is held: an opening that consumes nothing ends the loop.
    for (int held = _conditions->GetChestsCount(chestId); held > 0; --held) {
        auto drop = _chests->Open(chestId, Method, true, false);
        // A refused opening ends this id but keeps what was already gained: with 3 held and the
        // second opening refused, the result is 1.
        if (!drop) break;
        // Granting comes before queuing because the drop is moved into the queue and must not be
        // read afterwards.
        _content->AddContent(*drop);
        _context->Enqueue(std::move(*drop));
        ++opened;
    }
    return opened;
}

tasks::Task<> OpenCollectedChestsCommand::ShowWindow(int opened) {
    // Nothing opened means no new drop, so the window command is not even requested.
    if (opened == 0) return tasks::Task<>::Completed();
    auto show = _commands->GetAsyncCommand<ShowChestWindowCommand>();
    return show ? show->AsyncExecute() : tasks::Task<>::Completed();
}

tasks::Task<> OpenCollectedChestsCommand::AsyncExecute() {
    // The total runs over all ids so that 2 chests of one and 1 of another lead to a single window
    // call with 3.
    int opened = 0;
    for (const auto& chest : _chests->GetAllChests())
        if (chest) opened += OpenAllOf(chest->Id);
    return ShowWindow(opened);
}

tasks::Task<> OpenCollectedChestsCommand::AsyncExecute(const std::string& chestId) {
    return ShowWindow(OpenAllOf(chestId));
}

}  // namespace Meta::Chests::Commands
