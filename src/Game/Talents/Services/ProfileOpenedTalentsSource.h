#pragma once

#include "Game/Talents/Services/IOpenedTalentsSource.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <memory>
#include <string>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}

namespace Game::Talents::Services {

/// The player's opened talents ("skills" in the profile, the count being the level)
/// with the run components of their assets at "configs/talents/<id>". A talent
/// without an asset carries nothing into the run.
class ProfileOpenedTalentsSource final : public IOpenedTalentsSource {
public:
    static constexpr const char* AssetFolder = "configs/talents/";

    using Interfaces = di::Interfaces<IOpenedTalentsSource>;
    using Inject = di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>>;
    explicit ProfileOpenedTalentsSource(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile);

    std::vector<::Ecs::LeveledEcsComponents> GetOpenedCoreTalents() const override;

private:
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
};

}  // namespace Game::Talents::Services
