#pragma once

#include "Meta/Modules/Configs/ModuleWindowConfig.h"
#include "Meta/Modules/Configs/ModulesDatabase.h"
#include "Meta/Modules/Configs/RollModuleDatabase.h"

#include <string>

namespace Meta::Modules::Configs {

/// Reads the module catalogue and the roll tables from "configs/modules/":
/// "modules_database.json" holds the slots, the prices, the break payouts and the ids
/// of the types in order; each type lives in "items/<id>.json"; "roll_module_database.json"
/// holds one table per roll type; "module_window_config.json" the window's settings.
///
/// A type: {"ID", "ModuleName", "ModuleDescription", "category", "icon", "typeIcon",
/// "gradeColors": [colours], "brightGradeColors": [colours], "talentData": [{"isLevelForMerge",
/// "fullText", "shortText", "EcsComponents": {"components": [...]}}]}.
/// A table: {"Type", "rollData": [{"module", "level", "weight"}]}.
class ModulesDatabaseReader {
public:
    static constexpr const char* Folder = "configs/modules/";
    static constexpr const char* DatabaseFile = "modules_database";
    static constexpr const char* ItemsFolder = "items/";
    static constexpr const char* RollsFile = "roll_module_database";
    static constexpr const char* WindowFile = "module_window_config";

    /// Throws engine::DataAssetError naming the file and the JSON pointer of a bad value,
    /// also for an id that is not a plain name, a repeated id or a type without levels.
    static ModulesDatabase LoadModules(const std::string& folder = Folder);
    /// Every entry names a type of `modules` and one of its levels, with a weight of 0
    /// or more; each roll type has at most one table.
    static RollModuleDatabase LoadRolls(const ModulesDatabase& modules, const std::string& folder = Folder);
    /// "module_window_config.json": {"MergeModuleTutorial": tutorial id}.
    static ModuleWindowConfig LoadWindowConfig(const std::string& folder = Folder);
};

}  // namespace Meta::Modules::Configs
