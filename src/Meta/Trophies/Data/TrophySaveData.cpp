/*
 * Maps the saved fields of the trophy track to their names in the save.
 */
#include "Meta/Trophies/Data/TrophySaveData.h"

namespace Meta::Trophies::Data {

// Keys stand apart from member names, so a member can be renamed while its key stays.
void TrophySaveData::DescribeMembers(SaveSystem::MemberTable<TrophySaveData>& m) {
    m.Add("level", &TrophySaveData::Level)
        .Add("experience", &TrophySaveData::Experience)
        .Add("experience_buffer", &TrophySaveData::ExperienceBuffer)
        .Add("total_experience", &TrophySaveData::TotalExperience)
        .Add("openedTrophies", &TrophySaveData::OpenedTrophies)
        .Add("collectedTrophies", &TrophySaveData::CollectedTrophies);
}

}  // namespace Meta::Trophies::Data
