#pragma once

#include <cstdint>
#include <memory>
#include <string>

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

/// The trophy track: experience, levels and the collecting of opened trophies. One per
/// scene; all state is the profile's trophy save data, so every scene's service works on
/// the same track, while each scene's subscribers hear only their own scene's service.
class TrophyService final : public ::Ecs::IEcsInjectable, public di::IInitializable {
public:
    using Interfaces = di::Interfaces<::Ecs::IEcsInjectable>;
    using Inject = di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                            std::shared_ptr<Configs::TrophiesConfig>>;

    TrophyService(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                  std::shared_ptr<const Configs::TrophiesConfig> config);

    /// Experience parked by an earlier scene or an unfinished run goes on the track.
    void Initialize() override { AddExperienceFromBuffer(); }

    /// Moves at most one level per call; at the last level nothing is added.
    void AddExperience(int32_t experience);
    void AddExperienceToBuffer(int32_t experience);
    /// AddExperience of the buffer, then the buffer is 0 (also at the last level).
    void AddExperienceFromBuffer();

    bool IsMaxLevel() const;
    int32_t GetExperience() const;
    /// The level the player stands in; the empty descriptor for a track without levels.
    const Configs::TrophyDescriptor& GetCurrentLevel() const;
    /// The level after it; at the last level a warning and the empty descriptor.
    const Configs::TrophyDescriptor& GetNextLevel() const;
    const Configs::TrophyDescriptor& GetDescriptor(const std::string& id) const { return _config->GetDescriptor(id); }
    /// Marks an opened, not yet collected trophy collected and hands back its content for
    /// the caller to grant; anything else warns and gives an empty content, changing nothing.
    Configs::TrophyContent CollectTrophy(const std::string& id);

    core::Event<>& OnExperienceUpdate() { return _onExperienceUpdate; }
    core::Event<>& OnLevelUp() { return _onLevelUp; }
    core::Event<std::string>& OnTrophyCollect() { return _onTrophyCollect; }

private:
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<const Configs::TrophiesConfig> _config;
    core::Event<> _onExperienceUpdate;
    core::Event<> _onLevelUp;
    core::Event<std::string> _onTrophyCollect;
};

}  // namespace Meta::Trophies::Services
