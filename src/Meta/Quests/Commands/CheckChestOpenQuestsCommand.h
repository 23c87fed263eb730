#pragma once

#include "Infrastructure/Commands/ICommand.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "platform/di/Args.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Meta::Quests::Commands {

/// Reports chests opened as OpenChest, with the chest id as payload.
class CheckChestOpenQuestsCommand : public Infrastructure::Commands::ICommand {
public:
    using Inject = di::Args<std::shared_ptr<Services::QuestsWrapper>>;
    explicit CheckChestOpenQuestsCommand(std::shared_ptr<Services::QuestsWrapper> questsWrapper);

    /// Nothing to report without a chest.
    void Execute() override {}
    void Execute(const std::string& chestId, int32_t amount);

private:
    std::shared_ptr<Services::QuestsWrapper> _questsWrapper;
};

}  // namespace Meta::Quests::Commands
