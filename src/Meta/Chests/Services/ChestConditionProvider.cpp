/*
 * Answers questions about a chest by id from two sources: the player's save for cooldown, openings
 * and owned chests, and ChestService for prices and tier. Each call reads afresh and nothing is
 * cached here.
 */
#include "Meta/Chests/Services/ChestConditionProvider.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Chests/Services/ChestService.h"

#include <stdexcept>

namespace Meta::Chests::Services {

ChestConditionProvider::ChestConditionProvider(
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile, std::shared_ptr<ChestService> chests)
    : _profile(std::move(profile)), _chests(std::move(chests)) {
    // Checked once here, since the getters dereference both without a test.
    if (!_profile || !_chests) throw std::invalid_argument("ChestConditionProvider needs the profile and the chests");
}

float ChestConditionProvider::GetRVCooldown(const std::string& id) const {
    return static_cast<float>(_profile->MetaData().ChestData().GetRVCooldown(id));
}
// GetChest throws for an id missing from the database, so the price and tier getters do too.
int32_t ChestConditionProvider::GetPrice(const std::string& id) const { return _chests->GetChest(id).Price; }
int32_t ChestConditionProvider::GetBundlePrice(const std::string& id) const {
    return _chests->GetChest(id).PriceForBundle;
}
TierId ChestConditionProvider::GetTier(const std::string& id) const { return _chests->GetChest(id).Tier; }
// For a chest with guarantees ChestService clears this counter at the last one, so it then starts
// over.
int32_t ChestConditionProvider::GetOpeningCount(const std::string& id) const {
    return _profile->MetaData().ChestData().GetOpenings(id);
}
int32_t ChestConditionProvider::GetChestsCount(const std::string& id) const {
    return _profile->MetaData().ChestData().GetChests(id);
}

}  // namespace Meta::Chests::Services
