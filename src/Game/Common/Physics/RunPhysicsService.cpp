/*
 * Creates the zero-gravity world and registers the callback that advances it by the fixed time
 * step.
 */
#include "Game/Common/Physics/RunPhysicsService.h"

#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/Physics2D.h"

namespace Game::Common::Physics {

RunPhysicsService::RunPhysicsService() : _physics(std::make_shared<engine::Physics2D>(engine::Vector2{0.f, 0.f})) {
    // The callback holds a raw pointer to the world; _step is declared after _physics, so it is
    // destroyed first.
    _step = engine::PlayerLoop::Add(engine::LoopPhase::FixedUpdate, engine::PlayerLoop::Physics, "Physics2D",
                                    [physics = _physics.get()] { physics->Step(engine::Time::FixedDeltaTime()); });
}

RunPhysicsService::~RunPhysicsService() = default;

}  // namespace Game::Common::Physics
