#pragma once

#include "Meta/Talents/Services/CategoryTalentsService.h"
#include "platform/di/Args.h"

namespace Infrastructure::Commands {
class ICommandsService;
}

namespace Meta::Talents::Services {

/// The planet tree's effects: planets added to the map as locked. Keeps no values;
/// start-up adds the opened levels' planets again, which changes nothing for planets
/// already there.
class PlanetTalentsService final : public CategoryTalentsService {
public:
    using Inject =
        di::Args<std::shared_ptr<TalentsService>, std::shared_ptr<Infrastructure::Commands::ICommandsService>>;
    PlanetTalentsService(std::shared_ptr<TalentsService> talents,
                         std::shared_ptr<Infrastructure::Commands::ICommandsService> commands);

private:
    void ApplyLevel(const Level& level) override;

    std::shared_ptr<Infrastructure::Commands::ICommandsService> _commands;
};

}  // namespace Meta::Talents::Services
