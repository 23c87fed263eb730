#pragma once

#include "Infrastructure/Commands/ICommand.h"
#include "Meta/Planets/Providers/PlayerPlanetsProvider.h"
#include "platform/di/Args.h"

#include <memory>
#include <string>

namespace Meta::Planets::Commands {

/// Takes a planet from the player (destruction); a completed planet also loses its idle
/// mining. Raises no event.
class RemoveOpenedPlanetCommand final : public Infrastructure::Commands::ICommand {
public:
    using Inject = di::Args<std::shared_ptr<Providers::PlayerPlanetsProvider>>;
    explicit RemoveOpenedPlanetCommand(std::shared_ptr<Providers::PlayerPlanetsProvider> planets);

    void Execute() override {}
    void Execute(const std::string& planetId);

private:
    std::shared_ptr<Providers::PlayerPlanetsProvider> _planets;
};

}  // namespace Meta::Planets::Commands
