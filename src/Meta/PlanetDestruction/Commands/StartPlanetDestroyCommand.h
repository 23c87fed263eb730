#pragma once

#include "Infrastructure/Commands/ICommand.h"
#include "platform/di/Args.h"

#include <memory>
#include <string>

namespace Meta::PlanetDestruction::Services {
class DestroyPlanetViewService;
}

namespace Meta::PlanetDestruction::Commands {

/// Destroys a planet in the profile (experience, removal); the map fade comes later.
class StartPlanetDestroyCommand final : public Infrastructure::Commands::ICommand {
public:
    using Inject = di::Args<std::shared_ptr<Services::DestroyPlanetViewService>>;
    explicit StartPlanetDestroyCommand(std::shared_ptr<Services::DestroyPlanetViewService> service);

    void Execute() override {}
    void Execute(const std::string& planetId);

private:
    std::shared_ptr<Services::DestroyPlanetViewService> _service;
};

}  // namespace Meta::PlanetDestruction::Commands
