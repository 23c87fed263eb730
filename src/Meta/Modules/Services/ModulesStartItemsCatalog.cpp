/*
 * Looks up module types and grants start modules by passing each call on to the modules service,
 * which it requires at construction and shares rather than copies.
 */
#include "Meta/Modules/Services/ModulesStartItemsCatalog.h"

#include <stdexcept>
#include <utility>

namespace Meta::Modules::Services {

ModulesStartItemsCatalog::ModulesStartItemsCatalog(std::shared_ptr<ModulesService> modules)
    : _modules(std::move(modules)) {
    if (!_modules) throw std::invalid_argument("ModulesStartItemsCatalog needs the modules service");
}

std::optional<int32_t> ModulesStartItemsCatalog::GetModuleLevelsCount(const std::string& moduleId) const {
    // A null config gives nullopt, which stays distinct from 0, the answer for a known type whose
    // talentData is empty.
    const auto config = _modules->GetModule(moduleId);
    if (!config) return std::nullopt;
    return static_cast<int32_t>(config->talentData.size());
}

void ModulesStartItemsCatalog::AddModule(const std::string& moduleId, int32_t level, const std::string& getMethod,
                                         bool raiseModulesUpdated) {
    _modules->AddModule(moduleId, level, getMethod, raiseModulesUpdated);
}

}  // namespace Meta::Modules::Services
