/*
 * Extends the base kill by stopping the idle effect, and answers damage with a log line alone,
 * without calling the base class.
 */
#include "Game/Blocks/View/CorePart.h"

#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"

namespace Game::Blocks::View {

void CorePart::Kill(const Configs::BlockConfig& config) {
    BlockPart::Kill(config);
    if (engine::ParticleSystem* vfx = coreIdleVfx.Get()) vfx->Stop();
}

void CorePart::Damage(float, int) { GameLogs::GameDebug::Log<GameLogs::CoreLogs>("Add damage to Core!"); }

}  // namespace Game::Blocks::View
