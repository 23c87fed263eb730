/*
 * Binds the record's four fields to fixed key strings through member pointers, so a field can be
 * renamed without changing its key.
 */
#include "Meta/Tutorials/Data/TutorialSaveData.h"

namespace Meta::Tutorials::Data {

void TutorialSaveData::DescribeMembers(SaveSystem::MemberTable<TutorialSaveData>& m) {
    m.Add("tutorial", &TutorialSaveData::Tutorial)
        .Add("step", &TutorialSaveData::Step)
        .Add("lastCompleted", &TutorialSaveData::LastCompleted)
        .Add("completed", &TutorialSaveData::Completed);
}

}  // namespace Meta::Tutorials::Data
