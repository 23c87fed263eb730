#include "DebugMenu/DebugCommandsHandler.h"

#include "Meta/Modules/ModuleAnalyticsConstants.h"
#include "Meta/Modules/Services/ModulesService.h"

#include <stdexcept>
#include <utility>

namespace DebugMenu {

DebugCommandsHandler::DebugCommandsHandler(std::shared_ptr<Meta::Modules::Services::ModulesService> modules)
    : _modules(std::move(modules)) {
    if (!_modules) throw std::invalid_argument("DebugCommandsHandler needs the modules service");
}

void DebugCommandsHandler::OnAddModule(const std::string& typeId, int32_t level, int32_t category) {
    _modules->AddModule(typeId, level, category, Meta::Modules::ModuleAnalyticsConstants::Debug, true);
}

}  // namespace DebugMenu
