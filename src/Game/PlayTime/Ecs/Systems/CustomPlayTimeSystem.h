#pragma once

#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/Inject.h"

namespace Game::PlayTime::Services {
class PlayTimeEcsData;
}

namespace Game::PlayTime::Ecs::Systems {

/// Keeps the run's start and end times for the level statistics. It sits in the
/// initialisation list, so its per-frame update runs ahead of the per-frame systems.
class CustomPlayTimeSystem final : public ecs::IInitSystem, public ecs::IRunSystem {
public:
    using Inject = ecs::Inject<const Services::PlayTimeEcsData&>;
    explicit CustomPlayTimeSystem(const Services::PlayTimeEcsData& playTime) : _playTime(playTime) {}

    void Init() override;
    void Run() override;

private:
    const Services::PlayTimeEcsData& _playTime;
};

}  // namespace Game::PlayTime::Ecs::Systems
