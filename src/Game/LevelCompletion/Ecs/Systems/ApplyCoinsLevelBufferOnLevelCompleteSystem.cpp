/*
 * Answers each pending coin request by telling the wallet to apply its buffer, both in the frame
 * loop and at the run's end.
 */
#include "Game/LevelCompletion/Ecs/Systems/ApplyCoinsLevelBufferOnLevelCompleteSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Resources/Ecs/Components/ApplyCoinsBufferRequest.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"

namespace Game::LevelCompletion::Ecs::Systems {

void ApplyCoinsLevelBufferOnLevelCompleteSystem::Apply(::Ecs::MainAspect& aspect,
                                                       Meta::Data::Providers::PlayerCurrencyProvider& wallet) {
    for (const ecs::Entity request : aspect.ApplyCoinsBufferRequestIt) {
        wallet.ApplyCoinsBuffer();
        // Consumed here, or the next frame would apply again.
        aspect.ApplyCoinsBufferRequest.Remove(request);
    }
}

}  // namespace Game::LevelCompletion::Ecs::Systems
