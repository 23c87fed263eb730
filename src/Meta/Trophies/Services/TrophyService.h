#pragma once

#include <cstdint>
#include <memory>

#include "Ecs/IEcsInjectable.h"
#include "Meta/Trophies/Configs/TrophiesConfig.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}  // namespace Infrastructure::UserProfile

namespace Meta::Trophies::Services {

/// The trophy track's experience: what a run adds and the buffer it parks experience
/// in until the run ends. The track itself lives in the profile's trophy save data.
class TrophyService final : public ::Ecs::IEcsInjectable, public di::IInitializable {
public:
    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;
    using Inject = di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                            std::shared_ptr<Configs::TrophiesConfig>>;

    TrophyService(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                  std::shared_ptr<const Configs::TrophiesConfig> config);

    /// Experience parked by an earlier scene goes on the track.
    void Initialize() override { AddExperienceFromBuffer(); }

    /// Moves at most one level per call; at the last level nothing is added.
    void AddExperience(int32_t experience);
    void AddExperienceToBuffer(int32_t experience);
    /// AddExperience of the buffer, then the buffer is 0 (also at the last level).
    void AddExperienceFromBuffer();

    bool IsMaxLevel() const;
    core::Event<>& OnExperienceUpdate() { return _onExperienceUpdate; }
    core::Event<>& OnLevelUp() { return _onLevelUp; }

private:
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<const Configs::TrophiesConfig> _config;
    core::Event<> _onExperienceUpdate;
    core::Event<> _onLevelUp;
};

}  // namespace Meta::Trophies::Services
