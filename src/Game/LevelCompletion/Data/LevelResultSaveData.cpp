/*
 * Binds the saved name "levelResult" to the private result field, the class's only data.
 */
#include "Game/LevelCompletion/Data/LevelResultSaveData.h"

namespace Game::LevelCompletion::Data {

void LevelResultSaveData::DescribeMembers(SaveSystem::MemberTable<LevelResultSaveData>& m) {
    m.Add("levelResult", &LevelResultSaveData::_levelResult);
}

}  // namespace Game::LevelCompletion::Data
