/*
 * Answers whether one tutorial may start now, from the player's profile, missions, resources,
 * talents, planets, duplicate modules and currency. TutorialService asks CanLaunch about the
 * configs in database order and starts the first that passes, so the place in the database decides
 * between two that qualify. The class has no field for an earlier answer, only the seven sources
 * it is built with.
 */
#pragma once

#include "platform/di/Args.h"

#include <memory>

namespace Infrastructure::UserProfile {
// Forward declarations are enough here because a shared_ptr may point to an incomplete type; a
// source file that calls into one of these classes has to include its full header.
class ExtendedUserProfile;
}
namespace Meta::Missions::Services {
class BaseMissionsService;
}
namespace Game::Resources::Providers {
class PlayerResourcesProvider;
}
namespace Meta::Talents::Services {
class TalentsService;
}
namespace Meta::Planets::Providers {
class PlayerPlanetsProvider;
}
namespace Meta::Modules::Services {
class ModulesDuplicateProvider;
}
namespace Meta::Data::Providers {
class PlayerCurrencyProvider;
}
namespace Meta::Tutorials::Configs {
class TutorialConfig;
}

namespace Meta::Tutorials::Services {

/// Whether a tutorial's trigger conditions hold now. Cheap lookups: asked every frame
/// while no tutorial runs.
class TutorialLaunchValidator {
public:
    using Inject = di::Args<std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile>,
                            std::shared_ptr<Missions::Services::BaseMissionsService>,
                            std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider>,
                            std::shared_ptr<Talents::Services::TalentsService>,
                            std::shared_ptr<Planets::Providers::PlayerPlanetsProvider>,
                            std::shared_ptr<Modules::Services::ModulesDuplicateProvider>,
                            std::shared_ptr<::Meta::Data::Providers::PlayerCurrencyProvider>>;
    // Takes the same seven types as Inject, in the same order; change both lists together.
    TutorialLaunchValidator(std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> profile,
                            std::shared_ptr<Missions::Services::BaseMissionsService> missions,
                            std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources,
                            std::shared_ptr<Talents::Services::TalentsService> talents,
                            std::shared_ptr<Planets::Providers::PlayerPlanetsProvider> planets,
                            std::shared_ptr<Modules::Services::ModulesDuplicateProvider> duplicates,
                            std::shared_ptr<::Meta::Data::Providers::PlayerCurrencyProvider> currency);

    /// Not completed, in its scene, and every condition whose flag is set holds.
    bool CanLaunch(const Configs::TutorialConfig& config) const;

private:
    // The const of CanLaunch covers these pointers, not the objects behind them: the compiler
    // would accept a call that changes the profile or the resources, so keeping the check free of
    // side effects is up to its author.
    std::shared_ptr<Infrastructure::UserProfile::ExtendedUserProfile> _profile;
    std::shared_ptr<Missions::Services::BaseMissionsService> _missions;
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> _resources;
    std::shared_ptr<Talents::Services::TalentsService> _talents;
    std::shared_ptr<Planets::Providers::PlayerPlanetsProvider> _planets;
    std::shared_ptr<Modules::Services::ModulesDuplicateProvider> _duplicates;
    std::shared_ptr<::Meta::Data::Providers::PlayerCurrencyProvider> _currency;
};

}  // namespace Meta::Tutorials::Services
