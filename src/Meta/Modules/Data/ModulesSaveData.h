#pragma once

#include "Meta/Modules/Data/ActiveModulesConverter.h"
#include "Meta/Modules/Data/ModuleData.h"
#include "packages/savesystem/Serializable.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Meta::Modules::Data {

using ModuleList = std::vector<std::shared_ptr<ModuleData>>;

/// Every module the player owns: the inventory, the first record of each type and
/// level ever added, the active slot of each category (null: empty) and the sort flag.
class ModulesSaveData : public SaveSystem::Serializable<ModulesSaveData> {
public:
    static constexpr std::string_view SaveTypeName = "Meta.Modules.Data.ModulesSaveData, drillship";
    static void DescribeMembers(SaveSystem::MemberTable<ModulesSaveData>& m);

    ModuleList& AllModules() { return _allModules; }
    const ModuleList& AllModules() const { return _allModules; }
    ModuleList& UniqueAddedModules() { return _uniqueAddedModules; }
    const ModuleList& UniqueAddedModules() const { return _uniqueAddedModules; }
    ActiveModulesMap& ActiveModules() { return _activeModules; }
    const ActiveModulesMap& ActiveModules() const { return _activeModules; }
    bool AlternativeSorting() const { return _alternativeSorting; }

    /// Replaces the inventory by a sorted copy: by level when the alternative sorting
    /// is on, by type otherwise.
    void SortModules();
    void SwitchSorting() { _alternativeSorting = !_alternativeSorting; }

    /// Drops null entries of the two lists, which no rule expects; empty slots stay.
    void ReadJson(const SaveSystem::Json& in, const SaveSystem::TypeRegistry& types) override;

private:
    ModuleList _allModules;
    ModuleList _uniqueAddedModules;
    ActiveModulesMap _activeModules;
    bool _alternativeSorting = false;
};

}  // namespace Meta::Modules::Data
