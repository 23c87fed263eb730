/*
 * Answers the first-launch question by asking the user profile each time and keeping no answer of
 * its own; a null profile is rejected at construction.
 */
#include "Analytics/Services/FirstSessionDetector.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"

#include <stdexcept>
#include <utility>

namespace Analytics::Services {

FirstSessionDetector::FirstSessionDetector(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile)
    : _profile(std::move(profile)) {
    if (!_profile) throw std::invalid_argument("FirstSessionDetector needs the profile");
}

bool FirstSessionDetector::IsFirstLaunch() { return _profile->IsFirstLaunch(); }

}  // namespace Analytics::Services
