#pragma once

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "packages/windows/Common/BaseWindowModel.h"
#include "platform/di/Args.h"

#include <memory>
#include <string>

namespace Meta::Lobby::Models {

/// What the lobby window shows: the planet the next run is played on.
class LobbyWindowModel : public Windows::Common::BaseWindowModel {
public:
    using Inject = di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>>;
    explicit LobbyWindowModel(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> userProfile)
        : _userProfile(std::move(userProfile)) {}

    /// The planet to load, or "" when none is chosen yet.
    std::string PlanetIdToLoad() const {
        const auto& id = _userProfile ? _userProfile->PlanetIdToLoad() : std::optional<std::string>{};
        return id ? *id : std::string{};
    }

private:
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _userProfile;
};

}  // namespace Meta::Lobby::Models
