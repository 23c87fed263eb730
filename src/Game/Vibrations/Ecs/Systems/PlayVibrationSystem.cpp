/*
 * Plays each pending vibration request through the wrapper and then removes the request, so each
 * one sounds once.
 */
#include "Game/Vibrations/Ecs/Systems/PlayVibrationSystem.h"

#include <vector>

#include "Ecs/MainAspect.h"
#include "Game/Vibrations/Configs/VibrationConfig.h"
#include "Game/Vibrations/Ecs/Components/PlayVibrationRequest.h"
#include "Game/Vibrations/Services/VibrationEcsWrapper.h"

namespace Game::Vibrations::Ecs::Systems {

void PlayVibrationSystem::Run() {
    std::vector<ecs::Entity> played;
    for (const ecs::Entity entity : _aspect.PlayVibrationsIt) {
        const auto& request = _aspect.VibrationRequest.Get(entity);
        _wrapper->Haptic(request.type, request.cfg.get());
        played.push_back(entity);
    }
    // Removed in a second pass, because removing while walking the iterator would change the set
    // it walks, and `request` refers into the component storage.
    for (const ecs::Entity entity : played) _aspect.VibrationRequest.Remove(entity);
}

}  // namespace Game::Vibrations::Ecs::Systems
