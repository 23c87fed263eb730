/*
 * Computes each ship's rotation and velocity from touch input and planet pull, one fixed step at a
 * time. Run blends the present velocity toward gravity plus input thrust, reports the steered
 * distance to the quests and adds it to the ship's frame path. GravitySpeed supplies the pull from
 * a clock that lives across steps, while BeginFrame clears the path sums before the steps of a new
 * frame add to them. KeepValid guards the computed directions and velocities before they reach the
 * body.
 */
#include "Game/Movement/Ecs/Systems/PlayerMovementSystem.h"

#include <cmath>
#include <utility>

#include "Ecs/MainAspect.h"
#include "Game/Gravity/Data/GravitySpeed.h"
#include "Game/Gravity/Ecs/Components/Gravity.h"
#include "Game/Input/Ecs/Components/Movement.h"
#include "Game/Movement/Data/MovementConst.h"
#include "Game/Movement/Ecs/Components/PlayerRotationSpeed.h"
#include "Game/Movement/Ecs/Components/PlayerSpeedPlanet.h"
#include "Game/Movement/Ecs/Components/PlayerSpeedSpace.h"
#include "Game/PlanetView/Ecs/Components/PlanetViewComponent.h"
#include "Game/PlanetView/Services/PlanetGeometry.h"
#include "Game/Player/Ecs/Components/PlayerFramePathComponent.h"
#include "Game/Player/Ecs/Components/PlayerFreezeMovement.h"
#include "Game/Player/Ecs/Components/PlayerInPlanetRadiusTag.h"
#include "Game/Player/Ecs/Components/PlayerViewComponent.h"
#include "Game/Player/View/PlayerView.h"
#include "Meta/Quests/Services/QuestsWrapper.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"

