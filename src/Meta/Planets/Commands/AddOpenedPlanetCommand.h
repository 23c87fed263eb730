/*
 * Declares a command that works only through its Execute overload with a planet id, using the
 * provider and analytics given at construction.
 */
#pragma once

#include "Analytics/Services/IGameAnalytics.h"
#include "Infrastructure/Commands/ICommand.h"
#include "Meta/Planets/Providers/PlayerPlanetsProvider.h"
#include "platform/di/Args.h"

#include <memory>
#include <string>

namespace Meta::Planets::Commands {

/// Gives the player a planet (bought or granted) and reports the purchase.
class AddOpenedPlanetCommand final : public Infrastructure::Commands::ICommand {
public:
    using Inject = di::Args<std::shared_ptr<Providers::PlayerPlanetsProvider>,
                            std::shared_ptr<Analytics::Services::IGameAnalytics>>;
    AddOpenedPlanetCommand(std::shared_ptr<Providers::PlayerPlanetsProvider> planets,
                           std::shared_ptr<Analytics::Services::IGameAnalytics> analytics);

    // Does nothing, since there is no planet to open without an id.
    void Execute() override {}
    void Execute(const std::string& planetId);

private:
    // Used instead of the profile itself, so that opening a planet also raises OnOpenPlanet.
    std::shared_ptr<Providers::PlayerPlanetsProvider> _planets;
    std::shared_ptr<Analytics::Services::IGameAnalytics> _analytics;
};

}  // namespace Meta::Planets::Commands
