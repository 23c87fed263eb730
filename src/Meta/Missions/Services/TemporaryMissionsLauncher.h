/*
 * Declares the one-way switch that ties the temporary missions to progress in the base ones. It
 * holds no state of its own besides the subscription: whether the switch has happened is read from
 * the profile.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}
namespace Meta::Quests::Configs {
struct MissionsConfig;
}
namespace Meta::Quests::Services {
class QuestsWrapper;
}

namespace Meta::Missions::Services {

class BaseMissionsService;
class TemporaryMissionsService;

/// Switches the temporary missions on once the launch base mission is completed: checked
/// at start and on every report of the hub.
class TemporaryMissionsLauncher final : public di::IInitializable, public di::IDisposable {
public:
    using Interfaces = di::Interfaces<>;
    using Inject =
        di::Args<std::shared_ptr<Quests::Configs::MissionsConfig>, std::shared_ptr<Quests::Services::QuestsWrapper>,
                 std::shared_ptr<BaseMissionsService>, std::shared_ptr<TemporaryMissionsService>,
                 std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>>;

    // Throws std::invalid_argument when any service is null, so the other methods use them
    // untested.
    TemporaryMissionsLauncher(std::shared_ptr<const Quests::Configs::MissionsConfig> missions,
                              std::shared_ptr<Quests::Services::QuestsWrapper> quests,
                              std::shared_ptr<BaseMissionsService> baseMissions,
                              std::shared_ptr<TemporaryMissionsService> temporaryMissions,
                              std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile);

    void Initialize() override;
    // Ends the reaction to reports; temporary missions already enabled stay enabled.
    void Dispose() override;

private:
    // May be called any number of times. A completion does not call it by itself, so it is noticed
    // with the next report or the next start.
    void Check();

    std::shared_ptr<const Quests::Configs::MissionsConfig> _missions;
    std::shared_ptr<Quests::Services::QuestsWrapper> _quests;
    std::shared_ptr<BaseMissionsService> _baseMissions;
    std::shared_ptr<TemporaryMissionsService> _temporaryMissions;
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    // The handler captures `this`. As the last member it is destroyed first, while the services
    // used by Check still exist.
    core::Subscription _listening;
};

}  // namespace Meta::Missions::Services
