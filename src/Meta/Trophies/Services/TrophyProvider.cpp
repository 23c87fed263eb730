/*
 * Answers questions about the trophy track by reading the profile's save data and the level config
 * at each call, with no cached copy and no writes.
 */
#include "Meta/Trophies/Services/TrophyProvider.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"

#include <stdexcept>
#include <utility>

namespace Meta::Trophies::Services {

TrophyProvider::TrophyProvider(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                               std::shared_ptr<const Configs::TrophiesConfig> config)
    : _profile(std::move(profile)), _config(std::move(config)) {
    if (!_profile) throw std::invalid_argument("TrophyProvider needs the profile");
    // A missing config becomes a default one, so _config is never null and GetConfig can
    // dereference it.
    if (!_config) _config = std::make_shared<const Configs::TrophiesConfig>();
}

// Refers to the profile's own list, not a copy, so opening a trophy while iterating over it can
// invalidate the iterators.
const std::vector<std::string>& TrophyProvider::GetOpened() const { return _profile->TrophiesData().OpenedTrophies; }

const std::vector<std::string>& TrophyProvider::GetCollected() const {
    return _profile->TrophiesData().CollectedTrophies;
}

bool TrophyProvider::IsOpened(const std::string& id) const { return _profile->TrophiesData().IsTrophyOpened(id); }

bool TrophyProvider::IsCollected(const std::string& id) const { return _profile->TrophiesData().IsTrophyCollected(id); }

bool TrophyProvider::IsAvailable(const std::string& id) const { return _profile->TrophiesData().IsTrophyAvailable(id); }

bool TrophyProvider::IsMaxLevel() const {
    // Level counts from 0: with five levels this is true at Level 4 and false at 3.
    return static_cast<int32_t>(_config->Levels.size()) == _profile->TrophiesData().Level + 1;
}

}  // namespace Meta::Trophies::Services
