#pragma once

#include "Game/Items/Configs/ItemsDatabase.h"
#include "Infrastructure/Commands/ICommand.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "platform/di/Args.h"

#include <memory>
#include <string>

namespace Meta::Quests::Commands {

/// Reports a mined amount: the core's resource as CoreResourceMining, any other as
/// ResourceMining, with the item id as payload.
class CheckResourceMiningQuestsCommand : public Infrastructure::Commands::ICommand {
public:
    using Inject =
        di::Args<std::shared_ptr<Game::Items::Configs::ItemsDatabase>, std::shared_ptr<Services::QuestsWrapper>>;
    CheckResourceMiningQuestsCommand(std::shared_ptr<const Game::Items::Configs::ItemsDatabase> itemsDatabase,
                                     std::shared_ptr<Services::QuestsWrapper> questsWrapper);

    /// Nothing to report without an item.
    void Execute() override {}
    void Execute(const std::string& itemId, double amount);

private:
    std::shared_ptr<const Game::Items::Configs::ItemsDatabase> _itemsDatabase;
    std::shared_ptr<Services::QuestsWrapper> _questsWrapper;
};

}  // namespace Meta::Quests::Commands
