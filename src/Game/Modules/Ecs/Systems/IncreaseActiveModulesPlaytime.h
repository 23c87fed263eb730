#pragma once

#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Game::Modules::Services {
class ActiveModulesEcsData;
}

namespace Game::Modules::Ecs::Systems {

/// Adds one second of playtime to every active module per second of frames while the
/// run's groups run; the part of a frame past the second is dropped.
class IncreaseActiveModulesPlaytime final : public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<Services::ActiveModulesEcsData&>;
    explicit IncreaseActiveModulesPlaytime(Services::ActiveModulesEcsData& modules) : _modules(modules) {}

    void Run() override;
    /// One frame of `deltaTime` seconds (Run uses the engine's frame time).
    void Advance(float deltaTime);

private:
    static constexpr float Period = 1;

    Services::ActiveModulesEcsData& _modules;
    float _timeLeft = Period;
};

}  // namespace Game::Modules::Ecs::Systems
