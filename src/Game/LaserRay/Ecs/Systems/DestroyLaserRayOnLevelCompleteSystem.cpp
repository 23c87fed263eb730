/*
 * Gathers handles to the live shots' views once a complete-level request exists, then ends each
 * shot through DestroyWithVfx.
 */
#include "Game/LaserRay/Ecs/Systems/DestroyLaserRayOnLevelCompleteSystem.h"

#include <vector>

#include "Ecs/MainAspect.h"
#include "Game/LaserRay/Ecs/Components/LaserRayViewReference.h"
#include "Game/LaserRay/View/LaserRayView.h"
#include "Game/LevelCompletion/Ecs/Components/CompleteLevelRequest.h"

namespace Game::LaserRay::Ecs::Systems {

void DestroyLaserRayOnLevelCompleteSystem::Run() {
    if (_aspect.CompleteLevelRequestIt.Empty()) return;
    // Each shot deletes its own entity, so the views are gathered first.
    std::vector<engine::Handle<View::LaserRayView>> shots;
    for (const ecs::Entity entity : _aspect.LaserRayIt)
        shots.push_back(_aspect.LaserRayViewReference.Get(entity).Reference);
    // Each handle is resolved just before use, so a view destroyed in the meantime gives null and
    // is skipped.
    for (auto& shot : shots)
        if (auto* view = shot.Get()) view->DestroyWithVfx();
}

}  // namespace Game::LaserRay::Ecs::Systems