namespace Game::Movement::Ecs::Systems {

namespace {

constexpr float kEpsilon = 1e-5f;

// Vectors no longer than kEpsilon give zero, which avoids dividing by a length near zero.
engine::Vector2 NormalizedOrZero(engine::Vector2 v) {
    const float m = v.Magnitude();
    return m > kEpsilon ? engine::Vector2{v.x / m, v.y / m} : engine::Vector2::Zero();
}

bool Finite(engine::Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

PlayerMovementSystem::PlayerMovementSystem(::Ecs::MainAspect& aspect,
                                           std::shared_ptr<Meta::Quests::Services::QuestsWrapper> quests)
    : _aspect(aspect), _quests(std::move(quests)) {
    // The callback captures this, so the subscription is kept in a member and must not outlive the
    // system.
    _frameStart = engine::PlayerLoop::Add(engine::LoopPhase::EarlyUpdate, engine::PlayerLoop::Ecs, "Ship path reset",
                                          [this] { BeginFrame(); });
}

// A zero result is refused because it has no direction: halfway from up (0, 1) to input (0, -1) is
// (0, 0), so the old up stays.
engine::Vector2 PlayerMovementSystem::KeepValid(engine::Vector2 previous, engine::Vector2 next) {
    return Finite(next) && next.SqrMagnitude() > 0.f ? next : previous;
}

// The x sign is flipped because positive angles turn counterclockwise: up (1, 0) gives -90 and
// (-1, 0) gives 90.
float PlayerMovementSystem::RotationForUp(engine::Vector2 up) {
    return std::atan2(-up.x, up.y) * engine::Mathf::Rad2Deg;
}

void PlayerMovementSystem::BeginFrame() {
    for (const ecs::Entity ship : _aspect.PlayerMovementPathIt) _aspect.PlayerFramePath.Get(ship).Value = 0.f;
}

float PlayerMovementSystem::GravitySpeed(bool frozen) {
    float maxTime = 1.f, maxGravity = 0.f, minGravity = 0.f;
    // With no Gravity entity both strengths stay 0; with several, the last one read counts.
    for (const ecs::Entity entity : _aspect.GravityIt) {
        const auto& gravity = _aspect.Gravity.Get(entity);
        maxTime = gravity.MaxTime;
        maxGravity = gravity.MaxGravity;
        minGravity = gravity.MinGravity;
    }
    // The pull is taken before the clock moves, so the first free call after a freeze uses time 0.
    const float g = Gravity::Data::GravitySpeed(maxTime, maxGravity, minGravity, _gravityTime);
    // Every knockback freeze starts the pull again from its minimum.
    _gravityTime = frozen ? 0.f : _gravityTime + engine::Time::FixedDeltaTime();
    return g;
}

void PlayerMovementSystem::Run() {
    const float step = engine::Time::FixedDeltaTime();
    // While no entity has movement enabled, velocity, rotation and the gravity clock are all left
    // as they are.
    for (const ecs::Entity input : _aspect.MovementEnabledIt) {
        const auto& movement = _aspect.Movement.Get(input);
        const engine::Vector2 m = movement.Value;
        const engine::Vector2 n = NormalizedOrZero(m);
        for (const ecs::Entity ship : _aspect.PlayerWithSpeedIt) {
            auto* view = _aspect.Player.Get(ship).View.Get();
            if (!view) continue;
            engine::Rigidbody2D body = view->RigidBody();
            const bool frozen = _aspect.PlayerFreezeMovement.Has(ship);
            for (const ecs::Entity planet : _aspect.PlanetIt) {
                const auto geometry = PlanetView::Services::PlanetGeometry::Of(_aspect.Planet.Get(planet));
                if (!geometry) continue;
                const engine::Vector2 at = body.Position();
                const engine::Vector3 toPlanet = geometry->position - engine::Vector3{at.x, at.y, 0.f};
                // The length includes z, so an offset of (3, 0, 4) has distance 5 and gives d =
                // (0.6, 0), a weaker pull than a unit direction.
                const float distance = toPlanet.Magnitude();
                const engine::Vector2 d = distance > kEpsilon
                                              ? engine::Vector2{toPlanet.x / distance, toPlanet.y / distance}
                                              : engine::Vector2::Zero();
                // Called for frozen ships too, although their velocity is not set, because this
                // call is what resets the gravity clock.
                const engine::Vector2 gravity = d * GravitySpeed(frozen);
                const engine::Vector2 velocity = body.LinearVelocity();
                const float blend = engine::Mathf::Clamp01(Data::MovementConst::LerpSpeed);
                float path = 0.f;
                if (movement.HasTouch) {
                    const float t = engine::Mathf::Clamp01(step * _aspect.PlayerRotationSpeed.Get(ship).Value);
                    const engine::Vector2 current = body.Up();
                    // Turning uses the raw input m, while thrust uses the normalized n, so stick
                    // length affects the turn but not the speed. A frozen ship still turns.
                    const engine::Vector2 up = KeepValid(current, current + (m - current) * t);
                    body.SetRotation(RotationForUp(up));

                    const float speed = _aspect.PlayerInPlanetRadiusTag.Has(ship)
                                            ? _aspect.PlayerSpeedPlanet.Get(ship).Value
                                            : _aspect.PlayerSpeedSpace.Get(ship).Value;
                    if (!frozen) {
                        // For example, velocity (0, 0), gravity (0, -2), n (0, 1), speed 10 and
                        // blend 0.5 aim at (0, 8) and give (0, 4). With a step of 0.02 the path is
                        // 0.08.
                        const engine::Vector2 next =
                            KeepValid(velocity, velocity + (gravity + n * speed - velocity) * blend);
                        body.SetLinearVelocity(next);
                        path = next.Magnitude() * step;
                        _quests->CheckProgress(Meta::Quests::QuestType::FlightDistance, path);
                    }
                } else if (!frozen) {
                    body.SetLinearVelocity(KeepValid(velocity, velocity + (gravity - velocity) * blend));
                }
                // The component is added on a ship's first step. Drifting without touch and frozen
                // steps add 0, so only steered flight is counted.
                auto& framePath = _aspect.PlayerFramePath.Has(ship) ? _aspect.PlayerFramePath.Get(ship)
                                                                    : _aspect.PlayerFramePath.Add(ship);
                framePath.Value += path;
            }
        }
    }
}

}  // namespace Game::Movement::Ecs::Systems
