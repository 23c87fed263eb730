/*
 * Uses completion requests purely as a trigger: the request entity is not read, and the freeze is
 * given the whole aspect.
 */
#include "Game/Player/Ecs/Systems/FreezePlayerOnLevelCompleteSystem.h"

#include "Ecs/MainAspect.h"
#include "Ecs/Utils/EcsUtils.h"

namespace Game::Player::Ecs::Systems {

void FreezePlayerOnLevelCompleteSystem::Run() {
    for ([[maybe_unused]] const ecs::Entity request : _aspect.CompleteLevelRequestIt)
        ::Ecs::Utils::EcsUtils::FreezePlayerPhysics(_aspect);
}

}  // namespace Game::Player::Ecs::Systems
