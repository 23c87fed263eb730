/*
 * Grants a module through the modules service after checking that its id is known.
 */
#include "Meta/Shop/Commands/AddLegendarySModuleCommand.h"

#include "GameLogs/GameDebug.h"
#include "Meta/Modules/ModuleAnalyticsConstants.h"
#include "Meta/Modules/Services/ModulesService.h"
#include "Meta/Shop/Logs/PackGrantLog.h"

#include <stdexcept>
#include <utility>

namespace Meta::Shop::Commands {

AddLegendarySModuleCommand::AddLegendarySModuleCommand(std::shared_ptr<Meta::Modules::Services::ModulesService> modules)
    : _modules(std::move(modules)) {
    if (!_modules) throw std::invalid_argument("AddLegendarySModuleCommand needs the modules service");
}

void AddLegendarySModuleCommand::Execute(const std::string& id, int32_t amount) {
    // Looked up first, so an unknown id ends in a log entry and never reaches AddModule; the
    // caller gets no error back.
    if (!_modules->GetModule(id)) {
        GameLogs::GameDebug::LogError<Logs::PackGrantLog>("Module " + id + " is not in the modules database!");
        return;
    }
    // The grant is marked with the purchase constant for analytics.
    _modules->AddModule(id, amount, Modules::ModuleAnalyticsConstants::Purchase, true);
}

}  // namespace Meta::Shop::Commands
