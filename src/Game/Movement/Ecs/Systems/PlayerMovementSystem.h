#pragma once

#include <memory>

#include "platform/core/Event.h"
#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"
#include "platform/math/Vector2.h"

namespace Ecs {
class MainAspect;
}

namespace Meta::Quests::Services {
class QuestsWrapper;
}

namespace Game::Movement::Ecs::Systems {

/// Each physics step: steers the ready ships by the input, pulls them toward the planet
/// with a gravity that grows with free flight, turns them toward the input and adds the
/// distance flown to `PlayerFramePathComponent`. That sum starts from zero at every
/// rendered frame, so the frame's readers see each step of that frame exactly once,
/// whatever the number of steps.
class PlayerMovementSystem final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<::Ecs::MainAspect&, std::shared_ptr<Meta::Quests::Services::QuestsWrapper>>;
    PlayerMovementSystem(::Ecs::MainAspect& aspect, std::shared_ptr<Meta::Quests::Services::QuestsWrapper> quests);

    void Run() override;
    /// Zeroes every ship's path for a new rendered frame; hooked at the frame's start.
    void BeginFrame();

    float GravityTime() const { return _gravityTime; }

    /// `next`, unless it is not finite or zero: then `previous`.
    static engine::Vector2 KeepValid(engine::Vector2 previous, engine::Vector2 next);
    /// The z rotation (degrees) that turns the local up axis onto `up`.
    static float RotationForUp(engine::Vector2 up);

private:
    float GravitySpeed(bool frozen);

    ::Ecs::MainAspect& _aspect;
    std::shared_ptr<Meta::Quests::Services::QuestsWrapper> _quests;
    float _gravityTime = 0.f;
    core::Subscription _frameStart;
};

}  // namespace Game::Movement::Ecs::Systems
