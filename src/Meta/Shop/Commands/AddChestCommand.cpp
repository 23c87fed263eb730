/*
 * Passes a chest grant on to the profile's chest data, and refuses to be built without a profile.
 */
#include "Meta/Shop/Commands/AddChestCommand.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"

#include <stdexcept>
#include <utility>

namespace Meta::Shop::Commands {

AddChestCommand::AddChestCommand(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile)
    : _profile(std::move(profile)) {
    if (!_profile) throw std::invalid_argument("AddChestCommand needs the profile");
}

// Neither the id nor the amount is checked here.
void AddChestCommand::Execute(const std::string& id, int32_t amount) {
    _profile->ChestData().AddCollectedChest(id, amount, true);
}

}  // namespace Meta::Shop::Commands
