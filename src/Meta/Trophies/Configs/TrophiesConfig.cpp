/*
 * Searches the levels in list order and always hands back a usable descriptor.
 */
#include "Meta/Trophies/Configs/TrophiesConfig.h"

#include "GameLogs/GameDebug.h"
#include "Meta/Trophies/Logs/TrophyLog.h"

namespace Meta::Trophies::Configs {

// The reference points into Levels or at the shared empty descriptor; changing Levels can leave it
// dangling.
const TrophyDescriptor& TrophiesConfig::GetDescriptor(const std::string& id) const {
    for (const auto& level : Levels)
        if (level.Id == id) return level;
    GameLogs::GameDebug::LogWarning<Logs::TrophyLog>("В TrophiesConfig нет уровня с id: " + id);
    return TrophyDescriptor::Empty();
}

}  // namespace Meta::Trophies::Configs
