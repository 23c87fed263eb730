#pragma once

#include "Game/Modules/Services/IActiveModulesSource.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}

namespace Game::Modules::Services {

/// The modules in the profile's active slots. No module carries run components yet,
/// so the run gets none of them; their session and playtime counters still count.
class ProfileActiveModulesSource final : public IActiveModulesSource {
public:
    using Interfaces = di::Interfaces<IActiveModulesSource>;
    using Inject = di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>>;
    explicit ProfileActiveModulesSource(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile);

    std::vector<::Ecs::LeveledEcsComponents> GetActiveModules() const override { return {}; }
    void IncreaseActiveModulesSession() override;
    void IncreaseActiveModulesPlaytime() override;

private:
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
};

}  // namespace Game::Modules::Services
