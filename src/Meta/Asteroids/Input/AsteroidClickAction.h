/*
 * Declares the handler that the global map reaches through IAsteroidClickAction, so the map code
 * need not know the asteroid window.
 */
#pragma once

#include "Meta/GlobalMap/Input/IAsteroidClickAction.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace Infrastructure::Commands {
class ICommandsService;
}

namespace Meta::Asteroids::Input {

/// A tap on the map's asteroid opens the asteroid window.
class AsteroidClickAction final : public GlobalMap::Input::IAsteroidClickAction {
public:
    using Interfaces = di::Interfaces<GlobalMap::Input::IAsteroidClickAction>;
    using Inject = di::Args<std::shared_ptr<Infrastructure::Commands::ICommandsService>>;
    // Throws std::invalid_argument when the commands service is null, so OnAsteroidClick can use
    // it unchecked.
    explicit AsteroidClickAction(std::shared_ptr<Infrastructure::Commands::ICommandsService> commands);

    // The target is not read: the window shows the service's one current asteroid.
    void OnAsteroidClick(GlobalMap::View::GlobalMapAsteroidClickTarget& asteroid) override;

private:
    std::shared_ptr<Infrastructure::Commands::ICommandsService> _commands;
};

}  // namespace Meta::Asteroids::Input
