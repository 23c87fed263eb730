/*
 * Binds the text key of each saved field to its member, so renaming a key would cut existing saves
 * off from that field.
 */
#include "Meta/Modules/Data/ModuleData.h"

namespace Meta::Modules::Data {

void ModuleData::DescribeMembers(SaveSystem::MemberTable<ModuleData>& m) {
    m.Add("ID", &ModuleData::ID)
        .Add("level", &ModuleData::level)
        .Add("category", &ModuleData::category)
        .Add("selectedForMerge", &ModuleData::selectedForMerge)
        .Add("playtime", &ModuleData::playtime)
        .Add("sessions", &ModuleData::sessions);
}

}  // namespace Meta::Modules::Data
