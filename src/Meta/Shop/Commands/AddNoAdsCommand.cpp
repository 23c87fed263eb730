/*
 * Records the no-ads purchase in the profile and then tells the listeners.
 */
#include "Meta/Shop/Commands/AddNoAdsCommand.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"

#include <stdexcept>
#include <utility>

namespace Meta::Shop::Commands {

AddNoAdsCommand::AddNoAdsCommand(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile)
    : _profile(std::move(profile)) {
    if (!_profile) throw std::invalid_argument("AddNoAdsCommand needs the profile");
}

void AddNoAdsCommand::Execute() {
    _profile->SetNoAds();
    // Raised after the flag is set, so listeners that read the profile come after the change.
    _onNoAdsGranted.Raise();
}

}  // namespace Meta::Shop::Commands
