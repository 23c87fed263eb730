#pragma once

#include "Infrastructure/SceneLoading/ISceneActivationGate.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Interfaces.h"

#include <memory>
#include <string>

namespace Game::Planet::Services {

/// Reads the level of the planet to load on a worker as soon as it is chosen (at start and
/// at every change), and holds the run's scene at its activation point until it is read,
/// so the run's first frame neither reads nor waits.
class LevelPrefetchService final : public di::IInitializable,
                                   public Infrastructure::SceneLoading::ISceneActivationGate {
public:
    using Interfaces = di::Interfaces<Infrastructure::SceneLoading::ISceneActivationGate>;
    using Inject = di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>>;

    explicit LevelPrefetchService(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile);

    void Initialize() override;
    bool IsOpenFor(const std::string& sceneName) const override;

private:
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    core::Subscription _planetChosen;
};

}  // namespace Game::Planet::Services
