/*
 * Does nothing on frames without a complete-level request; otherwise it copies the live rockets'
 * view handles and then ends each rocket through DestroyWithVfx, the same ending that
 * MoveRocketsSystem gives a rocket on arrival.
 */
#include "Game/Rockets/Ecs/Systems/DestroyRocketsOnLevelCompleteSystem.h"

#include <vector>

#include "Ecs/MainAspect.h"
#include "Game/Rockets/Ecs/Components/RocketViewReference.h"
#include "Game/LevelCompletion/Ecs/Components/CompleteLevelRequest.h"
#include "Game/Rockets/View/RocketView.h"

namespace Game::Rockets::Ecs::Systems {

void DestroyRocketsOnLevelCompleteSystem::Run() {
    if (_aspect.CompleteLevelRequestIt.Empty()) return;
    // Each rocket deletes its own entity, so the views are gathered first.
    std::vector<engine::Handle<View::RocketView>> rockets;
    for (const ecs::Entity entity : _aspect.RocketsIt)
        rockets.push_back(_aspect.RocketViewReference.Get(entity).Reference);
    for (auto& rocket : rockets)
        if (auto* view = rocket.Get()) view->DestroyWithVfx();
}

}  // namespace Game::Rockets::Ecs::Systems
