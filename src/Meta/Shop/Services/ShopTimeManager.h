#pragma once

#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Interfaces.h"

#include <functional>
#include <memory>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace GameTime::Services {
class TimeService;
}

namespace Meta::Shop::Services {

/// Counts the currency packs' rewarded-video cooldowns down against the clock, by the
/// chests' rule (WaitProcess::CatchUp): time away counts, a clock set back grows nothing.
class ShopTimeManager final : public di::IInitializable, public di::ITickable {
public:
    using Interfaces = di::Interfaces<di::IInitializable, di::ITickable>;
    using Inject = di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                            std::shared_ptr<GameTime::Services::TimeService>>;
    using Clock = std::function<double()>;

    ShopTimeManager(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                    std::shared_ptr<GameTime::Services::TimeService> time);

    void SetClock(Clock clock) { _clock = std::move(clock); }
    void Initialize() override { UpdateRVCooldowns(); }
    void Tick() override { UpdateRVCooldowns(); }
    void UpdateRVCooldowns();

    /// Once for each cooldown that reaches 0.
    core::Event<>& OnCooldownOver() { return _onCooldownOver; }

private:
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    Clock _clock;
    core::Event<> _onCooldownOver;
};

}  // namespace Meta::Shop::Services
