/*
 * Lets quest tests run code that fetches its commands from a command service. The constructor
 * builds one CheckChestOpenQuestsCommand over the given QuestsWrapper, and a lookup for that type
 * hands it out, so a test and the command work on the same hub.
 */
#pragma once

#include "Infrastructure/Commands/ICommandsService.h"
#include "Meta/Quests/Commands/CheckChestOpenQuestsCommand.h"
#include "Meta/Quests/Services/QuestsWrapper.h"

#include <memory>
#include <typeinfo>

namespace QuestTests {

/// A scene's command service that knows only the quest commands, over one hub.
class QuestCommands final : public Infrastructure::Commands::ICommandsService {
public:
    explicit QuestCommands(std::shared_ptr<Meta::Quests::Services::QuestsWrapper> quests)
        : _chestOpen(std::make_shared<Meta::Quests::Commands::CheckChestOpenQuestsCommand>(std::move(quests))) {}

    using ICommandsService::GetAsyncCommand;
    using ICommandsService::GetCommand;
    std::shared_ptr<Infrastructure::Commands::ICommand> GetCommand(
        const Infrastructure::Commands::CommandType<Infrastructure::Commands::ICommand>& type) override {
        // Matches the exact type only; a request for any other command gives null, and repeated
        // requests share one instance.
        if (type.type == typeid(Meta::Quests::Commands::CheckChestOpenQuestsCommand)) return _chestOpen;
        return nullptr;
    }
    std::shared_ptr<Infrastructure::Commands::IAsyncCommand> GetAsyncCommand(
        const Infrastructure::Commands::CommandType<Infrastructure::Commands::IAsyncCommand>&) override {
        return nullptr;
    }

private:
    std::shared_ptr<Meta::Quests::Commands::CheckChestOpenQuestsCommand> _chestOpen;
};

}  // namespace QuestTests
