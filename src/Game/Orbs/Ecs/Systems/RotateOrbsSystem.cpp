/*
 * Carries the living orbs along with the ship and advances their orbit each frame. The angle is
 * not stored here: each pass reads it from the view and writes it back advanced.
 */
#include "Game/Orbs/Ecs/Systems/RotateOrbsSystem.h"

#include "Ecs/MainAspect.h"
#include "Game/Orbs/Ecs/Components/OrbParametersContainer.h"
#include "Game/Orbs/Ecs/Components/OrbSpeed.h"
#include "Game/Orbs/Ecs/Components/OrbViewReference.h"
#include "Game/Orbs/View/OrbView.h"
#include "platform/engine/Time.h"

namespace Game::Orbs::Ecs::Systems {

void RotateOrbsSystem::Run() {
    if (_aspect.MovementEnabledIt.Empty()) return;
    float speed = 0.f;
    for (const ecs::Entity container : _aspect.OrbParametersContainerIt) speed = _aspect.OrbSpeed.Get(container).Value;
    const float dt = engine::Time::DeltaTime();
    for (const ecs::Entity entity : _aspect.OrbsIt) {
        View::OrbView* orb = _aspect.OrbViewReference.Get(entity).OrbView.Get();
        // Ended or gone with its scene: not touched again.
        if (!orb || !orb->IsAlive()) continue;
        if (auto* target = orb->RotateAroundTarget()) orb->MoveToNewPos(target->Position());
        // At 40 degrees per second a 0.5 s frame turns 350 into 370, which Angle() next reads as
        // 10.
        orb->Rotate(engine::Quaternion::Euler(0.f, 0.f, orb->Angle() + dt * speed));
    }
}

}  // namespace Game::Orbs::Ecs::Systems
