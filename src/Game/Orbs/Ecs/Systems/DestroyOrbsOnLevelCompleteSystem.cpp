#include "Game/Orbs/Ecs/Systems/DestroyOrbsOnLevelCompleteSystem.h"

#include <vector>

#include "Ecs/MainAspect.h"
#include "Game/Orbs/Ecs/Components/OrbViewReference.h"
#include "Game/LevelCompletion/Ecs/Components/CompleteLevelRequest.h"
#include "Game/Orbs/View/OrbView.h"

namespace Game::Orbs::Ecs::Systems {

void DestroyOrbsOnLevelCompleteSystem::Run() {
    if (_aspect.CompleteLevelRequestIt.Empty()) return;
    // Each orb deletes its own entity, so the views are gathered first.
    std::vector<engine::Handle<View::OrbView>> orbs;
    for (const ecs::Entity entity : _aspect.OrbsIt) orbs.push_back(_aspect.OrbViewReference.Get(entity).OrbView);
    for (auto& orb : orbs)
        if (auto* view = orb.Get()) view->DestroyWithVfx();
}

}  // namespace Game::Orbs::Ecs::Systems
