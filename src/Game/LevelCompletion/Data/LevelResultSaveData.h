/*
 * Holds a single saved value, the result of the last run, which is overwritten rather than
 * accumulated.
 */
#pragma once

#include "Game/LevelCompletion/LevelResult.h"
#include "packages/savesystem/Serializable.h"

#include <string_view>

namespace Game::LevelCompletion::Data {

/// How the last planet run ended; None until the first run ends.
class LevelResultSaveData : public SaveSystem::Serializable<LevelResultSaveData> {
public:
    static constexpr std::string_view SaveTypeName = "Game.LevelCompletion.Data.LevelResultSaveData, drillship";
    static void DescribeMembers(SaveSystem::MemberTable<LevelResultSaveData>& m);

    // This method hides the enum's name inside the class, which is why the type is written with
    // its full namespace here.
    Game::LevelCompletion::LevelResult LevelResult() const { return _levelResult; }
    void UpdateCompleteLevelResult(Game::LevelCompletion::LevelResult result) { _levelResult = result; }

private:
    Game::LevelCompletion::LevelResult _levelResult = Game::LevelCompletion::LevelResult::None;
};

}  // namespace Game::LevelCompletion::Data
