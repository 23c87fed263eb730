/*
 * Hands a planet id to the destroy service; a null service is refused at construction, so Execute
 * uses it unchecked.
 */
#include "Meta/PlanetDestruction/Commands/StartPlanetDestroyCommand.h"

#include "Meta/PlanetDestruction/Services/DestroyPlanetViewService.h"

#include <stdexcept>
#include <utility>

namespace Meta::PlanetDestruction::Commands {

StartPlanetDestroyCommand::StartPlanetDestroyCommand(std::shared_ptr<Services::DestroyPlanetViewService> service)
    : _service(std::move(service)) {
    if (!_service) throw std::invalid_argument("StartPlanetDestroyCommand needs the destroy service");
}

// Returns nothing, so the caller cannot tell from here whether the destruction started.
void StartPlanetDestroyCommand::Execute(const std::string& planetId) { _service->TryStartPlanetDestroy(planetId); }

}  // namespace Meta::PlanetDestruction::Commands
