/*
 * Measures from the core block's position to each ship's moving root and stores the squared length
 * on the ship entity, for reach detection to read.
 */
#include "Game/Tutorial/Ecs/Systems/CalculatePlayerDistanceToTheCoreSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Blocks/Ecs/Components/BlockReference.h"
#include "Game/Blocks/View/BlockPart.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/View/PlayerView.h"
#include "Game/Tutorial/Ecs/Components/DistanceToCore.h"

namespace Game::Tutorial::Ecs::Systems {

void CalculatePlayerDistanceToTheCoreSystem::Run() {
    for (const ecs::Entity core : _aspect.CoreIt) {
        const auto* block = _aspect.Block.Get(core).Reference.Get();
        // Without a block view nothing is written, so ships keep their last distance, or have none
        // yet.
        if (!block) continue;
        const engine::Vector3 corePosition = block->GetTransform()->Position();
        for (const ecs::Entity ship : _aspect.PlayerIt) {
            const auto* view = _aspect.Player.Get(ship).View.Get();
            if (!view) continue;
            // The moving root is what flies; the view's own object stays where the ship spawned.
            const engine::Transform* at = view->MainRoot() ? view->MainRoot() : view->GetTransform();
            // Ensure covers the first run, when the component is absent. With several cores, the
            // last one visited sets the value.
            _aspect.DistanceToCore.Ensure(ship).Value = (corePosition - at->Position()).SqrMagnitude();
        }
    }
}

}  // namespace Game::Tutorial::Ecs::Systems
