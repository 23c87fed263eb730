/*
 * Has the player's resources apply their buffer once per pending request; Run calls it each frame
 * and the end-of-run flush calls it directly.
 */
#include "Game/LevelCompletion/Ecs/Systems/ApplyResourceLevelBufferOnLevelCompleteSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Resources/Ecs/Components/ApplyResourceBufferRequest.h"
#include "Game/Resources/Providers/PlayerResourcesProvider.h"

namespace Game::LevelCompletion::Ecs::Systems {

void ApplyResourceLevelBufferOnLevelCompleteSystem::Apply(::Ecs::MainAspect& aspect,
                                                          Resources::Providers::PlayerResourcesProvider& resources) {
    for (const ecs::Entity request : aspect.ApplyResourceBufferRequestIt) {
        resources.ApplyBuffer();
        // Without this the same request would be served again next frame.
        aspect.ApplyResourceBufferRequest.Remove(request);
    }
}

}  // namespace Game::LevelCompletion::Ecs::Systems
