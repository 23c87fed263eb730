/*
 * Keeps a tally of inventory records by ID and level, rebuilt from scratch whenever the modules
 * service reports a change, so queries read the tally and never walk the inventory.
 */
#include "Meta/Modules/Services/ModulesDuplicateProvider.h"

#include <stdexcept>
#include <utility>

namespace Meta::Modules::Services {

ModulesDuplicateProvider::ModulesDuplicateProvider(std::shared_ptr<ModulesService> modules)
    : _modules(std::move(modules)) {
    if (!_modules) throw std::invalid_argument("ModulesDuplicateProvider needs the modules service");
}

void ModulesDuplicateProvider::Initialize() {
    _updates = _modules->ModulesUpdated().Subscribe([this] { Count(); });
    Count();
}

void ModulesDuplicateProvider::Dispose() { _updates.Reset(); }

void ModulesDuplicateProvider::Count() {
    // Only the inner maps are emptied; an ID no longer owned stays as a key without levels and
    // matches nothing in HasDuplicates.
    for (auto& [id, levels] : _counts) levels.clear();
    for (const auto& module : _modules->GetAllModules(false))
        if (module) ++_counts[module->ID][module->level];
}

bool ModulesDuplicateProvider::HasDuplicates(int32_t count) const {
    for (const auto& [id, levels] : _counts)
        for (const auto& [level, owned] : levels)
            if (owned >= count) return true;
    return false;
}

}  // namespace Meta::Modules::Services
