#pragma once

#include "Ecs/MainAspect.h"
#include "Ecs/Utils/EcsUtils.h"
#include "Game/FX/VfxFactory.h"
#include "Game/LevelCompletion/Ecs/Components/CompleteLevelRequest.h"
#include "Game/LevelCompletion/LevelResult.h"
#include "platform/engine/Transform.h"

namespace Game::LevelCompletion::Ecs::Systems {

/// The shared step of the fuel and cargo checks: for each level in progress and each
/// holder that `ended` says is used up, the effect at the ship and an ending request.
template <class Ended>
void RequestEndingForEachEmpty(::Ecs::MainAspect& aspect, const ecs::Iterator& holders, Ended ended,
                               FX::VfxFactory& vfx, FX::VfxId effect, LevelResult result) {
    for ([[maybe_unused]] const ecs::Entity level : aspect.LevelInProgressIt) {
        for (const ecs::Entity holder : holders) {
            if (!ended(holder)) continue;
            vfx.PlayVfx(effect, ::Ecs::Utils::EcsUtils::GetPlayerTransform(aspect)->Position()).Forget();
            ecs::Entity request;
            aspect.CompleteLevelRequest.NewEntity(request).result = result;
        }
    }
}

}  // namespace Game::LevelCompletion::Ecs::Systems
