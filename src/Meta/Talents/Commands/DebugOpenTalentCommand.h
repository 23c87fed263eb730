#pragma once

#include "Infrastructure/Commands/ICommand.h"
#include "platform/di/Args.h"

#include <memory>
#include <string>

namespace Game::Resources::Providers {
class PlayerResourcesProvider;
}
namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}

namespace Meta::Talents::Services {
class TalentsService;
}

namespace Meta::Talents::Commands {

/// A developer's purchase: hands the player the next level's coins and resources, then
/// buys the level through the talents service with the get method "debug", so that
/// every report and event of a real purchase follows.
class DebugOpenTalentCommand final : public Infrastructure::Commands::ICommand {
public:
    static constexpr const char* GetMethod = "debug";

    using Inject =
        di::Args<std::shared_ptr<Services::TalentsService>, std::shared_ptr<Data::Providers::PlayerCurrencyProvider>,
                 std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider>>;
    DebugOpenTalentCommand(std::shared_ptr<Services::TalentsService> talents,
                           std::shared_ptr<Data::Providers::PlayerCurrencyProvider> wallet,
                           std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources);

    void Execute() override {}
    /// False (nothing handed out) for a node at its maximum level or not in the tree.
    bool Execute(const std::string& talentId);

private:
    std::shared_ptr<Services::TalentsService> _talents;
    std::shared_ptr<Data::Providers::PlayerCurrencyProvider> _wallet;
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> _resources;
};

}  // namespace Meta::Talents::Commands
