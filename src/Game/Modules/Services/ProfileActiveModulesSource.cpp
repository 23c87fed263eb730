/*
 * Joins the profile's active slots with the module database to give the run its list of modules.
 * The slot supplies the ID and level, the database the components of each level; the session and
 * playtime counters go straight to the modules service.
 */
#include "Game/Modules/Services/ProfileActiveModulesSource.h"

#include "GameLogs/BaseLogs.h"
#include "GameLogs/GameDebug.h"
#include "Meta/Modules/Services/ModulesService.h"

#include <stdexcept>
#include <utility>

namespace Game::Modules::Services {

ProfileActiveModulesSource::ProfileActiveModulesSource(std::shared_ptr<Meta::Modules::Services::ModulesService> modules)
    : _modules(std::move(modules)) {
    // Fails at construction, so the methods below can use the service without a check.
    if (!_modules) throw std::invalid_argument("ProfileActiveModulesSource needs the modules service");
}

std::vector<::Ecs::LeveledEcsComponents> ProfileActiveModulesSource::GetActiveModules() const {
    std::vector<::Ecs::LeveledEcsComponents> modules;
    for (const auto& [category, module] : _modules->ActiveModuleSlots()) {
        // An empty slot is normal and is skipped without a log.
        if (!module) continue;
        const auto config = _modules->GetModule(module->ID);
        if (!config) {
            GameLogs::GameDebug::LogError<GameLogs::BaseLogs>("[MODULES] the active module \"" + module->ID +
                                                              "\" is not in the database; the run goes without it");
            // Drops just this module; the slots after it are still read.
            continue;
        }
        ::Ecs::LeveledEcsComponents active;
        active.Id = module->ID;
        // The level is taken as the profile has it, without clamping it to the levels the type
        // has.
        active.Level = module->level;
        // Levels past the type's last are reported and left out by OpenedLevels.
        for (const auto& level : config->talentData) active.Levels.push_back(level.EcsComponents);
        modules.push_back(std::move(active));
    }
    return modules;
}

// The service does its own counting, so modules skipped in GetActiveModules are not filtered out
// here.
void ProfileActiveModulesSource::IncreaseActiveModulesSession() { _modules->IncreaseActiveModulesSession(); }

void ProfileActiveModulesSource::IncreaseActiveModulesPlaytime() { _modules->IncreaseActiveModulesPlaytime(); }

}  // namespace Game::Modules::Services
