/*
 * Advances the rockets frame by frame, taking the shared speed from the container that
 * SetupRocketsSystem fills and the path from each view. The position is recomputed from the
 * travelled distance rather than nudged, so a rocket stays on its line. Turning the picture is a
 * separate step and may begin before the flight.
 */
#include "Game/Rockets/Ecs/Systems/MoveRocketsSystem.h"

#include <algorithm>
#include <vector>

#include "Ecs/MainAspect.h"
#include "Game/Rockets/Ecs/Components/RocketParametersContainer.h"
#include "Game/Rockets/Ecs/Components/RocketSpeed.h"
#include "Game/Rockets/Ecs/Components/RocketViewReference.h"
#include "Game/Rockets/View/RocketView.h"
#include "platform/engine/Time.h"

namespace Game::Rockets::Ecs::Systems {

namespace {

constexpr float kSamePoint = 1e-5f;

}  // namespace

void MoveRocketsSystem::Run() {
    if (_aspect.MovementEnabledIt.Empty()) return;
    // Without a container the speed stays 0 and a rocket still short of its target does not
    // advance.
    float speed = 0.f;
    for (const ecs::Entity container : _aspect.RocketsParametersContainerIt)
        speed = _aspect.RocketSpeed.Get(container).Value;
    const float dt = engine::Time::DeltaTime();

    // A rocket that arrives deletes its own entity, so the views are gathered first.
    std::vector<engine::Handle<View::RocketView>> rockets;
    for (const ecs::Entity entity : _aspect.RocketsIt)
        rockets.push_back(_aspect.RocketViewReference.Get(entity).Reference);
    for (auto& handle : rockets) {
        View::RocketView* rocket = handle.Get();
        // Ended (by a block earlier this frame, say) or gone with its scene: not touched again.
        if (!rocket || !rocket->IsAlive()) continue;
        const engine::Vector3 at = rocket->GetTransform()->Position();
        const engine::Vector3 target = rocket->FlyingTarget();

        if (!rocket->RotationWaitFotInit() || rocket->ReadyToFly()) {
            const engine::Vector3 toTarget = target - at;
            const float length = toTarget.Magnitude();
            // On the target there is no direction to normalise; blending toward zero merely
            // shortens the up vector, so the heading stays.
            const engine::Vector3 d = length < kSamePoint ? engine::Vector3::Zero() : toTarget / length;
            const engine::Vector3 u = rocket->CurrentUpVector();
            // Keeps a long frame from turning past the target: at rotation speed 6, 0.2 s gives
            // 1.2, cut to 1.
            const float t = std::clamp(rocket->RotationSpeed() * dt, 0.f, 1.f);
            rocket->RotateSprite({u.x + (d.x - u.x) * t, u.y + (d.y - u.y) * t});
        }
        if (!rocket->ReadyToFly()) continue;
        if (rocket->Distance() > rocket->TraveledDistance()) {
            // Capped so that the flight ends exactly on the target: 4.9 of 5 travelled plus 0.2
            // gives 5, and the next frame takes the branch below.
            rocket->SetTraveledDistance(std::min(rocket->TraveledDistance() + dt * speed, rocket->Distance()));
            const float t = std::clamp(rocket->TraveledDistance() / rocket->Distance(), 0.f, 1.f);
            const engine::Vector3 from = rocket->PreparePoint();
            rocket->MoveToNewPos({from.x + (target.x - from.x) * t, from.y + (target.y - from.y) * t});
        } else {
            rocket->MoveToNewPos({target.x, target.y});
            rocket->DestroyWithVfx();
        }
    }
}

}  // namespace Game::Rockets::Ecs::Systems
