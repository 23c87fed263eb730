/*
 * Passes the planet ids of planet-tree levels to a command instead of keeping them. The base class
 * drives ApplyLevel both at start-up and on unlock, so the ids of an opened level are sent again
 * when a new object initializes.
 */
#include "Meta/Talents/Services/PlanetTalentsService.h"

#include "Infrastructure/Commands/ICommandsService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Planets/Commands/AddLockedPlanetCommand.h"
#include "Meta/Talents/Components/AddLockedPlanet.h"
#include "Meta/Talents/Components/TalentComponentOf.h"

#include <stdexcept>
#include <utility>

namespace Meta::Talents::Services {

PlanetTalentsService::PlanetTalentsService(std::shared_ptr<TalentsService> talents,
                                           std::shared_ptr<Infrastructure::Commands::ICommandsService> commands)
    : CategoryTalentsService(std::move(talents), TalentsCategory::PlanetSkills), _commands(std::move(commands)) {
    // Runs after the base constructor, which has already refused a null talents service.
    if (!_commands) throw std::invalid_argument("PlanetTalentsService needs the command service");
}

void PlanetTalentsService::ApplyLevel(const Level& level) {
    // A level may carry several such components; each one runs the command with its own list.
    for (const auto& component : level.EcsComponents->components)
        if (const auto* planets = Components::TalentComponentOf<Components::AddLockedPlanet>(component))
            _commands->GetCommand<Planets::Commands::AddLockedPlanetCommand>()->Execute(planets->Value.PlanetIds);
}

}  // namespace Meta::Talents::Services
