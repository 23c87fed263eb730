#include "Meta/Tutorials/Services/TutorialService.h"

#include "Infrastructure/UserProfile/ExtendedUserProfile.h"

#include <stdexcept>
#include <utility>

namespace Meta::Tutorials::Services {

TutorialService::TutorialService(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile)
    : _profile(std::move(profile)) {
    if (!_profile) throw std::invalid_argument("TutorialService needs the profile");
}

bool TutorialService::IsCompleted(const std::string& tutorialId) const {
    return _profile->TutorialsData().IsCompleted(tutorialId);
}

bool TutorialService::InProgress(const std::string& tutorialId) const {
    const auto& data = _profile->TutorialsData();
    return !tutorialId.empty() && data.Tutorial == tutorialId && !data.IsCompleted(tutorialId);
}

}  // namespace Meta::Tutorials::Services
