/*
 * Describes, sorts and repairs the saved module lists. The active slots go through their own
 * converter, which writes category numbers as text keys.
 */
#include "Meta/Modules/Data/ModulesSaveData.h"

#include "Meta/Data/SavedListRepair.h"
#include "Meta/Modules/ModulesSorter.h"

namespace Meta::Modules::Data {

void ModulesSaveData::DescribeMembers(SaveSystem::MemberTable<ModulesSaveData>& m) {
    m.Add("allModules", &ModulesSaveData::_allModules)
        .Add("uniqueAddedModules", &ModulesSaveData::_uniqueAddedModules)
        .Add("activeModules", &ModulesSaveData::_activeModules, ActiveModulesConverter{})
        .Add("alternativeSorting", &ModulesSaveData::_alternativeSorting);
}

void ModulesSaveData::SortModules() {
    // SwitchSorting only flips the flag, so the order changes when this next runs. Iterators into
    // the old list do not survive the assignment.
    _allModules = _alternativeSorting ? ModulesSorter::SortModulesByLevel(_allModules)
                                      : ModulesSorter::SortModulesByType(_allModules);
}

void ModulesSaveData::ReadJson(const SaveSystem::Json& in, const SaveSystem::TypeRegistry& types) {
    // Must come first, as it fills the lists repaired below.
    Serializable::ReadJson(in, types);
    Meta::Data::SavedListRepair::DropNullEntries(_allModules, "allModules");
    Meta::Data::SavedListRepair::DropNullEntries(_uniqueAddedModules, "uniqueAddedModules");
}

}  // namespace Meta::Modules::Data
