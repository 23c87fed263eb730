#pragma once

#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Interfaces.h"

#include <functional>
#include <memory>
#include <string>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace GameTime::Services {
class TimeService;
}

namespace Meta::Chests::Services {

/// Counts the chests' rewarded-video cooldowns down against the clock, so time away
/// counts; a clock set back never grows one (WaitProcess::CatchUp).
class ChestTimeManager final : public di::IInitializable, public di::ITickable {
public:
    using Interfaces = di::Interfaces<di::IInitializable, di::ITickable>;
    using Inject = di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                            std::shared_ptr<GameTime::Services::TimeService>>;
    using Clock = std::function<double()>;

    ChestTimeManager(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                     std::shared_ptr<GameTime::Services::TimeService> time);

    void SetClock(Clock clock) { _clock = std::move(clock); }
    void Initialize() override { Tick(); }
    void Tick() override;

    /// Once per cooldown, when it reaches 0; with the chest id.
    core::Event<const std::string&>& OnCooldownOver() { return _onCooldownOver; }

private:
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    Clock _clock;
    core::Event<const std::string&> _onCooldownOver;
};

}  // namespace Meta::Chests::Services
