#pragma once

#include "platform/di/Args.h"

#include <memory>
#include <string>

namespace Infrastructure::UserProfile {
class ExtendedUserProfile;
}

namespace Meta::Tutorials::Services {

/// What the other features ask of the tutorials: whether one is completed or running,
/// read from the player's saved tutorial record.
class TutorialService {
public:
    using Inject = di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>>;
    explicit TutorialService(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile);

    bool IsCompleted(const std::string& tutorialId) const;
    /// True when the launched, not yet completed tutorial has that id.
    bool InProgress(const std::string& tutorialId) const;

private:
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
};

}  // namespace Meta::Tutorials::Services
