/*
 * Picks one of two quest types for a mined item by comparing its id with the database's core
 * resource, then reports the amount.
 */
#include "Meta/Quests/Commands/CheckResourceMiningQuestsCommand.h"

#include <stdexcept>
#include <utility>

namespace Meta::Quests::Commands {

CheckResourceMiningQuestsCommand::CheckResourceMiningQuestsCommand(
    std::shared_ptr<const Game::Items::Configs::ItemsDatabase> itemsDatabase,
    std::shared_ptr<Services::QuestsWrapper> questsWrapper)
    : _itemsDatabase(std::move(itemsDatabase)), _questsWrapper(std::move(questsWrapper)) {
    if (!_itemsDatabase || !_questsWrapper)
        throw std::invalid_argument("CheckResourceMiningQuestsCommand needs the items database and the quests");
}

void CheckResourceMiningQuestsCommand::Execute(const std::string& itemId, double amount) {
    // Each call reports just one type, so mining the core resource does not also count as
    // ResourceMining.
    const QuestType type =
        itemId == _itemsDatabase->coreResourceId ? QuestType::CoreResourceMining : QuestType::ResourceMining;
    // The double is narrowed to float, which keeps about seven significant digits, so very large
    // amounts are rounded.
    _questsWrapper->CheckProgress(type, static_cast<float>(amount), itemId);
}

}  // namespace Meta::Quests::Commands
