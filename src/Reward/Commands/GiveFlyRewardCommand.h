#pragma once

#include "Reward/Configs/RewardConfig.h"
#include "platform/di/Args.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/Task.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Transform;
}

namespace Reward::Services {
class IGameRewardService;
}

namespace Reward::Commands {

/// Shows a currency reward as ten icons that spring out of a start point and fly one
/// after another to a target, each paying its share as it lands.
class GiveFlyRewardCommand {
public:
    using Inject = di::Args<std::shared_ptr<Services::IGameRewardService>>;
    static constexpr int CountFlyItems = 10;

    explicit GiveFlyRewardCommand(std::shared_ptr<Services::IGameRewardService> gameRewardService);

    /// Ends when the last icon has been sent off and 300 ms have passed. The icons pay
    /// amount / 10 each and the last one the remainder too, so the whole amount arrives.
    /// Fails at once, flying and paying nothing, for a type the wallet has no key for.
    tasks::Task<void> Execute(std::shared_ptr<const Configs::RewardConfig> config, const engine::Transform* start,
                              const engine::Transform* target);

    /// The icons of the latest flight.
    const std::vector<engine::Handle<engine::GameObject>>& AnimatedInstances() const { return _animatedInstances; }
    /// What icon `index` of a flight of `amount` pays.
    static std::int32_t ShareOf(std::int32_t amount, int index);

private:
    struct Flight;

    void Animate(const std::shared_ptr<Flight>& flight, int index, const engine::Transform* target);
    void ReleaseSpawnedItems(Flight& flight);

    std::shared_ptr<Services::IGameRewardService> _gameRewardService;
    std::vector<engine::Handle<engine::GameObject>> _animatedInstances;
    std::shared_ptr<Flight> _current;
};

}  // namespace Reward::Commands
