/*
 * Turns opened chests into a single OpenChest progress report, with the count converted to the
 * float that the quests take.
 */
#include "Meta/Quests/Commands/CheckChestOpenQuestsCommand.h"

#include <stdexcept>
#include <utility>

namespace Meta::Quests::Commands {

CheckChestOpenQuestsCommand::CheckChestOpenQuestsCommand(std::shared_ptr<Services::QuestsWrapper> questsWrapper)
    : _questsWrapper(std::move(questsWrapper)) {
    if (!_questsWrapper) throw std::invalid_argument("CheckChestOpenQuestsCommand needs the quests");
}

// The whole amount goes in one call: 3 chests are reported once as 3, not three times as 1.
void CheckChestOpenQuestsCommand::Execute(const std::string& chestId, int32_t amount) {
    _questsWrapper->CheckProgress(QuestType::OpenChest, static_cast<float>(amount), chestId);
}

}  // namespace Meta::Quests::Commands
