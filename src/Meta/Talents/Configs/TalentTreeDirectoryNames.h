#pragma once

#include "Meta/Talents/TalentsCategory.h"

#include <string>

namespace Meta::Talents::Configs {

/// The authoring folders of node assets, one per category.
class TalentTreeDirectoryNames {
public:
    /// "DroneTalents", "CraftTalents", "PlanetTalents", "EngineeringTalents"; throws
    /// "Not found implementation by: {0}" for another value.
    static std::string GetDirectoryByType(TalentsCategory category);
};

}  // namespace Meta::Talents::Configs
