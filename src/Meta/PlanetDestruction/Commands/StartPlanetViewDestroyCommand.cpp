/*
 * Passes the request for the map fade on to the destroy service.
 */
#include "Meta/PlanetDestruction/Commands/StartPlanetViewDestroyCommand.h"

#include "Meta/PlanetDestruction/Services/DestroyPlanetViewService.h"

#include <stdexcept>
#include <utility>

namespace Meta::PlanetDestruction::Commands {

StartPlanetViewDestroyCommand::StartPlanetViewDestroyCommand(
    std::shared_ptr<Services::DestroyPlanetViewService> service)
    : _service(std::move(service)) {
    // Failing here lets Execute call the service without a null check.
    if (!_service) throw std::invalid_argument("StartPlanetViewDestroyCommand needs the destroy service");
}

// No planet id is passed; the service has to know it.
void StartPlanetViewDestroyCommand::Execute() { _service->StartPlanetViewDestroy(); }

}  // namespace Meta::PlanetDestruction::Commands
