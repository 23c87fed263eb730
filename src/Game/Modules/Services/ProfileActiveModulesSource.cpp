#include "Game/Modules/Services/ProfileActiveModulesSource.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"

#include <stdexcept>
#include <utility>

namespace Game::Modules::Services {

ProfileActiveModulesSource::ProfileActiveModulesSource(
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile)
    : _profile(std::move(profile)) {
    if (!_profile) throw std::invalid_argument("ProfileActiveModulesSource needs the profile");
}

void ProfileActiveModulesSource::IncreaseActiveModulesSession() {
    for (auto& [slot, module] : _profile->ActiveModules())
        if (module) ++module->sessions;
}

void ProfileActiveModulesSource::IncreaseActiveModulesPlaytime() {
    for (auto& [slot, module] : _profile->ActiveModules())
        if (module) ++module->playtime;
}

}  // namespace Game::Modules::Services
