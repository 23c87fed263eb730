/*
 * Declares a command that holds no state besides the shared destroy service.
 */
#pragma once

#include "Infrastructure/Commands/ICommand.h"
#include "platform/di/Args.h"

#include <memory>

namespace Meta::PlanetDestruction::Services {
// A forward declaration is enough, as the header only names shared pointers to the service.
class DestroyPlanetViewService;
}

namespace Meta::PlanetDestruction::Commands {

/// Fades the destroyed planet off the global map.
class StartPlanetViewDestroyCommand final : public Infrastructure::Commands::ICommand {
public:
    using Inject = di::Args<std::shared_ptr<Services::DestroyPlanetViewService>>;
    // Throws std::invalid_argument when the service is null.
    explicit StartPlanetViewDestroyCommand(std::shared_ptr<Services::DestroyPlanetViewService> service);

    void Execute() override;

private:
    std::shared_ptr<Services::DestroyPlanetViewService> _service;
};

}  // namespace Meta::PlanetDestruction::Commands
