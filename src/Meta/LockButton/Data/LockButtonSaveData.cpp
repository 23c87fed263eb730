/*
 * Registers the unlocked-feature list with the save system under the key "unlockButtonFeatures".
 */
#include "Meta/LockButton/Data/LockButtonSaveData.h"

namespace Meta::LockButton::Data {

void LockButtonSaveData::DescribeMembers(SaveSystem::MemberTable<LockButtonSaveData>& m) {
    m.Add("unlockButtonFeatures", &LockButtonSaveData::_unlockButtonFeatures);
}

}  // namespace Meta::LockButton::Data
