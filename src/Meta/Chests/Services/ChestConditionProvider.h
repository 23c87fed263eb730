/*
 * A read-only front over the profile and ChestService, shared with their other owners; the
 * constructor throws if either is null.
 */
#pragma once

#include "Meta/Chests/TierId.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}

namespace Meta::Chests::Services {

class ChestService;

/// What the shop asks about a chest.
class ChestConditionProvider final {
public:
    using Interfaces = di::Interfaces<>;
    using Inject =
        di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>, std::shared_ptr<ChestService>>;
    ChestConditionProvider(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                           std::shared_ptr<ChestService> chests);

    /// Seconds left; 0 for a chest that never had a cooldown.
    float GetRVCooldown(const std::string& id) const;
    // Reads the cooldown anew on each call: 0.5 seconds left counts as active, exactly 0 does not.
    bool IsRVCooldownActive(const std::string& id) const { return GetRVCooldown(id) > 0; }
    // Needs an id that has a chest config, as do the next two getters.
    int32_t GetPrice(const std::string& id) const;
    int32_t GetBundlePrice(const std::string& id) const;
    TierId GetTier(const std::string& id) const;
    // The saved counter that guarantee numbers are compared with, not a lifetime total.
    int32_t GetOpeningCount(const std::string& id) const;
    // Owned chests still unopened; an opening that uses a collected chest takes one off.
    int32_t GetChestsCount(const std::string& id) const;

private:
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<ChestService> _chests;
};

}  // namespace Meta::Chests::Services
