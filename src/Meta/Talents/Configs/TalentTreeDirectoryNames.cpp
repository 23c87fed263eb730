/*
 * Turns a talent category into its folder name through a switch, and throws for a value that has
 * no case.
 */
#include "Meta/Talents/Configs/TalentTreeDirectoryNames.h"

#include <stdexcept>

namespace Meta::Talents::Configs {

std::string TalentTreeDirectoryNames::GetDirectoryByType(TalentsCategory category) {
    switch (category) {
        case TalentsCategory::DroneSkills:
            return "DroneTalents";
        case TalentsCategory::CraftSkills:
            return "CraftTalents";
        case TalentsCategory::PlanetSkills:
            return "PlanetTalents";
        case TalentsCategory::EngineeringSkills:
            return "EngineeringTalents";
    }
    // The message carries the enum's number, because such a value has no name here.
    throw std::runtime_error("Not found implementation by: " + std::to_string(static_cast<int>(category)));
}

}  // namespace Meta::Talents::Configs
