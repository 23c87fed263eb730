#pragma once

#include "Meta/IdleResourceMining/Data/IdleResourceMiningResultNotificationViewInfo.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/ITickable.h"
#include "platform/di/Interfaces.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Game::Resources::Providers {
class PlayerResourcesProvider;
}
namespace GameTime::Services {
class TimeService;
}
namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace Meta::IdleResourceMining::Configs {
class IdlePlanetMiningData;
class IdleResourceMiningDatabase;
}  // namespace Meta::IdleResourceMining::Configs
namespace Meta::IdleResourceMining::Data {
class MiningProgressSaveData;
class PlanetIdleResourceMiningSaveData;
}  // namespace Meta::IdleResourceMining::Data
namespace Meta::Quests::Services {
class QuestsWrapper;
}
namespace Meta::Shuttles::Configs {
class ShuttlesConfig;
}

namespace Meta::IdleResourceMining::Services {

/// Credits the trips of every planet a shuttle mines, every frame and, capped, for the
/// time the game was away. Resources go straight to the player.
class IdleResourceMiningService final : public di::ITickable {
public:
    using Interfaces = di::Interfaces<di::ITickable>;
    using Inject =
        di::Args<std::shared_ptr<Configs::IdleResourceMiningDatabase>, std::shared_ptr<GameTime::Services::TimeService>,
                 std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider>,
                 std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                 std::shared_ptr<Shuttles::Configs::ShuttlesConfig>, std::shared_ptr<Quests::Services::QuestsWrapper>>;
    using Clock = std::function<double()>;
    using Info = Data::IdleResourceMiningResultNotificationViewInfo;

    IdleResourceMiningService(std::shared_ptr<Configs::IdleResourceMiningDatabase> database,
                              std::shared_ptr<GameTime::Services::TimeService> time,
                              std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources,
                              std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                              std::shared_ptr<Shuttles::Configs::ShuttlesConfig> shuttlesConfig,
                              std::shared_ptr<Quests::Services::QuestsWrapper> quests);

    /// Binds the planet to the slot and starts a fresh trip; a running trip is dropped.
    bool TryStart(const std::string& planetId, const std::string& slotId);
    /// Unbinds the planet without settling its trip; false when it was not mined.
    bool TryStop(const std::string& planetId, std::optional<std::string>& removedSlotId);
    void Tick() override;

    core::Event<const Info&>& OnAddResources() { return _onAddResources; }

    /// Replaces "now" (a hand-moved clock in tests).
    void SetClock(Clock clock);

    /// One accrual step of a trip: moves the progress to `now` and returns the trips it
    /// completed. A gap longer than `cap` counts as `cap`; a clock that went back counts 0.
    static double AdvanceTrip(Data::MiningProgressSaveData& progress, double now, double miningDuration, double cap);

private:
    void AccruePlanet(Data::PlanetIdleResourceMiningSaveData& planet, double now);
    void AddTripsResources(const Data::PlanetIdleResourceMiningSaveData& planet,
                           const Configs::IdlePlanetMiningData& data, double trips);
    /// The multiplier of the shuttle in the slot; none, after logging, when the slot,
    /// its shuttle or the shuttle's stars row is missing.
    std::optional<float> ShuttleMultiplier(const std::string& slotId) const;

    std::shared_ptr<Configs::IdleResourceMiningDatabase> _database;
    std::shared_ptr<GameTime::Services::TimeService> _time;
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> _resources;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<Shuttles::Configs::ShuttlesConfig> _shuttlesConfig;
    std::shared_ptr<Quests::Services::QuestsWrapper> _quests;
    Clock _clock;
    core::Event<const Info&> _onAddResources;
};

}  // namespace Meta::IdleResourceMining::Services
