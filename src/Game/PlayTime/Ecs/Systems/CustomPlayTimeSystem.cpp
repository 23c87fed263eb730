/*
 * Stamps the start time once at Init, then hands each Run on to the updater it shares through
 * PlayTimeEcsData.
 */
#include "Game/PlayTime/Ecs/Systems/CustomPlayTimeSystem.h"

#include "Analytics/Services/GamePlayTimeUpdater.h"
#include "Game/PlayTime/Services/PlayTimeEcsData.h"

namespace Game::PlayTime::Ecs::Systems {

void CustomPlayTimeSystem::Init() { _playTime.Updater().SetStartLevelTime(); }

void CustomPlayTimeSystem::Run() { _playTime.Updater().UpdatePlaytime(); }

}  // namespace Game::PlayTime::Ecs::Systems
