#pragma once

#include "Game/Planet/Configs/PlanetsDataBase.h"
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
/// so the run's first frame neither reads nor waits. Before a first launch seeds the
/// profile (inside the run's own activation), the planet it starts on is read.
class LevelPrefetchService final : public di::IInitializable,
                                   public Infrastructure::SceneLoading::ISceneActivationGate {
public:
    using Interfaces = di::Interfaces<Infrastructure::SceneLoading::ISceneActivationGate>;
    using Inject = di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                            std::shared_ptr<Configs::PlanetsDataBase>>;

    LevelPrefetchService(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                         std::shared_ptr<Configs::PlanetsDataBase> planets);

    void Initialize() override;
    bool IsOpenFor(const std::string& sceneName) const override;

private:
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<Configs::PlanetsDataBase> _planets;
    core::Subscription _planetChosen;
};

}  // namespace Game::Planet::Services
